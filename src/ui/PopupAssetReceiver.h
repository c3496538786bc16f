#pragma once
// PopupAssetReceiver<A>: a popup opened under a fixed id that shows one configuration asset (the
// hero of a resurrection offer, the home's building, a crafted relic). The canvas's entry point
// hands the asset over right after opening the popup.
#include "data/config/AssetRef.h"

namespace game {

template <class A>
class PopupAssetReceiver {
 public:
  virtual ~PopupAssetReceiver() = default;
  virtual void setAsset(AssetRef<A> asset) = 0;
};

}  // namespace game

#pragma once
// The craft reward popup: one relic cell, not tappable, showing a crafted relic or one found in a
// battle. Opened through CanvasGlobal::showPopupCraftRelicReward, whose caller sets its closed
// listener; the close button closes it.
#include "data/config/AssetRef.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"
#include "ui/PopupAssetReceiver.h"

namespace game {

class ILvLobbyRelic;
class RelicAsset;

class PopupCraftRelicReward : public Popup, public PopupAssetReceiver<RelicAsset> {
 public:
  engine::Ref<ILvLobbyRelic> relicItem;

  void setData(const RelicAsset* relicAsset);
  void setAsset(AssetRef<RelicAsset> asset) override;
  void onClickClose();

  const RelicAsset* relicAsset() const { return asset_.get(); }

 private:
  AssetRef<RelicAsset> asset_;
};

}  // namespace game

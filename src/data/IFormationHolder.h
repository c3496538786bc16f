#pragma once
// An owner that keeps numbered formations of assets (the equipped heroes or relics).

namespace game {

template <class TOwner, class TAsset>
class FormationStore;

template <class TOwner, class TAsset>
class IFormationHolder {
 public:
  virtual ~IFormationHolder() = default;
  virtual FormationStore<TOwner, TAsset>& mFormation() = 0;
};

}  // namespace game

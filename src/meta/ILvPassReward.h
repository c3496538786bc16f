#pragma once
// ILvPassReward: one day of a day pass, a status per track. The free track is paid by a tap, only
// while its day is ready (so a second tap cannot pay the day twice); the second track always
// shows locked and in progress, and claimed once its day is.
#include <array>
#include <string>

#include "data/PassRewardData.h"
#include "data/config/PairPackageItemAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ItemResource;

class UiRewardTriStatus : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> iconContainer;
  engine::Ref<engine::SceneObject> markerInProgress;
  engine::Ref<engine::SceneObject> markerReadyClaim;
  engine::Ref<engine::SceneObject> markerClaimed;
  /// The second track's lock (none on the free track).
  engine::Ref<engine::SceneObject> markerLock;
  engine::Ref<ItemResource> item;
};

class ILvPassReward : public engine::Behaviour {
 public:
  /// By track: Free 0, the second track 1.
  std::array<engine::Ref<UiRewardTriStatus>, 2> mapUiReward;

  ILvPassReward& setKey(std::string key) {
    key_ = std::move(key);
    return *this;
  }
  void setData(int day, const PairPackageItemAsset& asset);
  void updateStatus(PassTrack track);
  void onClickToClaimFree();

  int day() const { return day_; }
  const std::string& key() const { return key_; }

  /// The row's template path.
  static constexpr const char* templatePath = "Meta/ILvPassReward";
  static void registerTemplate();

 private:
  std::string key_;
  int day_ = 0;
  PairPackageItemAsset asset_;
};

}  // namespace game

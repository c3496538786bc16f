#pragma once
// LobbyResourceHolder: the lobby's lists of content that the lobby screens and the attendance
// events read. A scene singleton of the lobby scene, which fills it: its lists come from the
// configuration when it is made, so one made outside the lobby reads the same content.
#include <memory>

#include "core/SingletonBehaviour.h"
#include "data/config/AssetRef.h"

namespace engine {
class Material;
}

namespace game {

class EventAttendanceAsset;
class PairPackageItemAsset;

class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
 public:
  /// The attendance events.
  AssetList<EventAttendanceAsset> listEventAttendanceAsset;
  /// The day-pass days, one pair of rewards a day.
  AssetList<PairPackageItemAsset> listDailyReward;
  /// The grey look of what the player does not own yet (hero items, equipment slots).
  std::shared_ptr<const engine::Material> matGrayScale;

 protected:
  void initOnce() override;
};

}  // namespace game

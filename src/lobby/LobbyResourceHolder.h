#pragma once
// LobbyResourceHolder: the lobby's lists of content that the lobby screens and the attendance
// events read. A scene singleton that the lobby scene holds; made elsewhere (a module asking for
// it outside the lobby), it takes the same lists from the configuration.
#include "core/SingletonBehaviour.h"
#include "data/config/AssetRef.h"

namespace game {

class EventAttendanceAsset;
class PairPackageItemAsset;

class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
 public:
  /// The attendance events.
  AssetList<EventAttendanceAsset> listEventAttendanceAsset;
  /// The day-pass days, one pair of rewards a day.
  AssetList<PairPackageItemAsset> listDailyReward;

 protected:
  void initOnce() override;
};

}  // namespace game

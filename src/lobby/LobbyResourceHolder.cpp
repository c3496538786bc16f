#include "lobby/LobbyResourceHolder.h"

#include "data/config/ContentLoader.h"

namespace game {

void LobbyResourceHolder::initOnce() {
  SingletonBehaviour::initOnce();
  const auto content = ContentLoader::content();
  listEventAttendanceAsset = content->listEventAttendanceAsset;
  listDailyReward = content->listDailyReward;
}

}  // namespace game

#include "lobby/LobbyResourceHolder.h"

#include "data/config/ContentLoader.h"
#include "engine/world/Material.h"

namespace game {

void LobbyResourceHolder::initOnce() {
  SingletonBehaviour::initOnce();
  const auto content = ContentLoader::content();
  listEventAttendanceAsset = content->listEventAttendanceAsset;
  listDailyReward = content->listDailyReward;
  grayScaleMaterial = std::make_shared<engine::Material>(engine::Material::Shader::Greyscale);
}

}  // namespace game

#include "lobby/LobbyResourceHolder.h"

#include "data/config/ContentLoader.h"
#include "engine/text/EnumNames.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"

namespace game {

void LobbyResourceHolder::initOnce() {
  SingletonBehaviour::initOnce();
  const auto content = ContentLoader::content();
  listEventAttendanceAsset = content->listEventAttendanceAsset;
  listDailyReward = content->listDailyReward;
  grayScaleMaterial = std::make_shared<const engine::Material>(engine::Material::Shader::Greyscale);
  // One plain stone sprite per profession a stone item can carry (placeholders until the art).
  for (HeroProfession profession : engine::enumValues<HeroProfession>())
    if (profession != HeroProfession::None)
      mapProfessionIconEquipmentStone[profession] = engine::Sprite::create(nullptr, engine::Rect(0, 0, 128, 128));
}

}  // namespace game

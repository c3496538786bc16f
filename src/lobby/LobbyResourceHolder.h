#pragma once
// LobbyResourceHolder: the lobby's lists of content that the lobby screens and the attendance
// events read. A scene singleton of the lobby scene, which fills it: its lists come from the
// configuration when it is made, so one made outside the lobby reads the same content.
#include "core/SingletonBehaviour.h"
#include <map>
#include <memory>

#include "data/config/AssetRef.h"
#include "data/config/HeroProfession.h"
#include "data/config/QualityGrade.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace game {

class EventAttendanceAsset;
class PairPackageItemAsset;

class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
 public:
  /// The attendance events.
  AssetList<EventAttendanceAsset> listEventAttendanceAsset;
  /// The day-pass days, one pair of rewards a day.
  AssetList<PairPackageItemAsset> listDailyReward;
  /// The icon of each profession's equipment enhancement stone.
  std::map<HeroProfession, std::shared_ptr<const engine::Sprite>> mapProfessionIconEquipmentStone;
  /// The frame of item packs by grade.
  std::map<QualityGrade, std::shared_ptr<const engine::Sprite>> mapGradeFrameItemPack;
  /// Greys out items not owned or locked; a greyscale material of its own until the art exists.
  std::shared_ptr<engine::Material> grayScaleMaterial;
  std::shared_ptr<const engine::Sprite> spriteDefault;
  /// Research icons by research id.
  std::map<int, std::shared_ptr<const engine::Sprite>> mapResearchIcon;

 protected:
  void initOnce() override;
};

}  // namespace game

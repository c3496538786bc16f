#pragma once
// A hero preview over a hero status record: grade-coloured shadow, stars (the last fading in), and
// its hit-point bar. Nothing gives it a status yet. The activate calls chain.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Slider;
}

namespace game {

class HeroStatus;

class ILvHeroPreview : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Image>> listStar;
  engine::Ref<engine::Image> shadow;
  engine::Ref<engine::Slider> hpBar;
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::SceneObject> groupClass;
  engine::Ref<engine::SceneObject> groupStar;
  /// Not written.
  engine::Ref<engine::Image> elemental;
  engine::Ref<engine::Image> profession;
  engine::Ref<engine::Transform> previewContainer;

  ILvHeroPreview& setData(std::shared_ptr<const HeroStatus> heroStatus);
  void updateUi();
  ILvHeroPreview& activateGroupClass(bool on) { return activate(groupClass, on); }
  ILvHeroPreview& activateShadow(bool on);
  ILvHeroPreview& activateContainer(bool on) { return activate(container, on); }
  ILvHeroPreview& activateGroupStar(bool on) { return activate(groupStar, on); }
  ILvHeroPreview& activateHpBar(bool on);

 protected:
  void onEnable() override { refreshHpBar(); }

 private:
  ILvHeroPreview& activate(const engine::Ref<engine::SceneObject>& o, bool on);
  void refreshHpBar();
  std::shared_ptr<const HeroStatus> heroStatus_;
};

}  // namespace game

#pragma once
// A hero card over a hero status record (grade sprites, power, stars with the last one blinking)
// that opens with a small flip. Nothing gives it a status yet.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class HeroStatus;
class ItemNode;

class ILvHeroCard : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Image>> listStar;
  engine::Ref<engine::Image> cardGrade;
  engine::Ref<engine::Image> frame_fade;
  engine::Ref<engine::Image> ribbon;
  engine::Ref<engine::Text> textPower;
  engine::Ref<ItemNode> nodeOpen;
  engine::tween::Tween tweenAnimationRotate;
  /// Not written.
  engine::Ref<engine::Image> elemental;
  engine::Ref<engine::Image> profession;
  engine::Ref<engine::Transform> heroPreviewContainer;
  engine::Ref<engine::SceneObject> groupNew;

  void setData(std::shared_ptr<const HeroStatus> heroStatus, bool isOpen);
  void instantlyOpen(bool isOpen);
  void open(std::function<void()> callback);
  const std::shared_ptr<const HeroStatus>& heroStatus() const { return heroStatus_; }

 private:
  void fillCard();
  std::shared_ptr<const HeroStatus> heroStatus_;
};

}  // namespace game

#pragma once
// A hero of the hero selection popup: its picture (greyed and locked when not owned), the alarm of
// an owned hero not yet introduced, and a selection callback. The first tap on such a hero saves
// the introduced flag and turns the alarm off. Pressed, the item grows to 1.1 in 0.1 s.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Image;
}

namespace game {

class HeroAsset;

class ILvHero : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> heroPreview;
  engine::Ref<engine::Image> markerLocked;
  engine::Ref<engine::SceneObject> markerSelected;
  engine::Ref<engine::SceneObject> iconSelected;
  std::function<void(ILvHero&)> onSelect;

  void setHero(const HeroAsset* heroAsset, std::function<void(ILvHero&)> onSelectCallback);
  void updateUi();
  void refreshAlarm();
  void onClick();
  void onPointerDown(engine::PointerEvent&) override;
  void onPointerUp(engine::PointerEvent&) override;

  const HeroAsset* heroAsset() const { return heroAsset_; }

 private:
  bool introduced() const;
  const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game

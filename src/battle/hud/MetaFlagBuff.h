#pragma once
// The column of active flag buffs on the battle screen: one ILvFlagBuff per flag taken, showing
// its icon and buff text, its fill emptying on the battle clock (frozen while the battle is
// paused); an expired item slides out and removes itself. The slides and the description run on
// engine time. A Recovery flag shows no item; a flag taken again restarts its item.
#include <vector>

#include "battle/FrameCallbackList.h"
#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class FlagAsset;
class ItemText;

class ILvFlagBuff : public engine::Behaviour {
 public:
  static constexpr float slideDistance = 200;
  static constexpr float slideTime = 0.5f;
  static constexpr float descriptionTime = 2;

  engine::Ref<engine::RectTransform> container;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> fill;
  engine::Ref<ItemText> description;

  void setData(const FlagAsset& asset);
  /// The flag was taken again: its time starts over.
  void updateOnNewBuff();
  /// Shows the description for 2 s; a second tap starts over.
  void onClick();
  /// The flag shown; null once it has expired.
  const FlagAsset* flagAsset() const { return flagAsset_; }
  float startTime() const { return startTime_; }

  /// The item's template: container, icon, fill, description and a button over it all.
  static void buildTemplate(engine::SceneObject& root);
  void onFrame();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void expire();
  const FlagAsset* flagAsset_ = nullptr;
  float startTime_ = 0;
  FrameCallbackHandle frameCallback_;
};

class MetaFlagBuff : public engine::Behaviour, public IEventListener<FlagBuffEvent> {
 public:
  engine::TemplateOf<ILvFlagBuff> itemTemplate;
  /// The items made, in creation order; expired and destroyed ones stay listed (as empty refs).
  std::vector<engine::Ref<ILvFlagBuff>> listItem;

  void onEvent(FlagBuffEvent e) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game

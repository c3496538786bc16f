#pragma once
// The battle screen's counters: the run's gold and logs, the run level with its progress bar, and
// the pause button. Each counter redraws on its ledger event while it is enabled and never polls;
// the gold and log counters' iconPoint is where the drop flights land.
#include <string>

#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "core/InstanceStack.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/UiResource.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UiResIngameGold : public InstanceStack<UiResIngameGold>, public IEventListener<IngameGoldUpdatedEvent> {
 public:
  engine::Ref<engine::Transform> iconPoint;
  engine::Ref<engine::Text> textValue;

  /// text <- the main player's run gold.
  void refresh() override;
  void onEvent(IngameGoldUpdatedEvent) override { refresh(); }

 protected:
  void onEnable() override;
  void onDisable() override;
};

class UiResIngameLog : public UiResource<UiResIngameLog>, public IEventListener<IngameLogUpdatedEvent> {
 public:
  engine::Ref<engine::Transform> iconPoint;

  /// The main player's whole log count (0 without one).
  int getValue() override;
  void onEvent(IngameLogUpdatedEvent) override { refresh(); }

 protected:
  void onEnable() override;
  void onDisable() override;
};

class MetaExpBar : public engine::Behaviour, public IEventListener<IngameExpUpdatedEvent> {
 public:
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::Text> textLevel;

  /// bar <- the fraction of the run level; text <- the prefix and the whole level.
  void redraw();
  void onEvent(IngameExpUpdatedEvent) override { redraw(); }
  static std::string levelText(int level);

 protected:
  void start() override { redraw(); }
  void onEnable() override;
  void onDisable() override;
};

class UiIngamePause : public engine::Behaviour {
 public:
  /// Opens the pause popup.
  void onClick();
};

}  // namespace game

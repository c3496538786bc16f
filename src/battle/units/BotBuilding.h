#pragma once
// BotBuilding<Self, Bot>: what every bot-spawning map building shares: the building of the
// running battle (Self::instance) and the list of its living bots, which the bots join when they
// spawn and leave when they die.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "battle/units/MapBuilding.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"

namespace game {

template <class Self, class Bot>
class BotBuilding : public MapBuilding {
 public:
  /// The building of the running battle; null until one has woken.
  static Self* instance() { return instance_.has() ? instance_->get() : nullptr; }
  /// The building class's living bots.
  static std::vector<engine::Ref<Bot>>& listBot() { return listBot_.get(); }
  /// Bots of the list that still exist.
  static std::size_t livingBotCount() {
    if (!listBot_.has()) return 0;
    return static_cast<std::size_t>(
        std::count_if(listBot_->begin(), listBot_->end(), [](const engine::Ref<Bot>& b) { return b.get() != nullptr; }));
  }
  /// Every living bot of the class rebuilds its stats from the ledger.
  static void updateAllStatBots() {
    if (!listBot_.has()) return;
    for (const engine::Ref<Bot>& b : *listBot_)
      if (Bot* bot = b.get()) bot->updateAllStat();
  }
  /// Whether the list holds a bot that still exists.
  static bool hasLivingBot() {
    if (!listBot_.has()) return false;
    return std::any_of(listBot_->begin(), listBot_->end(), [](const engine::Ref<Bot>& b) { return b.get() != nullptr; });
  }

 protected:
  void awake() override { instance_.get() = engine::Ref<Self>(*static_cast<Self*>(this)); }
  void onDestroy() override {
    if (instance() == this) instance_.get() = {};
  }

 private:
  static inline engine::StaticSlot<engine::Ref<Self>> instance_{"BotBuilding.instance"};
  static inline engine::StaticSlot<std::vector<engine::Ref<Bot>>> listBot_{"BotBuilding.listBot"};
};

}  // namespace game

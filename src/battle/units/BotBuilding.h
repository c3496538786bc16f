#pragma once
// The bot barracks: the archer, soldier, umbrella-man and carpenter slots. When its logs are
// complete a barracks recruits one bot: it loads its model, whose object carries the bot, moves
// the bot out onto the battle's gameplay container (so clearing the model leaves it standing),
// hands it the barracks' own building asset and lists it, up to a limit of 5 plus the ledger's
// summon buff; at the limit the slot is cleared. A barracks stays in Comsuming: its completion is
// the recruit, not the state Built.
//
// BotBarracks holds the shared steps; BotBuilding<Self, Bot> adds the scene's barracks of the
// class (Self::instance) and the static list of its bots. The lists hold engine::Refs, live in
// StaticRegistry slots, are emptied when a battle starts, and lose a bot when it dies.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "battle/units/MapBuilding.h"
#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"

namespace game {

class Combatant;

class BotBarracks : public MapBuilding, public IEventListener<OnBotDie> {
 public:
  /// Bots a barracks recruits without a summon buff.
  static constexpr int BASE_BOT_LIMIT = 5;

  /// Bots recruited so far (never below 0; a bot's death does not lower it).
  int recruitedCount() const { return recruitedCount_; }
  /// The whole part of the ledger's summon-limit buff for the building type, plus 5.
  int botLimit() const;
  /// The recruited count has reached the limit.
  bool enoughBotInMap() const { return recruitedCount_ == botLimit(); }
  /// At exactly complete logs and below the limit, one recruit.
  void actionOnComsuming() override;
  /// Loads the model and takes its bot out onto the map, sets it up, lists it, redraws the slot,
  /// counts it, clears the slot at the limit and, for a fighting bot, publishes SpawnBotAttack.
  /// The redraw inside recruits nothing more.
  void spawnBot();
  /// Lowers the count when the dying bot is the barracks itself, which never holds: the count
  /// stays as recruited and no bot is recruited again.
  void onEvent(OnBotDie e) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  /// The bot that the new model carries, or none.
  virtual Combatant* findBot(engine::SceneObject& model) const = 0;
  virtual void addToList(Combatant& bot) = 0;
  /// Fighting bots are published for the battle's list and their barracks hear OnBotDie.
  virtual bool isFightingBarracks() const = 0;
  /// The soldier's and carpenter's clearing: the slot redrawn and the construction site shown
  /// exactly while the count differs from the limit; the model, and the bots, stay.
  void destroyKeepingModel();

 private:
  int recruitedCount_ = 0;
  bool recruiting_ = false;
};

template <class Self, class Bot>
class BotBuilding : public BotBarracks {
 public:
  /// The barracks of the running battle; null until one has woken.
  static Self* instance() { return instance_.has() ? instance_->get() : nullptr; }
  /// The class's recruited bots that are alive.
  static std::vector<engine::Ref<Bot>>& listBot() { return listBot_.get(); }
  /// Bots of the list that still exist.
  static std::size_t livingBotCount() {
    if (!listBot_.has()) return 0;
    return static_cast<std::size_t>(
        std::count_if(listBot_->begin(), listBot_->end(), [](const engine::Ref<Bot>& b) { return b.get() != nullptr; }));
  }
  /// Every listed bot rebuilds its stats from the ledger (which changes nothing).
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
  /// Takes the bot out of the list if it is there.
  static void removeDeadBot(const Bot& bot) {
    if (!listBot_.has()) return;
    std::erase_if(*listBot_, [&bot](const engine::Ref<Bot>& b) { return !b || b.get() == &bot; });
  }
  /// Empties the list (a battle starts).
  static void clearListBot() {
    if (listBot_.has()) listBot_->clear();
  }
  /// Heals every listed bot to full, only when the barracks' own type is Bot (never for the four).
  void recoveryFullHp() override {
    if (buildingType != BuildingType::Bot) return;
    for (const engine::Ref<Bot>& b : listBot())
      if (Bot* bot = b.get()) bot->recoveryFullHp();
  }

 protected:
  void awake() override { instance_.get() = engine::Ref<Self>(*static_cast<Self*>(this)); }
  void onDestroy() override {
    if (instance() == this) instance_.get() = {};
  }
  Combatant* findBot(engine::SceneObject& model) const override {
    return model.getComponentInChildren<Bot>(engine::Search::IncludeInactive);
  }
  void addToList(Combatant& bot) override { listBot().emplace_back(static_cast<Bot&>(bot)); }

 private:
  static inline engine::StaticSlot<engine::Ref<Self>> instance_{"BotBuilding.instance"};
  static inline engine::StaticSlot<std::vector<engine::Ref<Bot>>> listBot_{"BotBuilding.listBot"};
};

}  // namespace game

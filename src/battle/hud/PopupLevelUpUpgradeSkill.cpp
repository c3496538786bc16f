/*
 * Draws the level-up cards and carries out the pick. setData has buildPool filter the catalogue,
 * then showUpgradeCards shuffles the pool down to one card per widget and marks the best. A pick
 * goes through onClickItem, which records the card, shrinks the content, closes the popup and
 * calls applyCard; a paid re-draw waits briefly and runs setData again. Ad, delay and tween
 * callbacks fire later, so they hold an engine::Ref and look the popup up again, and picked_ stops
 * a re-draw once a card is taken. listAvailableUpgrade holds the full pool first and the drawn
 * sample afterwards.
 */
#include "battle/hud/PopupLevelUpUpgradeSkill.h"

#include <algorithm>
#include <string>

#include "battle/BattleController.h"
#include "battle/DamageableStat.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementStat.h"
#include "battle/PlayerMain.h"
#include "battle/WeaponStat.h"
#include "battle/hud/ILvUpgradeSkill.h"
#include "battle/hud/PopupLayout.h"
#include "battle/hud/Texts.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/Hero.h"
#include "battle/units/Pet.h"
#include "data/BuildingProgressData.h"
#include "data/HeroProgressData.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/AdHelper.h"
#include "ui/Markers.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace ui = engine::ui;
namespace tw = engine::tween;

namespace {

// Seconds added per card: the three cards scale in over 0.1, 0.2 and 0.3 s.
constexpr float cardScaleStep = 0.1f;
// Seconds the content takes to shrink; the popup closes and the stats are rebuilt only when it
// ends.
constexpr float shrinkDuration = 0.2f;
constexpr float redrawDelay = 0.3f;
// buildCard's (index - 1) offset centres the row for exactly three cards, so a new count needs a
// new offset as well.
constexpr int cardCount = 3;

bool contains(const std::vector<BuildingType>& types, BuildingType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Joins the ids with commas for the trace and writes a null card as 0, for example "12,7,0". Every
// entry adds at least one character, so a non-empty string reliably means a comma is due.
std::string idsText(const std::vector<LevelUpCard>& cards) {
  std::string out;
  for (const LevelUpCard& card : cards) {
    if (!out.empty()) out += ',';
    out += card ? std::to_string(card->id()) : "0";
  }
  return out;
}

// Builds one card widget and appends it to popup.listItem. Indexes 0, 1 and 2 land at x = -330, 0
// and 330, which leaves a gap of 30 between cards 300 wide. It must be called in index order,
// because setData takes the scale-in time from the position in listItem.
void buildCard(engine::RectTransform& row, int index, PopupLevelUpUpgradeSkill& popup) {
  engine::RectTransform& card =
      Widgets::panel(row, std::string(Texts::levelUpCardName) + std::to_string(index), {300, 560}, {(index - 1) * 330.f, 0},
                     Palette::card);
  ILvUpgradeSkill& item = card.object().addComponent<ILvUpgradeSkill>();
  engine::Image& frame = Widgets::gradeFrame(card, "Frame", 1, {300, 560});
  engine::Image& icon = ui::image(card, "Icon", Palette::label, {160, 160});
  engine::rectOf(icon.object())->setAnchoredPosition({0, 130});
  engine::Text& description = Widgets::label(card, "Description", "", {0, -20}, 34, {270, 180});
  engine::RectTransform& best = Widgets::panel(card, std::string(Texts::levelUpBestName), {150, 60}, {0, 245}, Palette::buttonBack);
  Widgets::label(best, "Label", Texts::levelUpBestLabel, {}, 34, {150, 60});
  // The badge starts hidden; showUpgradeCards decides through setMarkerBest which card shows it.
  best.object().setActive(false);
  item.frame = engine::Ref<engine::Image>(frame);
  item.icon = engine::Ref<engine::Image>(icon);
  item.textDescription = engine::Ref<engine::Text>(description);
  card.object().addComponent<MarkerAlarm>().alarm = engine::Ref<engine::SceneObject>(best.object());
  card.object().addComponent<MarkerManager>();
  engine::Button& pick =
      Widgets::button(card, std::string(Texts::levelUpPickName) + std::to_string(index), Texts::levelUpCardButton, {0, -200},
                      {260, 130}, Palette::buttonGo);
  // The click handler holds a reference it can test, so a tap after the card is gone does nothing.
  const engine::Ref<ILvUpgradeSkill> ref(item);
  pick.onClick().add([ref] {
    if (ILvUpgradeSkill* it = ref.get()) {
      it->showSelectedAnimation();
      it->onClick();
    }
  });
  popup.listItem.push_back(ref);
}

}  // namespace

// ---- The pool and the best card ------------------------------------------------------------------

std::vector<LevelUpCard> PopupLevelUpUpgradeSkill::buildPool(const std::vector<LevelUpCard>& catalogue,
                                                             const PoolRules& rules) {
  // Starts with the cards that need no equipment, no building and no earlier card. The rules below
  // append to it without checking for repeats, so a card that meets two of them gets two chances
  // in the draw.
  std::vector<LevelUpCard> pool;
  for (const LevelUpCard& card : catalogue)
    if (card && card->equipmentRequired == WeaponSlotType::None && card->buildingRequired == BuildingType::None &&
        card->requireId == 0)
      pool.push_back(card);
  const auto appendWhere = [&](auto rule) {
    for (const LevelUpCard& card : catalogue)
      if (card && rule(*card)) pool.push_back(card);
  };
  if (rules.rangeWeaponUnlocked)
    appendWhere([](const LevelUpUpgradeAsset& c) { return c.equipmentRequired == WeaponSlotType::RangeWeapon; });
  if (rules.petUnlocked) appendWhere([](const LevelUpUpgradeAsset& c) { return c.equipmentRequired == WeaponSlotType::Pet; });
  appendWhere([&](const LevelUpUpgradeAsset& c) { return contains(rules.unlockedBuildingTypes, c.buildingRequired); });
  if (!rules.picked.empty()) {
    const auto pickedCount = [&](int id) {
      return std::count_if(rules.picked.begin(), rules.picked.end(), [id](const LevelUpCard& p) { return p && p->id() == id; });
    };
    // Picks are counted by id. A card leaves the pool when the card it requires has not been
    // picked, or when it has reached its limit: with maxCount 3, the third pick removes it from
    // later draws.
    std::erase_if(pool, [&](const LevelUpCard& card) {
      if (card->requireId != 0 && pickedCount(card->requireId) == 0) return true;
      return pickedCount(card->id()) >= card->maxCount;
    });
  }
  // The test list replaces everything gathered above, including the limits on picks. Its order and
  // repeats are kept, and an id missing from the catalogue is logged and skipped.
  if (rules.testLevelUpgrade) {
    pool.clear();
    for (int id : rules.listLevelUpgradeForTest) {
      const auto found = std::find_if(catalogue.begin(), catalogue.end(), [id](const LevelUpCard& c) { return c && c->id() == id; });
      if (found != catalogue.end()) pool.push_back(*found);
      else engine::log::warning("PopupLevelUpUpgradeSkill: test card " + std::to_string(id) + " is not in the catalogue");
    }
  }
  return pool;
}

LevelUpCard PopupLevelUpUpgradeSkill::calculateBestAsset(const std::vector<LevelUpCard>& sample,
                                                         const std::vector<LevelUpCard>& catalogue) {
  // One pass keeps the best so far, and an empty sample returns null. With grades 2, 3 and 3 at
  // catalogue positions 5, 9 and 4, the second card replaces the first by grade and the third
  // replaces the second by position. A card not in the catalogue gets the list's size as its
  // position, so it loses ties to listed ones. The sample must hold no null cards, which buildPool
  // ensures.
  LevelUpCard best;
  std::size_t bestIndex = 0;
  for (const LevelUpCard& card : sample) {
    const std::size_t index = static_cast<std::size_t>(std::find(catalogue.begin(), catalogue.end(), card) - catalogue.begin());
    if (!best || card->grade > best->grade || (card->grade == best->grade && index < bestIndex)) {
      best = card;
      bestIndex = index;
    }
  }
  return best;
}

void PopupLevelUpUpgradeSkill::setUpListAvailableUpgradeSkill() {
  // Rules are read afresh on each call. A missing PlayerMain or BattleController leaves their
  // defaults, meaning no picks and no test mode; a missing registry gives an empty pool, which
  // makes setData close the popup.
  PoolRules rules;
  rules.rangeWeaponUnlocked = HeroProgressData::heroUpgradeLevels().isOwned(HeroProgressData::upgradeRanged);
  rules.petUnlocked = HeroProgressData::isPetUnlocked();
  rules.unlockedBuildingTypes = BuildingProgressData::unlockedBuildingTypes();
  if (const PlayerMain* main = PlayerMain::instance()) rules.picked = main->listlUpgradeAsset;
  if (const BattleController* controller = BattleController::instance()) {
    rules.testLevelUpgrade = controller->testLevelUpgrade;
    rules.listLevelUpgradeForTest = controller->listLevelUpgradeForTest;
  }
  const PersistenceAsset* registry = PersistenceAsset::instance();
  listAvailableUpgrade = registry ? buildPool(registry->listLevelUpUpgradeAsset, rules) : std::vector<LevelUpCard>{};
}

// ---- Drawing -----------------------------------------------------------------------------------------

void PopupLevelUpUpgradeSkill::setData() {
  setUpListAvailableUpgradeSkill();
  if (listAvailableUpgrade.empty()) {
    engine::log::warning(Texts::levelUpEmptyPool);
    Close();
    return;
  }
  showUpgradeCards();
  for (std::size_t i = 0; i < listItem.size(); ++i)
    if (ILvUpgradeSkill* card = listItem[i].get())
      tw::scale(card->transform(), 1.f, cardScaleStep * static_cast<float>(i + 1)).setEase(tw::Ease::Linear).setLink(card->object());
}

void PopupLevelUpUpgradeSkill::showUpgradeCards() {
  if (engine::Button* button = buttonRefreshAd.get()) button->object().setActive(!isRefreshUsed);
  std::vector<LevelUpCard> sample = listAvailableUpgrade;
  // Shuffles by swapping each place with one at or after it, so cutting the list afterwards keeps
  // a random selection. The upper bound of range has to be exclusive, or j could point past the
  // end.
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const int j = engine::Random::range(static_cast<int>(i), static_cast<int>(sample.size()));
    std::swap(sample[i], sample[static_cast<std::size_t>(j)]);
  }
  // Three widgets and a pool of two give a sample of two; the third widget is hidden below.
  sample.resize(std::min(listItem.size(), sample.size()));
  // From here the member holds only the drawn cards. A re-draw therefore has to rebuild the pool,
  // which setData does.
  listAvailableUpgrade = sample;
  const PersistenceAsset* registry = PersistenceAsset::instance();
  bestAsset = calculateBestAsset(sample, registry ? registry->listLevelUpUpgradeAsset : std::vector<LevelUpCard>{});
  std::vector<LevelUpCard> shown;
  for (const engine::Ref<ILvUpgradeSkill>& ref : listItem) {
    ILvUpgradeSkill* card = ref.get();
    if (!card) continue;
    if (sample.empty()) {
      card->object().setActive(false);  // fewer cards than widgets: the rest stay hidden
      continue;
    }
    const auto k = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(sample.size())));
    LevelUpCard asset = sample[k];
    // Removing the dealt entry keeps it from being given to a second widget.
    sample.erase(sample.begin() + static_cast<std::ptrdiff_t>(k));
    card->object().setActive(true);
    card->setData(asset);
    // Compares pointers, so if the same card was drawn twice, both widgets carry the mark.
    card->setMarkerBest(asset == bestAsset);
    shown.push_back(asset);
  }
  engine::trace::emit(Texts::traceLevelUpDraw, {{"cards", idsText(shown)}, {"best", bestAsset ? bestAsset->id() : 0}});
}

void PopupLevelUpUpgradeSkill::onClickButtonRefreshAd() {
  // The ad does not use up beginAction(), so the player can still pick after a re-draw. The new
  // draw comes from the whole pool again and may repeat cards shown before.
  const engine::Ref<PopupLevelUpUpgradeSkill> self(*this);
  AdHelper::showRewardedVideoValidated(
      Texts::adLevelUpRedraw,
      [self] {
        PopupLevelUpUpgradeSkill* popup = self.get();
        if (!popup || popup->picked_) return;
        for (const engine::Ref<ILvUpgradeSkill>& card : popup->listItem)
          if (card) card->stopTweens();
        // Hidden at once rather than with isRefreshUsed, which is set only after the delay;
        // otherwise a second ad could be started in between.
        if (engine::Button* button = popup->buttonRefreshAd.get()) button->object().setActive(false);
        popup->listAvailableUpgrade.clear();
        tw::delayedCall(redrawDelay, [self] {
          PopupLevelUpUpgradeSkill* later = self.get();
          // A card can still be picked during the 0.3 s wait, so the check is made again before
          // drawing.
          if (!later || later->picked_) return;
          later->isRefreshUsed = true;
          engine::trace::emit(Texts::traceLevelUpRedraw, {});
          later->setData();
        }).setLink(popup->object());
      },
      nullptr);
}

// ---- Picking -----------------------------------------------------------------------------------------

void PopupLevelUpUpgradeSkill::onClickItem(ILvUpgradeSkill& item) {
  const LevelUpCard card = item.levelUpUpgradeAsset();
  // The empty card is tested first, so tapping a widget without one does not use up the opening's
  // single action.
  if (!card || !beginAction()) return;
  picked_ = true;
  // Recorded before the animation, so the ledger already holds the card when applyCard has the
  // stats rebuilt.
  if (PlayerMain* main = PlayerMain::instance()) main->addLevelUpUpgrade(card);
  engine::trace::emit(Texts::traceLevelUpPick, {{"id", card->id()}});
  engine::Transform* content = scaler.get();
  const engine::Ref<PopupLevelUpUpgradeSkill> self(*this);
  // Captures the shared pointer, which keeps the card alive through the shrink. applyCard is
  // static and needs only that card, so it can run after Close().
  const auto finish = [self, card] {
    if (PopupLevelUpUpgradeSkill* popup = self.get()) popup->Close();
    applyCard(*card);
  };
  // Without a scaler there is nothing to animate, so the pick finishes immediately.
  if (!content) {
    finish();
    return;
  }
  tw::scale(*content, 0.f, shrinkDuration).setEase(tw::Ease::Linear).setLink(object()).onComplete(finish);
}

// Walks the card's buffs and rebuilds the stat each one targets; a combination without a branch
// rebuilds nothing. The rebuild calls get no amounts from the card, so a new buff kind needs its
// own branch here. Units that are not present are skipped.
void PopupLevelUpUpgradeSkill::applyCard(const LevelUpUpgradeAsset& card) {
  Hero* hero = Hero::instance();
  PlayerMain* main = PlayerMain::instance();
  const auto heroWeapons = [hero] {
    if (!hero) return;
    hero->rebuildWeaponStatSet(0);
    hero->rebuildWeaponStatSet(1);
  };
  for (const LevelUpBuff& buff : card.listBuff) {
    const BuffEntity entity = buff.buffTarget.entity;
    const StatType stat = buff.buffTarget.stat;
    if (entity == BuffEntity::Hero && stat == StatType::MovSpeed) {
      if (hero) hero->rebuildMovementStatSet(MovementStatType::MovSpeed);
    } else if (entity == BuffEntity::Hero && stat == StatType::MaxHp) {
      if (hero) hero->rebuildLifeStatSet(DamageableStatType::MaxHp);
    } else if (entity == BuffEntity::Pet && stat == StatType::AtkMelee) {
      if (main)
        for (const engine::Ref<Pet>& pet : main->listPet)
          if (pet) pet->rebuildWeaponStatSet(0);
    } else if (entity == BuffEntity::Pet && stat == StatType::LimitCount) {
      if (main) main->spawnPet();
    } else if (entity == BuffEntity::Building && buff.buildingType == BuildingType::Wall && stat == StatType::MaxHp) {
      if (BuildingWall* wall = BuildingWall::instance()) wall->rebuildLifeStatSet(DamageableStatType::MaxHp);
    } else if (entity == BuffEntity::Building && buff.buildingType == BuildingType::Bonfire && stat == StatType::Recovery) {
      if (BuildingBonFire* bonfire = BuildingBonFire::instance()) bonfire->rebuildLifeStatSet(DamageableStatType::Recovery);
    } else if (entity == BuffEntity::Weapon) {
      // Any weapon buff rebuilds both of the hero's weapon slots; LimitCount also rebuilds the
      // projectile count of slot 0 first.
      if (stat == StatType::LimitCount && hero) hero->rebuildWeaponStat(0, WeaponStatType::ProjectileCount, true);
      heroWeapons();
    }
    // Separate from the chain above, so one buff can both change a stat and cost hp. It runs after
    // that buff's rebuild, so the reduction acts on the life as already rebuilt.
    if (buff.hasCondition && buff.condition.conditionType == BuffConditionType::ReduceCurrentHp && hero)
      if (LifeBigNumber* life = hero->life()) life->reduceHpPercent(buff.condition.valueFormation.value);
  }
}

// ---- Template ----------------------------------------------------------------------------------------

void PopupLevelUpUpgradeSkill::buildTemplate(PopupLevelUpUpgradeSkill& popup) {
  // Everything visible goes under this one object, so a single tween in onClickItem shrinks the
  // panel, cards and re-draw button together.
  engine::RectTransform& content = ui::fill(popup.transform(), "Scaler");
  popup.scaler = engine::Ref<engine::Transform>(content);
  engine::RectTransform& panel = Widgets::popupPanel(content, Texts::levelUpTitle, {1040, 1000});
  engine::RectTransform& row = ui::fill(panel, "Cards");
  for (int i = 0; i < cardCount; ++i) buildCard(row, i, popup);
  engine::Button& redraw =
      Widgets::button(panel, std::string(Texts::levelUpRedrawName), Texts::levelUpRedrawLabel, {0, -410}, {420, 130}, Palette::buttonAd);
  redraw.onClick().add(engine::Ref<PopupLevelUpUpgradeSkill>(popup), &PopupLevelUpUpgradeSkill::onClickButtonRefreshAd);
  popup.buttonRefreshAd = engine::Ref<engine::Button>(redraw);
}

}  // namespace game

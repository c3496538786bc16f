/*
 * Shows one relic with its effect, spends its spare cards to raise its level, and steps to the
 * neighbouring owned relics. setData picks the relic, looks up both neighbours and then calls
 * fill, which needs them for the arrows. fill also stores the cost and card count that
 * onClickUpgrade tests later. An arrow click simply runs setData again on the stored neighbour.
 */
#include "lobby/PopupInfoRelic.h"

#include "core/LobbyEvents.h"
#include "data/NumberFormatter.h"
#include "data/RelicProgressData.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/Palette.h"

namespace game {

namespace {

int relicCount() {
  const PersistenceAsset* registry = PersistenceAsset::instance();
  return registry ? static_cast<int>(registry->listRelic.size()) : 0;
}

/// The first owned relic from id + step on, stepping by step down to 0 or up to the relic count.
const RelicAsset* nearestOwned(int id, int step, bool& found) {
  const int count = relicCount();
  // The upper bound is inclusive because the highest id equals the relic count: with 5 relics, a
  // search up from id 3 tests 4 and 5, and one down from it tests 2, 1 and 0.
  for (int other = id + step; other >= 0 && other <= count; other += step)
    if (RelicProgressData::level().isOwned(other)) {
      found = true;
      return RelicProgressData::getRelicAsset(other);
    }
  found = false;
  return nullptr;
}

// A grade missing from the map clears the sprite, so the picture of the relic shown before does
// not stay.
template <class Map>
void setSprite(const engine::Ref<engine::Image>& image, const Map& map, QualityGrade grade) {
  engine::Image* i = image.get();
  if (!i) return;
  const auto found = map.find(grade);
  i->setSprite(found != map.end() ? found->second : nullptr);
}

}  // namespace

void PopupInfoRelic::setData(const RelicAsset* relicAsset) {
  relicAsset_ = relicAsset;
  if (!relicAsset_) return;
  const int id = relicAsset_->id();
  leftRelic_ = nearestOwned(id, -1, hasLeft_);
  rightRelic_ = nearestOwned(id, 1, hasRight_);
  fill();
  // The relic is marked before the event goes out, so listeners already see it as introduced, and
  // showing it again publishes nothing.
  if (!RelicProgressData::hasIntroduced(id)) {
    RelicProgressData::setIntroduced(id);
    engine::trace::emit(Texts::traceRelicIntroduced, {{"id", id}});
    OnRelicDataChanged::trigger(relicAsset_);
  }
}

// Needs a non-null relicAsset_. It is run again after a level-up, since level, cost, cards and
// effect text all change then.
void PopupInfoRelic::fill() {
  const RelicAsset& relic = *relicAsset_;
  const int id = relic.id();
  const int level = RelicProgressData::level().getLevel(id, 0);
  cost_ = RelicProgressData::getUpgradeCardCost(&relic);
  cards_ = RelicProgressData::reserveCard().getReservedCards(id);
  if (engine::Image* i = icon.get()) i->setSprite(relic.icon.load());
  setSprite(glow, mapRelicGlowGrade, relic.grade);
  setSprite(frameRelic, mapRelicFrameGrade, relic.grade);
  if (engine::Image* frame = frameRelic.get()) frame->setColor(Palette::grade(static_cast<int>(relic.grade)));
  if (engine::Text* t = textGrade.get()) t->setText(engine::enumName(relic.grade));
  if (engine::Text* t = textName.get()) t->setText(relic.displayName);
  if (engine::Text* t = textLevel.get()) t->setText(NumberFormatter::formatLevel(level, Texts::relicLevelPrefix));
  if (engine::Text* t = textDescription.get()) t->setText(RelicProgressData::getStringRelicEffect(relic, level));
  if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(cost_, cards_);
  const bool upgradable = cards_ >= cost_;
  if (engine::SceneObject* marker = markerUpgradable.get()) marker->setActive(upgradable);
  if (engine::Button* button = buttonUpgrade.get()) button->setInteractable(upgradable);
  // The search down from id 1 still tests id 0, so the id test keeps the left arrow off there
  // whatever was found.
  if (engine::SceneObject* arrow = arrowLeft.get()) arrow->setActive(id != 1 && hasLeft_);
  if (engine::SceneObject* arrow = arrowRight.get()) arrow->setActive(id != relicCount() && hasRight_);
}

void PopupInfoRelic::onClickUpgrade() {
  if (!relicAsset_) return;
  const int id = relicAsset_->id();
  // The button is off below the cost; a call that still comes spends nothing.
  if (cards_ < cost_ || RelicProgressData::reserveCard().getReservedCards(id) < cost_) return;
  // Paid with the cost_ of the level being left, as fill stores a new one afterwards. With 7 cards
  // and a cost of 5, 2 cards remain, and fill compares those 2 with the next cost.
  RelicProgressData::reserveCard().updateReservedCard(id, -cost_);
  const int level = RelicProgressData::level().upgrade(id);
  engine::trace::emit(Texts::traceRelicLevelUp, {{"id", id}, {"level", level}, {"paid", Texts::traceRelicPaidCards}});
  OnRelicDataChanged::trigger(relicAsset_);
  fill();
}

// The pointer is passed by value, so setData may overwrite leftRelic_ while it works on that
// relic.
void PopupInfoRelic::onClickLeft() {
  if (hasLeft_) setData(leftRelic_);
}

void PopupInfoRelic::onClickRight() {
  if (hasRight_) setData(rightRelic_);
}

}  // namespace game

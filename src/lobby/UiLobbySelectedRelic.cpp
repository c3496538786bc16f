/*
 * Shows one relic and lets the player step through a preview of its effect, equip it or take it
 * off. setData and onEnable lead to refresh, which rereads progress data and puts the preview back
 * on the relic's own level. The preview level lives in UiLobbyRelicStat, while currentLevel_ holds
 * the real one, and the step handlers combine the two through showLevel. Equip and unequip change
 * the formation first, then patch the affected cell and button, and raise OnRelicDataChanged last.
 */
#include "lobby/UiLobbySelectedRelic.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "core/LobbyEvents.h"
#include "data/RelicProgressData.h"
#include "data/config/RelicAsset.h"
#include "engine/core/StaticRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiLobbyEquippedRelic.h"
#include "lobby/UiSliderReservedCard.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"

namespace game {

namespace {

engine::StaticSlot<engine::Ref<UiLobbySelectedRelic>> instanceSlot{"UiLobbySelectedRelic.instance"};

void toast(std::string_view text) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, UiLobbySelectedRelic::toastLifetime);
}

}  // namespace

void UiLobbyRelicStat::simulate(const RelicAsset* relicAsset, int level) {
  // Stored even when no text is set, because the step handlers read it back through level() to
  // find the next preview.
  level_ = level;
  if (engine::Text* t = textLevel.get()) t->setText(CommonUtils::FormatString(Texts::relicPreviewLevelFormat, level));
  if (engine::Text* t = textEffect.get())
    t->setText(relicAsset ? RelicProgressData::getStringRelicEffect(*relicAsset, level) : std::string());
}

engine::Ref<UiLobbySelectedRelic> UiLobbySelectedRelic::instance() {
  // Asking has() first gives a caller an empty reference when no panel has registered itself.
  return instanceSlot.has() ? instanceSlot.get() : engine::Ref<UiLobbySelectedRelic>();
}

// A later panel overwrites an earlier one, so the slot refers to the last to awake.
void UiLobbySelectedRelic::awake() { instanceSlot.get() = engine::Ref<UiLobbySelectedRelic>(*this); }

void UiLobbySelectedRelic::onEnable() {
  // Level and cards may have changed while the panel was disabled. The check is needed because
  // refresh dereferences the relic.
  if (relicAsset_) refresh();
}

void UiLobbySelectedRelic::setData(const RelicAsset* relicAsset) {
  relicAsset_ = relicAsset;
  if (relicAsset_) {
    if (engine::Text* t = textName.get()) t->setText(relicAsset_->displayName);
    if (engine::Image* i = iconRelic.get()) i->setSprite(relicAsset_->icon.load());
    refresh();
  }
  // Raised for a null relic as well; in that case the widgets keep what they showed.
  OnSelectingItemChanged::trigger();
}

// Requires a non-null relicAsset_, which both callers check. It also drops a running preview,
// since showLevel gets the real level.
void UiLobbySelectedRelic::refresh() {
  const int id = relicAsset_->id();
  currentLevel_ = RelicProgressData::level().getLevel(id, 0);
  const bool owned = currentLevel_ > 0;
  const int cards = RelicProgressData::reserveCard().getReservedCards(id);
  const int cost = RelicProgressData::getUpgradeCardCost(relicAsset_);
  showLevel(currentLevel_);
  if (ItemNode* node = nodeUnlocked.get()) node->setPositive(owned);
  if (ItemNode* node = nodeButtonEquip.get())
    node->setPositive(owned && !RelicProgressData::formation().isPickedUp(relicAsset_));
  if (engine::Button* b = buttonUnlock.get()) b->setInteractable(!owned);
  if (UiSliderReservedCard* slider = sliderReservedCard.get()) slider->setData(cost, cards);
  if (engine::Button* b = buttonUpgrade.get()) b->setInteractable(owned && currentLevel_ < maxLevel && cards >= cost);
}

void UiLobbySelectedRelic::showLevel(int level) {
  // Clamps to 1..maxLevel: a relic not owned has level 0 and previews level 1.
  if (UiLobbyRelicStat* stat = uiStat.get()) stat->simulate(relicAsset_, std::max(1, std::min(level, maxLevel)));
  if (engine::SceneObject* next = buttonSimulateNext.get()) next->setActive(level < maxLevel);
}

void UiLobbySelectedRelic::onClickButtonSimulatePrevLevel() {
  // The real level is the floor: at level 5 a preview of 7 steps to 6, then 5, and stays there.
  // For a relic not owned, preview 1 gives 0, which showLevel lifts back to 1.
  if (UiLobbyRelicStat* stat = uiStat.get()) showLevel(std::max(currentLevel_, stat->level() - 1));
}

void UiLobbySelectedRelic::onClickButtonSimulateNextLevel() {
  if (UiLobbyRelicStat* stat = uiStat.get()) showLevel(std::min(stat->level() + 1, maxLevel));
}

void UiLobbySelectedRelic::onClickButtonResetLevel() { showLevel(currentLevel_); }

void UiLobbySelectedRelic::onClickButtonEquip() {
  if (!relicAsset_) return;
  const int slot = RelicProgressData::formation().addToEmptySlot(relicAsset_);
  // A negative slot means the relic was not placed, so neither the row, the button nor the
  // listeners are touched.
  if (slot < 0) {
    toast(Texts::relicFormationFullToast);
    return;
  }
  // The row may have fewer cells than the formation has slots, hence the bound check before
  // indexing.
  if (UiLobbyEquippedRelic* row = uiEquippedRelic.get())
    if (slot < static_cast<int>(row->listItemEquipped.size()))
      if (ILvLobbyEquippedRelic* cell = row->listItemEquipped[static_cast<std::size_t>(slot)].get()) cell->setData(relicAsset_);
  if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(false);
  OnRelicDataChanged::trigger(relicAsset_);
}

void UiLobbySelectedRelic::onClickButtonUnequip() {
  if (!relicAsset_) return;
  RelicProgressData::formation().remove(relicAsset_);
  // The cell is found by the relic it shows, not by a slot number, and the search ends at the
  // first match.
  if (UiLobbyEquippedRelic* row = uiEquippedRelic.get())
    for (const engine::Ref<ILvLobbyEquippedRelic>& ref : row->listItemEquipped)
      if (ILvLobbyEquippedRelic* cell = ref.get(); cell && cell->relicAsset() == relicAsset_) {
        cell->setData(nullptr);
        break;
      }
  if (ItemNode* node = nodeButtonEquip.get()) node->setPositive(true);
  OnRelicDataChanged::trigger(relicAsset_);
}

void UiLobbySelectedRelic::onClickButtonUpgrade() {
  if (currentLevel_ >= maxLevel) toast(Texts::relicMaxLevelToast);
}

void UiLobbySelectedRelic::onClickButtonUnlock() { toast(Texts::relicUnlockToast); }

}  // namespace game

/*
 * Runs a turn banner and numbers a treasure grid. A dice event reaches MetaNotifyTurnRollDice,
 * which picks one of two texts and calls show on its panel; the banner scales in, waits in a
 * routine and scales out. The banner registers itself in awake, and the driver looks it up later,
 * in start. The grid is separate: setUpGrid gives each cell the same indices that getCell takes.
 */
#include "battle/hud/BoardGame.h"

#include <algorithm>
#include <string>

#include "battle/CurrentInstance.h"
#include "battle/Player.h"
#include "battle/hud/Texts.h"
#include "battle/units/CellMine.h"
#include "core/EventListenerExtensions.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
CurrentInstance<PanelNotifyTurnRollDice> banner("PanelNotifyTurnRollDice");
}  // namespace

// ---- the turn banner -------------------------------------------------------------------------------

PanelNotifyTurnRollDice* PanelNotifyTurnRollDice::instance() { return banner.get(); }

void PanelNotifyTurnRollDice::awake() {
  // The first banner to wake keeps the slot; a later one leaves it alone.
  if (!banner.get()) banner.set(*this);
}

void PanelNotifyTurnRollDice::onDestroy() {
  banner.clear(this);
}

void PanelNotifyTurnRollDice::show(const std::string& content) {
  transform().setLocalScale({0, 0, 0});
  if (engine::Text* text = textNotification.get()) text->setText(content);
  // Ends a shrink still running from an earlier show, which would otherwise pull the same scale
  // back to 0 during the pop.
  engine::tween::killTarget(&transform());
  engine::tween::scale(transform(), 1.f, TWEEN_DURATION).setEase(engine::tween::Ease::OutBack).setLink(object());
  // The wait starts together with the pop, so the banner is at full size for about 0.7 s (1 - 0.3)
  // and gone after about 1.3 s.
  hideDelayed(SHOWN_FOR);
}

void PanelNotifyTurnRollDice::hideDelayed(float time) { startRoutine(hideAfter(time)); }

engine::Routine PanelNotifyTurnRollDice::hideAfter(float time) {
  co_await engine::seconds(time);
  engine::tween::killTarget(&transform());
  engine::tween::scale(transform(), 0.f, TWEEN_DURATION).setEase(engine::tween::Ease::InBack).setLink(object());
}

void MetaNotifyTurnRollDice::start() {
  // A panel already assigned wins over the registered instance.
  if (PanelNotifyTurnRollDice* found = PanelNotifyTurnRollDice::instance(); found && !panel)
    panel = engine::Ref<PanelNotifyTurnRollDice>(*found);
}

void MetaNotifyTurnRollDice::onEnable() { startEventListener<OnPlayerRollDice>(*this); }
void MetaNotifyTurnRollDice::onDisable() { stopEventListener<OnPlayerRollDice>(*this); }

void MetaNotifyTurnRollDice::onEvent(OnPlayerRollDice e) {
  PanelNotifyTurnRollDice* shown = panel.get();
  if (!shown) return;
  // An event without a player counts as the other side's turn.
  const bool mine = e.player && e.player->isMain();
  shown->show(std::string(mine ? Texts::turnBannerYours : Texts::turnBannerOther));
}

// ---- the mine --------------------------------------------------------------------------------------

CellMine* PopupMine::getCell(int row, int col) const {
  // Negative indices must be refused before the casts below, where -1 would become a huge unsigned
  // index.
  if (row < 0 || col < 0 || row >= static_cast<int>(listRow.size())) return nullptr;
  const auto& cols = listRow[static_cast<std::size_t>(row)].listCol;
  // Checked against this row's own length, since rows may differ in size.
  if (col >= static_cast<int>(cols.size())) return nullptr;
  return cols[static_cast<std::size_t>(col)].get();
}

void PopupMine::setUpGrid() {
  // Indices start at 0. An empty slot is skipped but still uses up its column number, so the cell
  // after it keeps its true place.
  for (std::size_t r = 0; r < listRow.size(); ++r)
    for (std::size_t c = 0; c < listRow[r].listCol.size(); ++c)
      if (CellMine* cell = listRow[r].listCol[c].get()) cell->setData(static_cast<int>(r), static_cast<int>(c));
  // Five treasures are drawn, shape and place, as the board was left: none is placed.
  for (int i = 0; i < COUNT_TREASURE; ++i) {
    [[maybe_unused]] const auto shape = static_cast<TreasureShape>(engine::Random::range(0, 3));
    // The lower bound of 1 keeps the range from being empty or reversed while rowCell is 0, its
    // default.
    [[maybe_unused]] const int row = engine::Random::range(0, std::max(rowCell, 1));
    [[maybe_unused]] const int col = engine::Random::range(0, std::max(colCell, 1));
  }
}

}  // namespace game

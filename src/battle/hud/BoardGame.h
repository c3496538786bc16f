#pragma once
// The screens of the dice board game the battle carries but never plays: the turn banner and its
// driver, and the treasure mine popup's grid. Nothing raises the dice event or opens the mine.
#include <vector>

#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class CellMine;
class Player;

/// The turn banner: pops in with its text and out again a second later.
class PanelNotifyTurnRollDice : public engine::Behaviour {
 public:
  static constexpr float TWEEN_DURATION = 0.3f;
  static constexpr float SHOWN_FOR = 1;

  engine::Ref<engine::Text> textNotification;

  static PanelNotifyTurnRollDice* instance();
  /// Scale 0, the text, a 0.3 s OutBack pop to 1, then hideDelayed(1).
  void show(const std::string& content);
  /// After time seconds of engine time, a 0.3 s InBack shrink to 0.
  void hideDelayed(float time);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine hideAfter(float time);
};

/// Shows whose turn it is on the banner it finds in the scene when it starts.
class MetaNotifyTurnRollDice : public engine::Behaviour, public IEventListener<OnPlayerRollDice> {
 public:
  engine::Ref<PanelNotifyTurnRollDice> panel;

  void onEvent(OnPlayerRollDice e) override;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
};

enum class TreasureShape : std::int32_t { Square = 0, FourT = 1, FourL = 2 };

struct CellMatrixRow {
  std::vector<engine::Ref<CellMine>> listCol;
};

/// The treasure mine: a grid of cells that each learn their row and column when the popup is
/// made; five treasure shapes and places are drawn and nothing is placed.
class PopupMine : public Popup {
 public:
  static constexpr int COUNT_TREASURE = 5;

  int rowCell = 0;
  int colCell = 0;
  std::vector<CellMatrixRow> listRow;
  engine::Ref<engine::Transform> spawn;

  const Player* player() const { return player_; }
  /// The cell at row and col; none outside the grid.
  CellMine* getCell(int row, int col) const;
  /// Numbers the cells and draws the treasures (awake calls it when the popup is made).
  void setUpGrid();

 protected:
  void awake() override { setUpGrid(); }

 private:
  const Player* player_ = nullptr;
};

}  // namespace game

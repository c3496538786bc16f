/*
 * Turns the end of a battle into saved progress and a payment. init() settles the win flag, writes
 * the stage progress, copies the run's gold into runGold and fills the labels. Both buttons end in
 * leave(), directly or by way of a paid ad, and its factor is all that tells them apart.
 * buildTemplate() fills the references the other methods read, and each of those is tested before
 * use, so a missing widget costs its display but not the progress or the payment.
 */
#include "battle/hud/PopupResult.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/PlayerMain.h"
#include "battle/hud/LobbySwitch.h"
#include "ui/Widgets.h"
#include "battle/hud/Texts.h"
#include "data/BuildingProgressData.h"
#include "data/Currencies.h"
#include "data/StageProgressData.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Prefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/AdHelper.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"

namespace game {

void PopupResult::init() {
  const BattleController* battle = BattleController::instance();
  // With no controller the battle counts as lost, so nothing is reached or unlocked.
  isWin = battle && battle->gameResult == GameResult::Win;
  if (ItemNode* node = nodeWin_Defeat.get()) node->setPositive(isWin);
  const int stageId = BattleSession::stageId();
  // The reached index moves up but not back: with 20 stages and 3 reached, winning stage 5 saves
  // 5, while winning stage 2 again leaves 3.
  if (isWin) {
    // Held to the stage count: past the last stage there is nothing to reach (a developer
    // stage's large id would otherwise be saved as the frontier).
    StageProgressData::setReached(std::max(StageProgressData::reachedIndex(), std::min(stageId, StageProgressData::totalStageCount())));
    // Takes the stage after the one won: winning stage 4 passes 5.
    BuildingProgressData::setUnLockBuilding(stageId + 1);
  }
  // Runs for a loss as well, and before updateBestRecordText(), which reads the stage's record
  // back; the other order would show the record from before this battle.
  StageProgressData::setStageMaxPassedWave(stageId, battle ? battle->comingWaveIndex : 0);
  updateBestRecordText();
  const PlayerMain* main = PlayerMain::instance();
  // Read once and kept, so the amount shown here and the amount paid in leave() come from the same
  // value.
  runGold = main ? main->currencyGold : BigNumber();
  if (!std::isfinite(runGold.num)) {
    // A run whose gold overflowed pays nothing rather than saving a wallet that no longer reads.
    engine::log::warning("PopupResult: the run's gold is not a finite number; nothing of it is paid");
    runGold = BigNumber();
  }
  if (engine::Text* gold = textGold.get()) gold->setText(runGold.toString());
  engine::trace::emit(Texts::traceResultOpen, {{"win", isWin},
                                               {"stage", stageId},
                                               {"bestWave", StageProgressData::getStageMaxPassedWaveNumber(stageId)},
                                               {"gold", runGold.toString()}});
}

// Shows the best passed wave against the number of rounds in the stage's list. A stage without an
// asset shows 0 rounds.
void PopupResult::updateBestRecordText() {
  const int stageId = BattleSession::stageId();
  const std::shared_ptr<const StageAsset> stage = StageProgressData::getStageAsset(stageId);
  const int rounds = stage ? static_cast<int>(stage->listRound.size()) : 0;
  if (engine::Text* text = textBestRecord.get())
    text->setText(engine::format(Texts::resultBestRecordFormat, StageProgressData::getStageMaxPassedWaveNumber(stageId), rounds));
}

void PopupResult::onClickButtonLobby() { leave(1, "lobby"); }

// beginAction() is not taken here but in leave(), so an ad that does not pay leaves both buttons
// usable. If Lobby was pressed meanwhile, the late grant is turned away there. The ad's answer
// comes later, hence the Ref instead of a plain this.
void PopupResult::onClickButtonDoubleReward() {
  engine::Ref<PopupResult> self(*this);
  AdHelper::showRewardedVideoValidated(
      Texts::adPlacementDoubleResult,
      [self] {
        if (PopupResult* popup = self.get()) popup->onDoubleRewardGranted();
      },
      nullptr);
}

void PopupResult::onDoubleRewardGranted() { leave(2, "double"); }

// The common exit. The first call wins and later ones return before paying. With runGold at 150,
// factor 1 pays 150 and factor 2 pays 300.
void PopupResult::leave(int factor, std::string_view how) {
  if (!beginAction()) return;
  LobbySwitch::start();
  // runGold is still read after this call, so the close must not destroy the popup before it
  // returns.
  closeExit();
  const BigNumber paid = runGold * static_cast<float>(factor);
  BigCoinResource::update(paid, true);
  // Committed now, so a process ended during the fade still finds the progress and the gold.
  engine::Prefs::save();
  engine::trace::emit(Texts::traceResultLeave, {{"how", how}, {"gold", paid.toString()}});
}

// Closes without paying; the payment belongs to leave(). onClosedAction is reached when the close
// has ended and the popup still exists.
void PopupResult::closeExit() {
  engine::Ref<PopupResult> self(*this);
  Close([self] {
    if (PopupResult* popup = self.get()) popup->onExitClosed();
  });
}

void PopupResult::onExitClosed() {
  // Calling an empty std::function throws, so it is tested first.
  if (onClosedAction) onClosedAction();
}

void PopupResult::buildTemplate(PopupResult& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {900, 1000});
  // The banner: gold for a win, red for a loss; the node shows one of the two.
  engine::RectTransform& win = Widgets::panel(panel, "Win", {900, 200}, {0, 400}, Palette::victory);
  Widgets::darkLabel(win, "Label", Texts::resultWinTitle, {}, 90, {860, 180});
  // Same place and size as the win banner: the two would cover each other if both were shown.
  engine::RectTransform& defeat = Widgets::panel(panel, "Defeat", {900, 200}, {0, 400}, Palette::defeat);
  Widgets::label(defeat, "Label", Texts::resultDefeatTitle, {}, 90, {860, 180});
  // The node is a component of the Win object, added once both banners exist.
  ItemNode& node = win.object().addComponent<ItemNode>();
  node.wireDefaults();
  popup.nodeWin_Defeat = engine::Ref<ItemNode>(node);
  popup.textBestRecord = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "BestRecord", "", {0, 200}));
  // The gold paid: a dark strip with the gold icon and the amount in white.
  engine::RectTransform& reward = Widgets::panel(panel, "Reward", {560, 130}, {0, 40}, Palette::card);
  Widgets::currencyIcon(reward, Widgets::Icon::Gold, 90, {-200, 0});
  popup.textGold = engine::Ref<engine::Text>(Widgets::label(reward, "Gold", "", {50, 0}, 56, {420, 120}));
  engine::Ref<PopupResult> self(popup);
  Widgets::button(panel, Texts::resultButtonLobby, Texts::resultLobbyLabel, {-210, -340}, {340, 130}, Palette::buttonGo)
      .onClick()
      .add(self, &PopupResult::onClickButtonLobby);
  engine::Button& x2 = Widgets::button(panel, Texts::resultButtonX2, Texts::resultX2Label, {210, -340}, {340, 130}, Palette::buttonAd);
  x2.onClick().add(self, &PopupResult::onClickButtonDoubleReward);
  popup.buttonX2 = engine::Ref<engine::Button>(x2);
}

}  // namespace game

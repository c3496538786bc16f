/*
 * Plays a stage's rounds one after another from a single coroutine and mirrors them on the bar,
 * the markers and the best-wave text. The game-initialized event leads to initUi, which stores the
 * controller, lays out the markers and starts fillTheBar. That routine counts down, slides the
 * bar, asks for the round and awaits waitForRoundClear before the next countdown begins. The
 * button reaches the routine through skipRequested, while the round-start event updates marker and
 * text on its own path.
 */
#include "battle/MetaWaveProgress.h"

#include <algorithm>
#include <string>

#include "battle/BattleController.h"
#include "battle/BattlePauseWait.h"
#include "battle/BattleSession.h"
#include "battle/ItemIngameWave.h"
#include "battle/Texts.h"
#include "battle/UiBossSpawnTime.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/StageProgressData.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/TutorialStepTracker.h"
#include "ui/CanvasGlobal.h"
#include "ui/Dialog.h"
#include "ui/TzSlider.h"
#include "ui/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

constexpr float barSlideSeconds = 0.8f;
/// A stage of this many rounds fits the bar as it stands and never slides.
constexpr int unslidRoundCount = 5;
// Zero-based, so the bar stays put after the countdowns of rounds 0, 1 and 2.
constexpr int firstSlidingWave = 3;

}  // namespace

void MetaWaveProgress::onEnable() {
  startEventListener<OnGameInitializedEvent>(*this);
  startEventListener<OnNewRoundStart>(*this);
}

void MetaWaveProgress::onDisable() {
  stopEventListener<OnGameInitializedEvent>(*this);
  stopEventListener<OnNewRoundStart>(*this);
}

void MetaWaveProgress::onEvent(OnGameInitializedEvent) { initUi(); }

int MetaWaveProgress::roundCount() const {
  const BattleController* controller = controller_.get();
  return controller && controller->stageAsset ? static_cast<int>(controller->stageAsset->listRound.size()) : 0;
}

void MetaWaveProgress::initUi() {
  BattleController* controller = BattleController::instance();
  if (!controller || !controller->stageAsset) {
    engine::log::error("MetaWaveProgress: no running battle with a stage; the waves do not start");
    return;
  }
  // Stored before the rest, because roundCount and addWaveItem read the stage through controller_.
  controller_ = engine::Ref<BattleController>(*controller);
  const int rounds = roundCount();
  waveTimes.clear();
  // One entry more than there are rounds, so that wave w has its end at w + 1: three rounds give
  // 0, 20, 40, 60.
  for (int i = 0; i <= rounds; ++i) waveTimes.push_back(WAVE_SECONDS * static_cast<float>(i));
  for (int i = 0; i < rounds; ++i) addWaveItem(i);
  barWidth = static_cast<float>(rounds) * ITEM_RANGE;
  if (TzSlider* bar = progressBarWave.get())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&bar->object().transform()))
      rect->setSizeDelta({barWidth, rect->sizeDelta().y});
  startRoutine(fillTheBar());
  // Comes after the markers, since the text takes its total from listWaveItem.
  updateBestWaveText();
}

void MetaWaveProgress::addWaveItem(int waveIndex) {
  engine::Ref<ItemIngameWave> item = waveItemTemplate ? engine::instantiate(waveItemTemplate, listItemLayout.get())
                                                      : engine::Ref<ItemIngameWave>();
  if (!item) {
    engine::log::error("MetaWaveProgress: no wave marker for round " + std::to_string(waveIndex));
    return;
  }
  item->setData(waveIndex, controller_->stageAsset->listRound[static_cast<std::size_t>(waveIndex)]);
  // Marker i sits at the end of stretch i: with ten rounds the first is at 200 and the last at
  // 2000, the bar's full width.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&item->object().transform()))
    rect->setAnchoredPosition({getItemPosX(waveIndex), 0});
  else
    item->object().transform().setLocalPosition({getItemPosX(waveIndex), 0, 0});
  listWaveItem.push_back(item);
}

void MetaWaveProgress::updateBestWaveText() {
  engine::Text* text = textBestWave.get();
  if (!text) return;
  const int best = StageProgressData::getStageMaxPassedWaveNumber(BattleSession::stageId());
  text->setText(CommonUtils::FormatString(Texts::bestWaveFormat, best, static_cast<int>(listWaveItem.size())));
}

void MetaWaveProgress::setBarValue(float value) {
  if (TzSlider* bar = progressBarWave.get()) bar->setValue(value);
}

// Moves the bar one marker spacing to the left, for rounds from firstSlidingWave up to rounds - 3.
// With ten rounds that is rounds 3 to 7: five slides, 1000 units in all, which leaves the last
// 1000 of the bar's 2000 units inside the 1000-wide panel. Stages of fewer than five rounds fail
// the last test and stay still too. The link ties the tween to the bar's object.
void MetaWaveProgress::slideBar(int waveIndex, int rounds) {
  if (waveIndex < firstSlidingWave || rounds == unslidRoundCount || waveIndex >= rounds - 2) return;
  TzSlider* bar = progressBarWave.get();
  if (!bar) return;
  engine::Transform& t = bar->object().transform();
  engine::tween::localMoveX(t, t.localPosition().x - ITEM_RANGE, barSlideSeconds)
      .setEase(engine::tween::Ease::OutCubic)
      .setLink(bar->object());
}

engine::Routine MetaWaveProgress::fillTheBar() {
  const int rounds = roundCount();
  const float r = static_cast<float>(rounds);
  BattlePauseWait unpaused(controller_);
  for (int w = 0; w < rounds; ++w) {
    setBarValue(static_cast<float>(w) / r);
    // The lower limit keeps t / d below from dividing by zero if two wave times were equal.
    const float d = std::max(waveTimes[static_cast<std::size_t>(w + 1)] - waveTimes[static_cast<std::size_t>(w)], 0.001f);
    float t = 0;
    engine::trace::emit(Texts::traceWaveCountdown, {{"wave", w}, {"seconds", d}});
    // A skip that comes in the frame the countdown runs out stays set for the next countdown.
    while (t < d) {
      // Tested before the wait, so a pending skip costs no further frame. The bar jumps to the end
      // of this wave's stretch, and the break leads to the same spawn steps as a countdown that
      // ran out.
      if (skipRequested) {
        skipRequested = false;
        setBarValue(static_cast<float>(w + 1) / r);
        if (UiBossSpawnTime* c = countdown.get()) c->updateCountdown(0);
        break;
      }
      co_await engine::wait(unpaused);
      t += engine::Time::deltaTime();
      if (UiBossSpawnTime* c = countdown.get()) c->updateCountdown(d - t);
      // Turned on again here because it is hidden once a countdown ends: with ten rounds it shows
      // for waves 0 to 8.
      if (engine::SceneObject* button = buttonNextRound.get()) button->setActive(w < rounds - 1);
      const float elapsed = std::clamp(t / d, 0.f, 1.f);
      // Clamped so that a curve that overshoots cannot push the bar into a neighbouring stretch.
      // Halfway through wave 3 of ten, without a curve, the bar stands at 0.3 + 0.05 = 0.35.
      const float filled = std::clamp(fillingWaveCurve ? fillingWaveCurve(elapsed) : elapsed, 0.f, 1.f);
      setBarValue(static_cast<float>(w) / r + filled / r);
    }
    if (engine::SceneObject* button = buttonNextRound.get()) button->setActive(false);
    slideBar(w, rounds);
    BattleController* controller = controller_.get();
    // Read anew after the waits above, during which the battle may have gone away; without a
    // controller the routine ends here.
    if (!controller) co_return;
    controller->spawnNextEnemyRound();
    co_await waitForRoundClear(w);
    while (controller_ && controller_->hasEnemy()) co_await engine::nextFrame();
  }
}

// Waits frame by frame until the enemies are gone, then records the round counted from one:
// clearing index 0 stores 1. The write is skipped when the record is already that high.
engine::Routine MetaWaveProgress::waitForRoundClear(int waveIndex) {
  while (controller_ && controller_->hasEnemy()) co_await engine::nextFrame();
  const int stageId = BattleSession::stageId();
  if (StageProgressData::getStageMaxPassedWaveNumber(stageId) < waveIndex + 1)
    StageProgressData::setStageMaxPassedWave(stageId, waveIndex + 1);
  engine::trace::emit(Texts::traceRoundClear,
                      {{"wave", waveIndex}, {"bestWave", StageProgressData::getStageMaxPassedWaveNumber(stageId)}});
  updateBestWaveText();
}

void MetaWaveProgress::onEvent(OnNewRoundStart) {
  const BattleController* controller = controller_.get();
  if (!controller) return;
  // Published before the count is raised: comingWaveIndex is the round that has just started.
  const int index = controller->comingWaveIndex;
  if (index >= 0 && index < static_cast<int>(listWaveItem.size()))
    if (ItemIngameWave* item = listWaveItem[static_cast<std::size_t>(index)].get())
      if (engine::SceneObject* marker = item->markerSpawned.get()) marker->setActive(true);
  StageProgressData::setStageMaxPassedWave(BattleSession::stageId(), index);
  updateBestWaveText();
}

void MetaWaveProgress::onClickButtonNextRound() {
  skipRequested = true;
  if (TutorialStepTracker::isDone(TutorialStep::NextRound)) return;
  // Saved at once: a second tap before the dialog's turn queues no second dialog.
  TutorialStepTracker::setDone(TutorialStep::NextRound);
  const BattleController* controller = controller_.get();
  // Taken at the tap and captured by value, because the queue runs the function later, when the
  // count may have moved on. Between rounds the index equals the number of rounds already spawned.
  const int spawned = controller ? controller->comingWaveIndex : 0;
  MetaPopupQueueIngame::instance()->enqueue(
      [spawned]() -> engine::Ref<Popup> {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!canvas) return {};
        canvas->showDialogOneButton(Texts::nextRoundDialogTitle,
                                    CommonUtils::FormatString(Texts::nextRoundDialogMessage, spawned, spawned + 1),
                                    Texts::nextRoundDialogButton);
        // The dialog just shown is looked up in the canvas cache so that the queue gets its Dialog
        // as the popup; an empty reference goes back if it is not found.
        const auto& cache = canvas->GOCache();
        const auto it = cache.find(Texts::dialogOneButtonId);
        engine::SceneObject* dialog = it != cache.end() ? it->second.get() : nullptr;
        Dialog* popup = dialog ? dialog->getComponent<Dialog>() : nullptr;
        return popup ? engine::Ref<Popup>(*popup) : engine::Ref<Popup>();
      },
      true);
}

MetaWaveProgress& MetaWaveProgress::build(engine::Transform& parent) {
  namespace ui = engine::ui;
  engine::RectTransform& root = ui::panel(parent, "WaveProgress", {0, 0, 0, 0.35f}, {1000, 300});
  MetaWaveProgress& progress = root.object().addComponent<MetaWaveProgress>();

  // The bar grows to the right from the panel's left edge; the markers ride on it.
  engine::Image& barBack = ui::image(root, "Bar", Palette::track, {0, 24});
  auto& barRect = static_cast<engine::RectTransform&>(barBack.object().transform());
  barRect.setAnchors({0, 0.6f}, {0, 0.6f});
  barRect.setPivot({0, 0.5f});
  barRect.setAnchoredPosition({0, 0});
  engine::Image& fill = ui::image(barRect, "Fill", Palette::button, {0, 0});
  auto& fillRect = static_cast<engine::RectTransform&>(fill.object().transform());
  fillRect.stretch();
  TzSlider& slider = barBack.object().addComponent<TzSlider>();
  slider.setFillRect(&fillRect);
  // Display only: the value comes from setBarValue, not from dragging.
  slider.setInteractable(false);
  progress.progressBarWave = engine::Ref<TzSlider>(slider);

  engine::RectTransform& markers = ui::fill(barRect, "Markers");
  // Coinciding anchors and zero size make this parent a single point at the bar's left end, from
  // which the offsets of getItemPosX are measured.
  markers.setAnchors({0, 0.5f}, {0, 0.5f});
  markers.setSizeDelta({0, 0});
  markers.setAnchoredPosition({0, 0});
  progress.listItemLayout = engine::Ref<engine::RectTransform>(markers);
  progress.waveItemTemplate = engine::Resources::loadTemplate<ItemIngameWave>(Texts::waveItemTemplatePath);

  // The bar is drawn small on the battle screen: these sizes stay legible at its scale.
  engine::Text& best = Widgets::label(root, "BestWave", "", {-180, -90}, 52, {600, 70});
  best.setAlignment(engine::TextAnchor::MiddleLeft);
  progress.textBestWave = engine::Ref<engine::Text>(best);

  progress.countdown = engine::Ref<UiBossSpawnTime>(UiBossSpawnTime::build(root));

  engine::Button& next = Widgets::button(root, "NextRound", Texts::nextRoundButton, {320, -90}, {320, 200}, Palette::buttonGo, 56);
  // The handler holds a reference it can test, so a click after the component is gone does
  // nothing.
  engine::Ref<MetaWaveProgress> self(progress);
  next.onClick().add([self] {
    if (MetaWaveProgress* p = self.get()) p->onClickButtonNextRound();
  });
  next.object().setActive(false);
  progress.buttonNextRound = engine::Ref<engine::SceneObject>(next.object());
  return progress;
}

}  // namespace game

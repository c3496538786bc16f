/*
 * Runs the battle's small widgets: floating effects, health and progress bars, the bonus history
 * panel and the kill-progress bar. Several of them put themselves in a file-level holder in awake
 * and take themselves out in onDestroy, which is how instance() finds them. Those that react to
 * the battle subscribe in onEnable and unsubscribe in onDisable, so both halves must be kept in
 * step when an event is added. Tweens are linked to the object they animate, and callbacks that
 * may outlast it go through a Ref.
 */
#include "battle/hud/BattleWidgets.h"

#include <algorithm>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/CurrentInstance.h"
#include "battle/hud/Texts.h"
#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/config/FateAsset.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"

namespace game {

namespace {

CurrentInstance<MetaShield> shield("MetaShield");
CurrentInstance<UiGameButton> gameButton("UiGameButton");
CurrentInstance<FloatDamageHp> damageHp("FloatDamageHp");
CurrentInstance<MetaWaveBonus> waveBonus("MetaWaveBonus");
CurrentInstance<MetaTrainingUpgrade> trainingUpgrade("MetaTrainingUpgrade");
CurrentInstance<MetaFate> fate("MetaFate");

// The value is passed on as it is, without dividing by 100 or clamping, so callers must give it in
// the slider's own range. A missing slider is ignored.
void setBar(const engine::Ref<engine::Slider>& bar, float value) {
  if (engine::Slider* s = bar.get()) s->setValue(value);
}

/// A duration divided by the battle's game speed, as the panels are timed (infinite at speed 0).
float bySpeed(float duration) { return duration / BattleSession::timeScale(); }

}  // namespace

// ---- FloatVfx ---------------------------------------------------------------------------------------

void FloatVfx::show(engine::Vector3 position) {
  // Each effect is shifted at random on x and y so that several shown at one spot do not cover
  // each other; z is kept. With a MAX_OFFSET.x of 0.5, an x of 3 lands between 2.5 and 3.5.
  const engine::Vector3 start{position.x + engine::Random::range(-MAX_OFFSET.x, MAX_OFFSET.x),
                              position.y + engine::Random::range(-MAX_OFFSET.y, MAX_OFFSET.y), position.z};
  // The position is set before the object is activated, so a reused effect does not show up at its
  // last place.
  transform().setPosition(start);
  object().setActive(true);
  engine::Ref<engine::SceneObject> self(object());
  // The move is relative, so rangeY is a distance and not a height: from y = 2 with a rangeY of 1
  // it ends at 3.
  engine::tween::moveY(transform(), rangeY, DURATION)
      .setRelative()
      .setEase(engine::tween::Ease::Linear)
      .setLink(object())
      .onComplete([self] {
        // The object is switched off and not destroyed, so show can be called on it again.
        if (engine::SceneObject* o = self.get()) o->setActive(false);
      });
}

// ---- Small widgets ----------------------------------------------------------------------------------

MetaShield* MetaShield::instance() { return shield.get(); }
void MetaShield::awake() { shield.set(*this); }
void MetaShield::onDestroy() { shield.clear(this); }
void MetaShield::setAcativeShield(int value) {
  if (engine::SceneObject* counter = shieldCounter.get()) counter->setActive(value < 0);
}
void MetaShield::SetTextShield(const std::string& text) {
  if (engine::Text* t = textShield.get()) t->setText(text);
}

void UiEnemyHp::setHpPercent(float percent) { setBar(progressBar, percent); }
void UiHeroCookingProgressBar::setCookingPercent(float percent) { setBar(progressBar, percent); }

void UiStageWave::onEnable() {
  startEventListener<OnGameInitializedEvent>(*this);
  startEventListener<OnNewRoundStart>(*this);
}
void UiStageWave::onDisable() {
  stopEventListener<OnGameInitializedEvent>(*this);
  stopEventListener<OnNewRoundStart>(*this);
}

UiGameButton* UiGameButton::instance() { return gameButton.get(); }
void UiGameButton::awake() { gameButton.set(*this); }
void UiGameButton::onDestroy() { gameButton.clear(this); }

// The handle is kept because onDisable needs it to unregister; each enabling stores a new one.
void UiBossHp::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&UiBossHp::tickFrame>(*this); }
void UiBossHp::onDisable() { BattleSession::unregisterFrameCallback(frameCallback_); }
// Puts the bar back to full, which is 1 on this slider, together with the matching text.
void UiBossHp::initUi() {
  setBar(sliderHp, 1);
  if (engine::Text* t = textHpLeft.get()) t->setText(std::string(Texts::bossHpFull));
}
void UiBossHp::setTimeLeft(std::int64_t seconds) {
  if (engine::Text* t = textTimeLeft.get()) t->setText(CommonUtils::formatTimerMins(seconds, Texts::bossTimeLeftFormat));
}

FloatDamageHp* FloatDamageHp::instance() { return damageHp.get(); }
void FloatDamageHp::awake() { damageHp.set(*this); }
void FloatDamageHp::onDestroy() { damageHp.clear(this); }

void VFXHelper::setStartColor(engine::ParticleSystem& fx, engine::Color color) { fx.settings().color = color; }

// ---- Wave bonus history -----------------------------------------------------------------------------

MetaWaveBonus* MetaWaveBonus::instance() { return waveBonus.get(); }
void MetaWaveBonus::awake() { waveBonus.set(*this); }
void MetaWaveBonus::onDestroy() { waveBonus.clear(this); }
void MetaWaveBonus::onEnable() {
  startEventListener<OnNewRoundStart>(*this);
  startEventListener<OnBonusAssetAddedEvent>(*this);
}
void MetaWaveBonus::onDisable() {
  stopEventListener<OnNewRoundStart>(*this);
  stopEventListener<OnBonusAssetAddedEvent>(*this);
}

void MetaWaveBonus::onEvent(OnBonusAssetAddedEvent e) {
  // Without a template no row can be made, and the marker for an empty history stays as it is.
  if (!itemHistoryTemplate) return;
  if (engine::Ref<ILvWaveBonusHistory> row = engine::instantiate(itemHistoryTemplate, layoutItemHistory.get())) row->setData(e.asset);
  // Done for every bonus, though only the first one changes anything.
  if (engine::SceneObject* marker = markerNoHistory.get()) marker->setActive(false);
}

void MetaWaveBonus::onClickButtonWaveBonus() {
  engine::CanvasGroup* panel = panelHistory.get();
  if (!panel) return;
  panel->object().setActive(true);
  // The scale is reset so that the panel grows from small each time, and OutBack carries it a
  // little past 1 before it settles. The alpha is not reset: the fade starts from its present
  // value, which is 0 after a finished hidePanelHistory.
  panel->transform().setLocalScale({PANEL_SMALL_SCALE, PANEL_SMALL_SCALE, PANEL_SMALL_SCALE});
  const float duration = bySpeed(PANEL_DURATION);
  engine::tween::scale(panel->transform(), 1.f, duration).setEase(engine::tween::Ease::OutBack).setLink(panel->object());
  engine::tween::fade(*panel, 1.f, duration).setEase(engine::tween::Ease::Linear).setLink(panel->object());
  // The routine is started after the panel has been activated, since the layout is to be rebuilt
  // on a visible panel.
  startRoutine(rebuildNextFrame());
}

engine::Routine MetaWaveBonus::rebuildNextFrame() {
  // The frame's wait lets the activation take effect before the rows, which may have been added
  // while the panel was hidden, are laid out. The layout is fetched only after the wait because it
  // may have gone in the meantime.
  co_await engine::nextFrame();
  if (engine::Transform* layout = layoutItemHistory.get())
    if (engine::RectTransform* rect = engine::rectOf(*layout)) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

void MetaWaveBonus::hidePanelHistory() {
  engine::CanvasGroup* panel = panelHistory.get();
  if (!panel) return;
  const float duration = bySpeed(PANEL_DURATION);
  // The panel is deactivated only when the fade ends; doing it at once would cut the animation
  // off. Scale and fade share one duration, so the panel is both small and transparent by then.
  engine::Ref<engine::SceneObject> target(panel->object());
  engine::tween::scale(panel->transform(), PANEL_SMALL_SCALE, duration).setEase(engine::tween::Ease::InBack).setLink(panel->object());
  engine::tween::fade(*panel, 0.f, duration)
      .setEase(engine::tween::Ease::Linear)
      .setLink(panel->object())
      .onComplete([target] {
        if (engine::SceneObject* o = target.get()) o->setActive(false);
      });
}

// ---- Kill-progress bar ------------------------------------------------------------------------------

MetaTrainingUpgrade* MetaTrainingUpgrade::instance() { return trainingUpgrade.get(); }
void MetaTrainingUpgrade::awake() { trainingUpgrade.set(*this); }
void MetaTrainingUpgrade::onDestroy() { trainingUpgrade.clear(this); }
void MetaTrainingUpgrade::onEnable() { startEventListener<OnMainPlayerKilledEnemy>(*this); }
void MetaTrainingUpgrade::onDisable() { stopEventListener<OnMainPlayerKilledEnemy>(*this); }

void MetaTrainingUpgrade::onEvent(OnMainPlayerKilledEnemy) {
  ++killCount;
  // The bar's goal is the share of kills made: 3 of 12 gives 0.25. When no kills are needed the
  // bar goes to full, which also avoids a division by zero.
  const float target = killsNeeded > 0 ? static_cast<float>(killCount) / static_cast<float>(killsNeeded) : 1.f;
  engine::Ref<engine::Slider> bar = progressBarLevel;
  // Kills can come faster than the bar fills, so each fill is queued with its own target: the
  // third and fourth of 12 kills fill to 0.25 and then to 0.33. The runner learns that a fill is
  // over through onComplete, so it must be called on every path, including the one with no slider.
  queue_.enqueue(std::make_shared<AsyncRunner>([bar, target](std::function<void()> onComplete) {
    engine::Slider* slider = bar.get();
    if (!slider) {
      if (onComplete) onComplete();
      return;
    }
    engine::Slider* s = slider;
    // With a speed-based tween FILL_SPEED is slider units per second, not a duration: at 0.5,
    // going from 0.25 to 0.5 takes half a second. The raw pointer relies on the link, which ends
    // the tween with the slider's object. The end is reported from onKill because that also fires
    // when the link cuts the tween short.
    engine::tween::to([s] { return s->value(); }, [s](float v) { s->setValue(v); }, target, FILL_SPEED)
        .setSpeedBased()
        .setEase(engine::tween::Ease::Linear)
        .setLink(slider->object())
        .onKill(std::move(onComplete));
  }));
}

// ---- Upgraded skills and fate cards -----------------------------------------------------------------

void UiListUpgradedSkill::addNewSkillPreview(const WaveBonusAsset* upgradeAsset) {
  if (!previewTemplate) return;
  engine::Ref<ILvUpgradedSkillPreview> preview = engine::instantiate(previewTemplate, layout.get());
  if (ILvUpgradedSkillPreview* p = preview.get()) {
    // The asset's address is the key by which updateCount finds this preview again; it is compared
    // and not dereferenced here.
    p->asset = upgradeAsset;
    previews.push_back(preview);
  }
}

void UiListUpgradedSkill::updateCount(const WaveBonusAsset* upgradeAsset, int value) {
  // The search does not stop at the first match, so if an asset was added twice both previews get
  // the new count. Previews that no longer exist are passed over, and an asset without a preview
  // changes nothing.
  for (const engine::Ref<ILvUpgradedSkillPreview>& preview : previews) {
    ILvUpgradedSkillPreview* p = preview.get();
    if (!p || p->asset != upgradeAsset) continue;
    if (engine::Text* t = p->textCount.get()) t->setText(engine::format(Texts::upgradedSkillCountFormat, value));
  }
}

MetaFate* MetaFate::instance() { return fate.get(); }
void MetaFate::awake() { fate.set(*this); }
void MetaFate::onDestroy() { fate.clear(this); }
void MetaFate::onEnable() { startEventListener<OnIngameFateCardUpdatedEvent>(*this); }
void MetaFate::onDisable() { stopEventListener<OnIngameFateCardUpdatedEvent>(*this); }

void ILvFate::setData(const FateAsset& fateAsset) {
  if (engine::Image* i = icon.get()) i->setSprite(fateAsset.icon.load());
}

}  // namespace game

/*
 * Drives a group of battle popups and small widgets: boss cards, offers that are paid for by ad or
 * diamonds, confirmations and timed screens. Their visible parts are held as Refs that may be
 * empty, so each is fetched and tested before use and a missing part is skipped. The data and
 * callbacks come in through setters, and the click handlers later run those callbacks if they are
 * set. Handlers that pay out or confirm go through beginAction, directly or inside the rewarded-ad
 * helper, so that one opening acts once. Popups that close by themselves do it from a routine
 * begun in start.
 */
#include "battle/hud/BattleSparePopups.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/EffectStat.h"
#include "battle/hud/PopupLayout.h"
#include "battle/hud/Texts.h"
#include "battle/units/Enemy.h"
#include "core/EventBus.h"
#include "data/BonusCardHelper.h"
#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/config/BonusCardAsset.h"
#include "data/config/EnemyAsset.h"
#include "data/config/EnemySkillAsset.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/ColorWheelTween.h"
#include "ui/PopupTemplate.h"

namespace game {

namespace tw = engine::tween;

// ---- PopupBossAppear -------------------------------------------------------------------------------

void PopupBossAppear::setData(const std::string& title) {
  if (engine::Text* text = textTitle.get()) text->setText(title);
}

// The pause event is heard only between onEnable and onDisable, so a pause raised while the banner
// is disabled does not reach its tweens.
void PopupBossAppear::onEnable() {
  EventBus::addListener<OnGameplayPauseEvent>(*this);
}

void PopupBossAppear::onDisable() {
  EventBus::removeListener<OnGameplayPauseEvent>(*this);
}

void PopupBossAppear::onEvent(OnGameplayPauseEvent e) {
  // Tweens that no longer exist are skipped; the others stop on a pause and carry on with play
  // when it ends.
  for (const engine::Ref<engine::tween::TweenAnimation>& tween : listTween)
    if (engine::tween::TweenAnimation* t = tween.get()) e.isPause ? t->pause() : t->play();
}

// ---- PopupBossInfoIngame ---------------------------------------------------------------------------

void PopupBossInfoIngame::setData(engine::Ref<Enemy> boss) {
  enemy = std::move(boss);
  initUi();
}

void PopupBossInfoIngame::initUi() {
  const Enemy* boss = enemy.get();
  const EnemyAsset* asset = boss ? boss->enemyAsset.get() : nullptr;
  // A boss that is gone, or one without an asset, leaves the card's picture, texts and selection
  // as they were.
  if (!asset) return;
  if (engine::Image* image = preview.get()) image->setSprite(asset->preview.load());
  if (engine::Text* text = bossName.get()) text->setText(asset->displayName);
  if (engine::Text* text = level.get()) text->setText(std::to_string(boss->level()));
  // The first skill is selected at once so that the detail texts have something to show; with an
  // empty list they are left alone.
  if (!listSkillItem.empty() && listSkillItem.front()) onClickILvEnemySkill(*listSkillItem.front());
}

void PopupBossInfoIngame::onClickILvEnemySkill(ILvEnemySkill& ilv) {
  // The old marker goes off before the new one goes on. When the selected item is clicked again
  // both are the same object, and the reverse order would leave it unmarked.
  if (ILvEnemySkill* previous = selected.get()) previous->activeMarkerSelected(false);
  selected = engine::Ref<ILvEnemySkill>(ilv);
  ilv.activeMarkerSelected(true);
  if (!ilv.skill) return;
  if (engine::Text* text = skillName.get()) text->setText(ilv.skill->skillNameDisplay);
  if (engine::Text* text = skillCooldown.get()) text->setText(NumberFormatter::formatNumber(ilv.skill->effectStat.cooldown));
  if (engine::Text* text = skillPeriod.get()) text->setText(NumberFormatter::formatNumber(ilv.skill->effectStat.duration));
  if (engine::Text* text = description.get()) text->setText(ilv.skill->valueFormation.getFormattedContent());
}

void ILvEnemySkill::setData(std::shared_ptr<const EnemySkillAsset> skillAsset) {
  skill = std::move(skillAsset);
  // The skill is stored even when there is no icon to draw it on, because the popup reads it from
  // here on a click. A null skill keeps the present sprite.
  if (engine::Image* image = icon.get(); image && skill) image->setSprite(skill->icon.load());
}

void ILvEnemySkill::activeMarkerSelected(bool isActive) {
  if (engine::SceneObject* marker = markerSelected.get()) marker->setActive(isActive);
}

void ILvEnemySkill::onClick() {
  // The item finds its popup through the singleton and needs no link of its own; with no popup
  // present the click does nothing.
  if (engine::Ref<PopupBossInfoIngame> popup = PopupBossInfoIngame::instance()) popup->onClickILvEnemySkill(*this);
}

// ---- PopupGzBossBonus ------------------------------------------------------------------------------

void PopupGzBossBonus::start() {
  // Divided as the game has it: at factor 0 every length is infinite and the close never comes.
  const float d = 2.f / BattleSession::timeScale();
  // The callbacks below run later, when the popup may be gone, so they hold a Ref and test it each
  // time. At a time scale of 2, d is 1 and the lengths are 0.3 for the colours, 0.2 for the fade
  // and 0.5 for the wait; at 4, d is 0.5 and each is halved.
  const engine::Ref<PopupGzBossBonus> self(*this);
  ColorWheelTween::tweenColorWheel(
      1, 0.15f * d,  // one turn takes twice its step: 0.3 x d in all
      [self](engine::Color c) {
        if (PopupGzBossBonus* p = self.get())
          if (engine::Image* bg = p->coloringBg.get()) bg->setColor(c);
      },
      [self, d] {
        PopupGzBossBonus* p = self.get();
        if (!p) return;
        engine::Image* bg = p->coloringBg.get();
        // Without a background there is nothing to fade, so the closing wait starts here directly;
        // otherwise the popup would stay open.
        if (!bg) {
          p->startRoutine(p->closeLater(0.5f * d));
          return;
        }
        // The wait is started from the end of the fade, so the popup does not close while the
        // image is still visible.
        tw::fade(*bg, 0.f, 0.2f * d).setLink(p->object()).onComplete([self, d] {
          if (PopupGzBossBonus* later = self.get()) later->startRoutine(later->closeLater(0.5f * d));
        });
      });
}

engine::Routine PopupGzBossBonus::closeLater(float seconds) {
  co_await engine::seconds(seconds);
  Close();
}

// ---- Cards -------------------------------------------------------------------------------------------

void IlvBonusCard::setData(std::shared_ptr<const BonusCardAsset> asset) {
  bonusCardAsset = std::move(asset);
  // A null asset is remembered, but the card keeps showing its previous icon and texts.
  if (!bonusCardAsset) return;
  if (engine::Image* image = icon.get()) image->setSprite(bonusCardAsset->cardIcon.load());
  if (engine::Text* text = textName.get()) text->setText(bonusCardAsset->cardName);
  if (engine::Text* text = textDescription.get()) text->setText(BonusCardHelper::getDescription(*bonusCardAsset));
}

// ---- Offers ------------------------------------------------------------------------------------------

void PopupGameSpeedBoost::start() {
  // The label's own text is the pattern and is overwritten by the result, so the minutes can be
  // filled in only once for each label.
  if (engine::Text* text = textGuide.get()) text->setText(engine::format(text->text(), Texts::gameSpeedBoostMinutes));
}

void PopupGameSpeedBoost::onClickButtonWatch() {
  PopupLayout::onceAfterRewardedAd<PopupGameSpeedBoost>(*this, Texts::adGameSpeedBoost, [](PopupGameSpeedBoost& p) {
    // The callback runs while this popup is still open, and the close is asked for afterwards.
    if (p.onWatchAdCallback) p.onWatchAdCallback();
    p.Close();
  });
}

void PopupGetIngameBlock::onClickButtonWatchAd() {
  PopupLayout::onceAfterRewardedAd<PopupGetIngameBlock>(*this, Texts::adIngameBlock, [](PopupGetIngameBlock& p) {
    // Here the close is asked for first and the callback follows, the same order as after a
    // payment in diamonds.
    p.Close();
    if (p.onRequestSuccess) p.onRequestSuccess();
  });
}

void PopupGetIngameBlock::onClickButtonDiamond() {
  // A failed payment leaves before beginAction, so it does not use up this opening's action: the
  // popup stays and the button can be pressed again after the diamond offer.
  if (!DiamondResource::tryToConsume(Texts::ingameBlockDiamondPrice)) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetDiamond();
    return;
  }
  if (!beginAction()) return;
  Close();
  if (onRequestSuccess) onRequestSuccess();
}

void PopupAskMoreRoulette::setCallBack(std::function<void()> onAds, std::function<void()> onDecline) {
  ads = std::move(onAds);
  decline = std::move(onDecline);
}

void PopupAskMoreRoulette::onClickSpinAD() {
  // Both buttons share the one action of the opening, so whichever is pressed first wins and the
  // other then does nothing. No ad is shown here; that is left to the ads callback.
  if (!beginAction()) return;
  if (ads) ads();
  Close();
}

void PopupAskMoreRoulette::onClickDecline() {
  if (!beginAction()) return;
  if (decline) decline();
  Close();
}

void PopupLoadBattle::start() { startRoutine(closeLater()); }

engine::Routine PopupLoadBattle::closeLater() {
  co_await engine::seconds(1);
  // The callback is stored in the popup, so it is reached through a Ref: if the popup no longer
  // exists when the close ends, nothing is run.
  Close([self = engine::Ref<PopupLoadBattle>(*this)] {
    if (PopupLoadBattle* popup = self.get(); popup && popup->callback) popup->callback();
  });
}

// The price is only displayed, not kept, so onConfirm has to know for itself what to sell and for
// how much.
void PopupConfirmSellSpell::setData(int price, std::function<void()> onConfirm) {
  if (engine::Text* text = textPrice.get())
    text->setText(NumberFormatter::formatNumber(price, Texts::sellSpellPrefix, Texts::sellSpellSuffix));
  confirmCallback = std::move(onConfirm);
}

void PopupConfirmSellSpell::onClickButtonConfirm() {
  if (!beginAction()) return;
  Close();
  if (confirmCallback) confirmCallback();
}

// ---- PanelCountExtendedTime --------------------------------------------------------------------------

void PanelCountExtendedTime::awake() {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0);
}

void PanelCountExtendedTime::show() {
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    // A fade still running from hide is dropped first, or the two would both write the alpha.
    tw::killTarget(group);
    tw::fade(*group, 1.f, 0.1f).setLink(object());
  }
}

// Only the alpha changes: the object stays active, so setTime keeps working while the panel is
// hidden and show needs no activation.
void PanelCountExtendedTime::hide() {
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    tw::killTarget(group);
    tw::fade(*group, 0.f, 0.1f).setLink(object());
  }
}

// Seconds are rounded up: 2.1 is shown as 3 and 0.2 as 1, so 0 does not appear while time remains.
void PanelCountExtendedTime::setTime(float time) {
  if (engine::Text* text = textTimeLeft.get())
    text->setText(engine::format(Texts::extendedTimeFormat, static_cast<long long>(std::ceil(time))));
}

// ---- Templates ---------------------------------------------------------------------------------------

void registerBattleSparePopups() {
  PopupTemplate::registerPopup<PopupBossAppear>(Texts::bossAppearId);
  PopupTemplate::registerPopup<PopupBossInfoIngame>(Texts::bossInfoIngameId);
  // The one popup here with a builder: it creates the image that start recolours and fades. The
  // others are registered by id alone, so this function gives them no parts.
  PopupTemplate::registerPopup<PopupGzBossBonus>(Texts::gzBossBonusId, [](PopupGzBossBonus& popup) {
    popup.coloringBg = engine::Ref<engine::Image>(engine::ui::image(popup.transform(), "ColoringBg", engine::Color::white(), {1080, 1920}));
  });
  PopupTemplate::registerPopup<PopupBonusReward>(Texts::bonusRewardId);
  PopupTemplate::registerPopup<PopupGameSpeedBoost>(Texts::gameSpeedBoostId);
  PopupTemplate::registerPopup<PopupGetIngameBlock>(Texts::getIngameBlockId);
  PopupTemplate::registerPopup<PopupAskMoreRoulette>(Texts::askMoreRouletteId);
  PopupTemplate::registerPopup<PopupLoadBattle>(Texts::loadBattleId);
  PopupTemplate::registerPopup<PopupLoadRound>(Texts::loadRoundId);
  PopupTemplate::registerPopup<PopupConfirmSellSpell>(Texts::confirmSellSpellId);
}

}  // namespace game

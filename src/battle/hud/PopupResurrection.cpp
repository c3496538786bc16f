/*
 * Runs the two offers made when the hero or the home falls, and a list item for reviving a
 * mercenary. Both popups are built by buildOffer() and share askRevive() and giveUp(), so they
 * differ in their picture, their ad placement and what a granted revive calls. setData() fills the
 * picture and traces the offer. From there a paid ad leads to the granted handler and a refusal to
 * endGame(), and beginAction() lets just one of these two ends happen.
 */
#include "battle/hud/PopupResurrection.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "ui/Widgets.h"
#include "battle/hud/Texts.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/HeroStatus.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "data/HeroProgressData.h"
#include "data/config/BuildingAsset.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/AdHelper.h"
#include "ui/Palette.h"

namespace game {

namespace {

void traceOffer(std::string_view who, bool reviveShown) {
  engine::trace::emit(Texts::traceReviveOffer, {{"who", who}, {"revive", reviveShown}});
}

void traceChoice(std::string_view who, std::string_view choice) {
  engine::trace::emit(Texts::traceReviveChoice, {{"who", who}, {"choice", choice}});
}

/// The close, then the battle lost, once per showing.
void giveUp(Popup& popup, std::string_view who) {
  if (!popup.beginAction()) return;
  traceChoice(who, "giveUp");
  // The lambda captures nothing and looks the controller up when the close has ended, so it does
  // not depend on the popup still being there.
  popup.Close([] {
    if (BattleController* controller = BattleController::instance()) controller->endGame(GameResult::Lose);
  });
}

/// Asks for the rewarded ad of placement; when it pays and the popup is still there, granted runs.
template <class P>
void askRevive(P& popup, std::string_view placement, void (P::*granted)()) {
  // beginAction() is left to the granted handler. The offer stays open while the ad is pending,
  // and giving up in that time makes the later grant do nothing.
  engine::Ref<P> self(popup);
  AdHelper::showRewardedVideoValidated(
      placement,
      [self, granted] {
        // Calls the member function through its pointer; this is how one helper serves both popups
        // with their private handlers.
        if (P* p = self.get()) (p->*granted)();
      },
      nullptr);
}

/// The offer's panel: title, picture area and the two buttons; returns the revive button.
template <class P>
engine::Button& buildOffer(P& popup, std::string_view title, engine::RectTransform*& pictureArea) {
  // P must offer onClickResurrection and onClickGiveUp. pictureArea is an output: it is set before
  // the return, so callers may pass a null pointer and dereference it afterwards.
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), title, {900, 1000});
  pictureArea = &Widgets::panel(panel, "Picture", {400, 400}, {0, 80}, Palette::card);
  engine::Ref<P> self(popup);
  engine::Button& revive =
      Widgets::button(panel, Texts::resurrectionButtonRevive, Texts::resurrectionReviveLabel, {-210, -340}, {340, 130}, Palette::buttonAd);
  revive.onClick().add(self, &P::onClickResurrection);
  Widgets::button(panel, Texts::resurrectionButtonGiveUp, Texts::resurrectionGiveUpLabel, {210, -340}, {340, 130}, Palette::buttonBack)
      .onClick()
      .add(self, &P::onClickGiveUp);
  return revive;
}

}  // namespace

// ---- the hero ------------------------------------------------------------------------------------

void PopupResurrectionHero::setData(const AssetRef<HeroAsset>& heroAsset) {
  const PlayerMain* main = PlayerMain::instance();
  // With reviveCount at 0 the button shows; at 1 or more, or without a player, giving up is the
  // one choice left.
  const bool reviveShown = main && main->reviveCount == 0;
  if (engine::SceneObject* button = butttonRevive.get()) button->setActive(reviveShown);
  traceOffer("hero", reviveShown);
  // The old model goes first, so a second call does not stack two models. Clearing model_ at once
  // keeps the early return below from leaving a reference to the destroyed one.
  if (engine::SceneObject* old = model_.get()) engine::destroy(*old);
  model_ = {};
  // The button state and the trace are already settled here, so the offer still works without a
  // picture.
  if (!heroAsset) {
    engine::log::warning("PopupResurrectionHero: no hero asset; the popup shows no model");
    return;
  }
  // The hero's id is the last part of the resource path, so each hero needs a model stored under
  // its own number.
  engine::Asset<engine::Template> tpl =
      ResourceLoader::load({Texts::heroPopupModelFolder, Texts::heroPopupModelKind, std::to_string(heroAsset->id())});
  if (tpl) model_ = engine::instantiate(tpl, heroContainer.get());
}

void PopupResurrectionHero::onClickResurrection() { askRevive(*this, Texts::adPlacementReviveHero, &PopupResurrectionHero::onReviveGranted); }

// The grant of a paid ad. beginAction() comes first, so a hero whose battle was already given up
// is not revived.
void PopupResurrectionHero::onReviveGranted() {
  if (!beginAction()) return;
  traceChoice("hero", "accept");
  if (PlayerMain* main = PlayerMain::instance()) main->reviveHero();
  Close();
}

void PopupResurrectionHero::onClickGiveUp() { giveUp(*this, "hero"); }

void PopupResurrectionHero::buildTemplate(PopupResurrectionHero& popup) {
  engine::RectTransform* picture = nullptr;
  engine::Button& revive = buildOffer(popup, Texts::resurrectionHeroTitle, picture);
  popup.heroContainer = engine::Ref<engine::Transform>(*picture);
  // Keeps the button's object, not the button, because setData() switches the whole object on or
  // off.
  popup.butttonRevive = engine::Ref<engine::SceneObject>(revive.object());
}

// ---- the home ------------------------------------------------------------------------------------

void PopupResurrectionHome::setData(const AssetRef<BuildingAsset>& buildingAsset) {
  // Traced before the checks below, so the offer is recorded even when no icon can be shown.
  traceOffer("home", true);
  engine::Image* image = homeResurrection.get();
  if (!image) return;
  if (!buildingAsset) {
    engine::log::warning("PopupResurrectionHome: no home asset; the popup shows no icon");
    return;
  }
  // The picture depends on the grade saved for the home as well as on the asset.
  const SpriteRef icon =
      BuildingProgressData::getImageIcon(buildingAsset.get(), BuildingProgressData::getBuildingGrade(BuildingType::Home));
  image->setSprite(icon.load());
}

void PopupResurrectionHome::onClickResurrection() {
  askRevive(*this, Texts::adPlacementReviveHome, &PopupResurrectionHome::onHomeReviveGranted);
}

void PopupResurrectionHome::onHomeReviveGranted() {
  if (!beginAction()) return;
  traceChoice("home", "accept");
  if (BuildingHome* home = BuildingHome::instance()) home->resurrectionHome();
  Close();
}

void PopupResurrectionHome::onClickGiveUp() { giveUp(*this, "home"); }

void PopupResurrectionHome::buildTemplate(PopupResurrectionHome& popup) {
  engine::RectTransform* picture = nullptr;
  // The returned revive button is not kept, since nothing hides it for the home.
  buildOffer(popup, Texts::resurrectionHomeTitle, picture);
  // The picture panel's own Image becomes the icon holder. Without one homeResurrection stays
  // empty and setData() stops after its trace.
  if (engine::Image* image = picture->object().getComponent<engine::Image>()) popup.homeResurrection = engine::Ref<engine::Image>(*image);
}

// ---- the mercenary revive item -------------------------------------------------------------------

void ILvReviveHero::setData(std::shared_ptr<HeroStatus> heroStatus) {
  // The status is kept even if it has no hero asset; in that case the preview and price stay as
  // they were, while the button still acts on the status.
  heroStatus_ = std::move(heroStatus);
  if (!heroStatus_ || !heroStatus_->heroAsset()) return;
  const HeroAsset& hero = *heroStatus_->heroAsset();
  if (engine::Image* preview = heroPreview.get()) preview->setSprite(hero.preview.load());
  if (engine::Text* price = textPrice.get()) price->setText(std::to_string(HeroProgressData::getPriceDiamond(hero.grade)));
}

void ILvReviveHero::onClickButton() {
  // Before the first setData(), or after one with null, a click does nothing.
  if (heroStatus_) heroStatus_->updateHp(heroStatus_->maxHp());
}

}  // namespace game

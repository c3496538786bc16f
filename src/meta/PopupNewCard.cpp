/*
 * Presents a hero card in two steps, a covered card with an open button and then the revealed card
 * with an OK button. setData stores the hero and puts the popup into the first step; the open
 * click plays a particle burst and schedules reveal, which fills in the card and switches the
 * button node to its other side.
 */
#include "meta/PopupNewCard.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "meta/EconomyTexts.h"
#include "meta/MetaPopupLayout.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

void PopupNewCard::setData(AssetRef<HeroAsset> hero) {
  hero_ = std::move(hero);
  if (ItemNode* node = nodeButtonOpen_Ok.get()) node->setPositive(true);
  if (engine::Text* name = textCardName.get()) {
    // Hidden again on each call, so a reused popup does not give the name away before reveal.
    name->object().setActive(false);
    name->setText(hero_ ? hero_->displayName : std::string());
  }
}

void PopupNewCard::onClickButtonOpen() {
  if (engine::ParticleSystem* fx = fxOpen.get()) {
    fx->stop(true, engine::ParticleSystem::StopMode::StopEmittingAndClear);
    fx->play();
  }
  if (ItemNode* node = nodeButtonOpen_Ok.get()) node->setInactive();
  // Drops a reveal still pending under this id, so repeated clicks leave one, counted from the
  // last click. The id must match the one set below.
  engine::tween::kill(static_cast<const void*>(this));
  engine::tween::delayedCall(revealDelay, [self = engine::Ref<PopupNewCard>(*this)] {
    if (self) self->reveal();
  })
      .setUnscaled()
      .setId(static_cast<const void*>(this))
      .setLink(object());
}

void PopupNewCard::reveal() {
  // Without a hero the card image stays as it was and the name is empty, but the OK side still
  // appears, so the popup is not left without a button.
  if (!hero_) engine::log::warning(Texts::newCardNoHero);
  if (engine::Image* card = imageCard.get())
    if (hero_) card->setSprite(hero_->preview.load());
  if (engine::Text* name = textCardName.get()) name->object().setActive(true);
  if (ItemNode* node = nodeButtonOpen_Ok.get()) node->setPositive(false);
}

void PopupNewCard::buildTemplate(PopupNewCard& popup) {
  using engine::RectTransform;
  RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::newCardTitle, {900, 1300});
  RectTransform& card = Widgets::panel(panel, "ImageCard", {520, 700}, {0, 120}, Palette::card);
  popup.imageCard = engine::Ref<engine::Image>(*card.object().getComponent<engine::Image>());
  popup.textCardName =
      engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextCardName", "", {0, -310}, Palette::titleSize, {800, 100}));
  RectTransform& fxRect = Widgets::panel(panel, "FxOpen", {10, 10}, {0, 120}, Palette::panel);
  engine::ParticleSystem& fx = fxRect.object().addComponent<engine::ParticleSystem>();
  // The effect waits for the click. With rate 0 it emits just the one burst of 30 at time 0, gone
  // after the 0.6 second lifetime.
  fx.settings().playOnEnable = false;
  fx.settings().loop = false;
  fx.settings().duration = 0.5f;
  fx.settings().lifetime = 0.6f;
  fx.settings().rate = 0;
  fx.settings().bursts = {{0.f, 30}};
  fx.settings().shape = engine::ParticleSystem::Shape::Circle;
  popup.fxOpen = engine::Ref<engine::ParticleSystem>(fx);
  // The button node's two sides: open (positive) and OK (negative).
  ItemNode& itemNode = MetaPopupLayout::twoSidedButton<PopupNewCard>(
      panel, "NodeButtonOpenOk", {0, -480}, popup,
      {"ButtonOpen", Texts::newCardOpen, &PopupNewCard::onClickButtonOpen, Palette::buttonGo},
      {"ButtonOk", Texts::newCardOk, &PopupNewCard::onClickButtonOk, Palette::button});
  popup.nodeButtonOpen_Ok = engine::Ref<ItemNode>(itemNode);
}

engine::Ref<PopupNewCard> CanvasGlobal::showPopupNewCard() { return showPopup<PopupNewCard>(); }

}  // namespace game

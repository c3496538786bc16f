/*
 * Builds the widget trees of four popups in code and connects them to the popup objects.
 * registerMetaStaminaMarket pairs each popup type with a builder; a builder makes the panel, fills
 * it through the shared helpers, stores references in the popup's fields, adds the click handlers
 * and ends with the close button. Areas with two states go through twoSided, which puts two
 * overlapping objects under one ItemNode. Labels made with an empty string, such as prices,
 * amounts and times, get no content here.
 */
#include "meta/StaminaMarketTemplates.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/ILvBlackMarket.h"
#include "meta/PopupBlackMarket.h"
#include "meta/PopupBuyEnergy.h"
#include "meta/PopupBuyStamina.h"
#include "meta/PopupSetting.h"
#include "meta/Texts.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/PopupTemplate.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::Vector2;

// Inactive children are searched too, so a label under a hidden object is also found.
engine::Text* labelOf(engine::Button& button) {
  return button.object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive);
}

/// An empty area, drawn by nothing.
engine::RectTransform& area(engine::Transform& parent, std::string_view name, Vector2 size, Vector2 at) {
  engine::Ref<engine::SceneObject> o = engine::SceneObject::createUi(std::string(name), &parent);
  engine::RectTransform& rect = *engine::rectOf(*o);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(at);
  return rect;
}

/// Two objects under one node at `at`: the positive side (returned through positive) and the
/// negative side.
ItemNode& twoSided(engine::Transform& parent, std::string_view name, Vector2 at, Vector2 size,
                   engine::RectTransform*& positive, engine::RectTransform*& negative) {
  // Both sides get the holder's full size and no offset, so whichever is shown fills the same
  // spot.
  engine::RectTransform& holder = area(parent, name, size, at);
  positive = &area(holder, "Positive", size, {});
  negative = &area(holder, "Negative", size, {});
  ItemNode& node = holder.object().addComponent<ItemNode>();
  // Neither side is switched on or off here; for a countdown node that is the work of
  // StaminaOffers::showCountdownSide.
  node.itemPositive = engine::Ref<engine::SceneObject>(positive->object());
  node.itemNegative = engine::Ref<engine::SceneObject>(negative->object());
  return node;
}

/// The countdown or the full state; the countdown's text through timer.
ItemNode& countdownNode(engine::Transform& panel, Vector2 at, engine::Ref<engine::Text>& timer) {
  engine::RectTransform* positive = nullptr;
  engine::RectTransform* negative = nullptr;
  ItemNode& node = twoSided(panel, "NodeCountdown", at, {820, 90}, positive, negative);
  // The countdown has to be the positive side: showCountdownSide passes true while stamina is
  // below full. Exchanging the two would show the full label while stamina is still refilling.
  timer = engine::Ref<engine::Text>(Widgets::darkLabel(*positive, "Countdown", ""));
  Widgets::darkLabel(*negative, "Full", Texts::staminaFullLabel);
  return node;
}

/// A ButtonText over a coloured panel, with its label (and a second text when asked).
ButtonText& buttonText(engine::Transform& parent, std::string_view name, std::string_view text, Vector2 at,
                       Vector2 size, engine::Color color, bool secondText = false) {
  engine::RectTransform& rect = Widgets::panel(parent, name, size, at, color);
  ButtonText& button = rect.object().addComponent<ButtonText>();
  // With a second text the label moves up by 22 to make room for the count at -30; alone it stays
  // at 0. Text width is the button's less 20, so a 280 wide price button gets a 260 wide label.
  Widgets::label(rect, "Label", text, {0, secondText ? 22.f : 0.f}, Palette::textSize, {size.x - 20, 60},
                 Palette::labelDark);
  if (secondText)
    Widgets::label(rect, "Count", "", {0, -30}, Palette::minFontSize, {size.x - 20, 40}, Palette::labelDark);
  button.wireDefaults();
  return button;
}

// P is deduced from the popup passed in, so the listener's Ref and member pointer have the popup's
// own class. A popup used here must have an onClickButtonClose member.
template <class P>
void closeButton(engine::Transform& panel, P& popup, Vector2 at) {
  Widgets::button(panel, Texts::buttonCloseName, Texts::closeLabel, at, {300, 130}, Palette::buttonBack)
      .onClick()
      .add(engine::Ref<P>(popup), &P::onClickButtonClose);
}

// Two offers side by side: the diamond amount and its button at x -210, the free amount and the ad
// button at x 210. An amount and its button must keep the same x to read as one offer.
void buildBuyStamina(PopupBuyStamina& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::buyStaminaTitle, {900, 1000});
  popup.nodeCountdown_Full = engine::Ref<ItemNode>(countdownNode(panel, {0, 250}, popup.textCountdownTime));
  popup.textAmountDiamond =
      engine::Ref<engine::Text>(Widgets::darkLabel(panel, "AmountDiamond", "", {-210, 110}, 52, {380, 90}));
  popup.textAmountFree =
      engine::Ref<engine::Text>(Widgets::darkLabel(panel, "AmountFree", "", {210, 110}, 52, {380, 90}));
  engine::Ref<PopupBuyStamina> ref(popup);
  engine::Button& diamond =
      Widgets::button(panel, Texts::buttonBuyWithDiamond, "", {-210, -60}, {360, 140}, Palette::diamond);
  // The price is the button's own label, created empty above and kept here so that it can be
  // filled later.
  popup.textDiamondPrice = engine::Ref<engine::Text>(*labelOf(diamond));
  diamond.onClick().add(ref, &PopupBuyStamina::onClickButtonBuyWithDiamond);
  Widgets::button(panel, Texts::buttonGetAd, Texts::watchAdLabel, {210, -60}, {360, 140}, Palette::buttonAd)
      .onClick()
      .add(ref, &PopupBuyStamina::onClickButtonGetAd);
  closeButton(panel, popup, {0, -360});
}

// Same layout as buildBuyStamina, except that one amount text centred at x 0 serves both buttons.
// The countdown helper is shared as well, so a change to it alters both popups.
void buildBuyEnergy(PopupBuyEnergy& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::buyEnergyTitle, {900, 1000});
  popup.nodeCountdown_Full = engine::Ref<ItemNode>(countdownNode(panel, {0, 250}, popup.textCountdownTime));
  popup.textAmount = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "Amount", "", {0, 110}, 52));
  engine::Ref<PopupBuyEnergy> ref(popup);
  engine::Button& diamond =
      Widgets::button(panel, Texts::buttonBuyWithDiamond, "", {-210, -60}, {360, 140}, Palette::diamond);
  popup.textDiamondPrice = engine::Ref<engine::Text>(*labelOf(diamond));
  diamond.onClick().add(ref, &PopupBuyEnergy::onClickButtonBuyWithDiamond);
  Widgets::button(panel, Texts::buttonGetAd, Texts::watchAdLabel, {210, -60}, {360, 140}, Palette::buttonAd)
      .onClick()
      .add(ref, &PopupBuyEnergy::onClickButtonGetAd);
  closeButton(panel, popup, {0, -360});
}

// Stacks the controls downwards: sliders at 380 and 240, vibration at 70, two lines of paired
// buttons at -110 and -270, close at -500. It sets no slider value and adds no slider listener,
// only the references.
void buildSetting(PopupSetting& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::settingTitle, {900, 1300});
  popup.musicSlider = engine::Ref<engine::Slider>(
      Widgets::slider(panel, Texts::settingMusicSlider, Texts::settingMusicLabel, {0, 380}));
  popup.soundSlider = engine::Ref<engine::Slider>(
      Widgets::slider(panel, Texts::settingSoundSlider, Texts::settingSoundLabel, {0, 240}));
  engine::Ref<PopupSetting> ref(popup);
  engine::Button& vibration = Widgets::button(panel, Texts::settingButtonVibration, "", {0, 70}, {600, 130});
  // The caption is looked up before twoSided adds the On and Off texts under the same button, so
  // the search cannot land on one of those.
  if (engine::Text* caption = labelOf(vibration)) caption->setText(std::string(Texts::settingVibrationLabel));
  engine::RectTransform* on = nullptr;
  engine::RectTransform* off = nullptr;
  // Parented to the button, not the panel, so the state marker moves with it. ON is the positive
  // side and OFF the negative one.
  ItemNode& node = twoSided(vibration.transform(), "NodeVibration", {210, 0}, {150, 100}, on, off);
  Widgets::label(*on, "On", Texts::settingVibrationOn, {}, Palette::textSize, {150, 90}, Palette::labelDark);
  Widgets::label(*off, "Off", Texts::settingVibrationOff, {}, Palette::textSize, {150, 90}, Palette::labelDark);
  popup.nodeVibration = engine::Ref<ItemNode>(node);
  vibration.onClick().add(ref, &PopupSetting::onClickButtonVibration);
  Widgets::button(panel, Texts::settingButtonPolicy, Texts::settingPolicyLabel, {-210, -110}, {380, 130})
      .onClick()
      .add(ref, &PopupSetting::onClickButtonPolicy);
  Widgets::button(panel, Texts::settingButtonHelp, Texts::settingHelpLabel, {210, -110}, {380, 130})
      .onClick()
      .add(ref, &PopupSetting::onClickButtonHelp);
  Widgets::button(panel, Texts::settingButtonDebugMode, Texts::settingDebugModeLabel, {-210, -270}, {380, 130})
      .onClick()
      .add(ref, &PopupSetting::onClickButtonDebugMode);
  Widgets::button(panel, Texts::settingButtonOtherGames, Texts::settingOtherGamesLabel, {210, -270}, {380, 130})
      .onClick()
      .add(ref, &PopupSetting::onClickButtonOtherGames);
  closeButton(panel, popup, {0, -500});
}

/// One offer row: the reward in the middle, the currency icon and the price button below, and the
/// sold-out marker over it all.
ILvBlackMarket& blackMarketRow(engine::Transform& panel, int index, Vector2 at) {
  // The index goes only into the object's name, so 3 gives Row3; the place comes from the at
  // argument.
  engine::RectTransform& rect = Widgets::panel(panel, std::string(Texts::blackMarketRowPrefix) + std::to_string(index),
                                               {430, 330}, at, Palette::card);
  ILvBlackMarket& row = rect.object().addComponent<ILvBlackMarket>();
  row.itemResourceContainer =
      engine::Ref<engine::Transform>(Widgets::panel(rect, "Item", {180, 180}, {0, 60}, Palette::track));
  engine::RectTransform* diamond = nullptr;
  engine::RectTransform* coin = nullptr;
  // Diamond is the positive side and gold the negative one, so code that switches this node must
  // pass true for a diamond price.
  ItemNode& node = twoSided(rect, "NodeIcon", {-150, -95}, {80, 80}, diamond, coin);
  Widgets::currencyIcon(*diamond, Widgets::Icon::Diamond, 70);
  Widgets::currencyIcon(*coin, Widgets::Icon::Gold, 70);
  row.nodeIconDiamond_Gold = engine::Ref<ItemNode>(node);
  ButtonText& price = buttonText(rect, Texts::blackMarketButtonPrice, "", {50, -95}, {280, 130}, Palette::button);
  row.buttonPrice = engine::Ref<ButtonText>(price);
  // The listener is bound to this row, so a press reaches the offer it belongs to without passing
  // an index.
  price.onClick().add(engine::Ref<ILvBlackMarket>(row), &ILvBlackMarket::onClick);
  // Made after the other children and at the row's full 430 by 330, so it covers the tile, the
  // currency icon and the price.
  engine::RectTransform& sold = Widgets::panel(rect, "SoldOut", {430, 330}, {}, Palette::dim);
  Widgets::label(sold, "Label", Texts::blackMarketSoldOut, {}, Palette::titleSize);
  // A row starts as unsold. The reference stored next is the handle for showing the marker later.
  sold.object().setActive(false);
  row.markerSoldOut = engine::Ref<engine::SceneObject>(sold.object());
  return row;
}

// Rows are appended in index order, so with listItem empty at the start, entry i is the object
// named with i. Keep that order if offers are matched to rows by position.
void buildBlackMarket(PopupBlackMarket& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::blackMarketTitle, {1000, 1600});
  popup.textTimeLeft = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TimeLeft", "", {0, 600}));
  for (int i = 0; i < 6; ++i) {
    const Vector2 at{i % 2 == 0 ? -235.f : 235.f, 370.f - 350.f * static_cast<float>(i / 2)};
    popup.listItem.push_back(engine::Ref<ILvBlackMarket>(blackMarketRow(panel, i, at)));
  }
  // The last argument asks for the second text, an empty count under the Refresh label; the price
  // buttons do without it.
  ButtonText& refresh = buttonText(panel, Texts::blackMarketButtonRefresh, Texts::blackMarketRefreshLabel, {-220, -670},
                                   {400, 150}, Palette::buttonAd, true);
  popup.buttonRefresh = engine::Ref<ButtonText>(refresh);
  refresh.onClick().add(engine::Ref<PopupBlackMarket>(popup), &PopupBlackMarket::onClickButtonRefresh);
  closeButton(panel, popup, {250, -670});
}

}  // namespace

// A builder's parameter must be the popup type in the angle brackets. A further popup needs its
// builder above and its own line here.
void registerMetaStaminaMarket() {
  PopupTemplate::registerPopup<PopupBuyStamina>({}, buildBuyStamina);
  PopupTemplate::registerPopup<PopupBuyEnergy>({}, buildBuyEnergy);
  PopupTemplate::registerPopup<PopupSetting>({}, buildSetting);
  PopupTemplate::registerPopup<PopupBlackMarket>({}, buildBlackMarket);
}

}  // namespace game

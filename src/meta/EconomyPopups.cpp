// The small economy popups: the gold guide, the free diamonds, the diamond sources, the item
// purchase and the formation replacement; their layouts and CanvasGlobal's entry points.
#include <memory>
#include <string>

#include "data/Currencies.h"
#include "data/PassRewardData.h"
#include "data/RewardPackPeriod.h"
#include "data/RewardService.h"
#include "data/StageProgressData.h"
#include "data/config/PairPackageItemAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"
#include "lobby/LobbyMainPanel.h"
#include "meta/EconomyShells.h"
#include "meta/EconomyTexts.h"
#include "meta/ILvPassReward.h"
#include "meta/MetaGallery.h"
#include "meta/MetaPopupLayout.h"
#include "meta/PopupFreeDiamond.h"
#include "meta/PopupGallerySample.h"
#include "meta/PopupGuideGold.h"
#include "meta/PopupNewCard.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupPurchaseItem.h"
#include "meta/PopupRaidDungeon.h"
#include "meta/PopupReplacingFormationHero.h"
#include "meta/PopupRewardPack.h"
#include "meta/PopupRhythm.h"
#include "meta/PopupSelectPlayMode.h"
#include "meta/PopupStory.h"
#include "meta/Register.h"
#include "meta/RewardTile.h"
#include "meta/Texts.h"
#include "ui/AdHelper.h"
#include "ui/ButtonPrice.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemResource.h"
#include "ui/Palette.h"
#include "ui/PopupTemplate.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;

// Switches an entry's object on or off. An empty reference, whether never set or no longer
// pointing to an object, is skipped, so callers need not check the field first.
void showIf(const engine::Ref<engine::SceneObject>& item, bool on) {
  if (engine::SceneObject* o = item.get()) o->setActive(on);
}

using MetaPopupLayout::button;
using MetaPopupLayout::framePanel;

// One guide entry: a row with its text and a Go button.
engine::Ref<engine::SceneObject> guideEntry(RectTransform& panel, std::string_view name, std::string_view text, float y,
                                            PopupGuideGold& popup, void (PopupGuideGold::*go)()) {
  // The row is 820 wide in a 900 wide panel, which leaves 40 on each side. Within it the text
  // spans x -390 to 110 and the Go button 160 to 380, so a longer text has only 50 units before it
  // reaches the button.
  RectTransform& row = Widgets::panel(panel, name, {820, 150}, {0, y}, Palette::card);
  Widgets::label(row, "Text", text, {-140, 0}, Palette::textSize, {500, 100});
  button(row, "ButtonGo", Texts::guideGoldGo, {270, 0}, popup, go, Palette::buttonGo, {220, 120});
  // The reference is to the whole row, so hiding it through showIf takes the text and the Go
  // button away together.
  return engine::Ref<engine::SceneObject>(row.object());
}

}  // namespace

// ---- gold guide ----

void PopupGuideGold::showAvailableEntries() {
  // With 0 or 1 completed games both optional rows are hidden. From the second game on the patrol
  // shows, and the reward pack shows too unless today's was already claimed. The battle row is not
  // touched here and keeps the state the template gave it.
  const int games = StageProgressData::getCompleteGameCount();
  showIf(itemPatrol, games > 1);
  showIf(itemLimitedPack, games > 1 && !RewardPackPeriod::isClaimedToday());
}

// Without a canvas the click does nothing. The guide itself is not closed here; the same holds for
// goPatrol.
void PopupGuideGold::goLimitedPack() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupRewardPack>();
}

void PopupGuideGold::goPatrol() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupOfflineReward>();
}

void PopupGuideGold::goBattle() {
  // The pager belongs to the lobby and may not exist when the guide is opened elsewhere. That case
  // is logged as plain information and the click has no other effect.
  engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  if (!pager) {
    engine::log::info(Texts::guideGoldNoPager);
    return;
  }
  pager->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
}

// Builds the three rows 180 apart (y 140, -40, -220); at 150 high each, that leaves gaps of 30.
// The references stored here are what showAvailableEntries later switches, so a row that is not
// assigned to its field could not be hidden.
void PopupGuideGold::buildTemplate(PopupGuideGold& popup) {
  RectTransform& panel = framePanel(popup, Texts::guideGoldTitle, {900, 800});
  popup.itemBattle = guideEntry(panel, "ItemBattle", Texts::guideGoldBattle, 140, popup, &PopupGuideGold::goBattle);
  popup.itemPatrol = guideEntry(panel, "ItemPatrol", Texts::guideGoldPatrol, -40, popup, &PopupGuideGold::goPatrol);
  popup.itemLimitedPack =
      guideEntry(panel, "ItemLimitedPack", Texts::guideGoldPack, -220, popup, &PopupGuideGold::goLimitedPack);
  popup.hideOnTouchOut = true;
}

// ---- free diamonds ----

void PopupFreeDiamond::awake() {
  // The base class is set up first. The label is built with an empty text, so the amount has to be
  // written here: 50 through the format "x{0}" gives "x50".
  Popup::awake();
  if (engine::Text* text = textAmount.get()) text->setText(engine::format(Texts::freeDiamondAmountFormat, Texts::freeDiamondAmount));
}

void PopupFreeDiamond::onClickButtonGet() {
  // The ad may end after the popup is gone, so the callback holds a Ref instead of a bare this and
  // tests it first. If the popup no longer exists by then, claim() is not called and nothing is
  // granted.
  AdHelper::showRewardedVideoValidated(Texts::freeDiamondAdPlacement,
                                       [self = engine::Ref<PopupFreeDiamond>(*this)] {
                                         if (self) self->claim();
                                       },
                                       nullptr);
}

void PopupFreeDiamond::claim() {
  // beginAction() is the gate against a repeated claim: when it answers false, the method leaves
  // before any diamonds are added.
  if (!beginAction()) return;
  // The popup closes before the reward popup opens. Everything after this line uses only constants
  // and static calls, so the rest of the claim does not depend on the popup's own fields.
  Close();
  DiamondResource::update(Texts::freeDiamondAmount, true, true);
  engine::trace::emit(Texts::traceFreeDiamondClaim, {{"amount", std::int64_t{Texts::freeDiamondAmount}}});
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupClaimReward(ClaimRewardType::Diamond, Texts::freeDiamondAmount);
}

void PopupFreeDiamond::buildTemplate(PopupFreeDiamond& popup) {
  RectTransform& panel = framePanel(popup, Texts::freeDiamondTitle, {900, 800});
  Widgets::currencyIcon(panel, Widgets::Icon::Diamond, 200, {0, 80});
  // Left empty on purpose: awake() fills it from the shared amount constant, so the number is not
  // written twice.
  popup.textAmount = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextAmount", "", {0, -80}, Palette::titleSize));
  button(panel, "ButtonGet", Texts::freeDiamondGet, {0, -250}, popup, &PopupFreeDiamond::onClickButtonGet, Palette::buttonAd,
         {400, 130});
}

// Purely informative: an icon and a text naming the sources of diamonds, with no action but
// closing.
void PopupGetDiamond::buildTemplate(PopupGetDiamond& popup) {
  RectTransform& panel = framePanel(popup, Texts::getDiamondTitle, {900, 700});
  Widgets::currencyIcon(panel, Widgets::Icon::Diamond, 160, {0, 60});
  Widgets::darkLabel(panel, "Content", Texts::getDiamondContent, {0, -130}, Palette::textSize, {820, 200});
}

// ---- item purchase ----

void PopupPurchaseItem::setData(const PackageItem& item, const PackagePricing& pricing) {
  // Both are kept as copies because the purchase happens on a later click, when the caller's
  // arguments may be gone.
  packageItem_ = item;
  pricing_ = pricing;
  replaceRewardTile(item_, itemResourceContainer.get(), item);
  // An amount of 1 or less goes without a number on the tile; 500 gold keeps its number. The tile
  // is read from item_ after the replacement above, so this has to stay behind it.
  if (ItemResource* tile = item_.get())
    if (item.amount <= 1) tile->hideTextAmount();
  if (ButtonPrice* price = buttonPrice.get()) {
    // Empties the icon container first, so that a second setData with another currency does not
    // leave the earlier icons beside the new one. The container is then handed to the price button
    // before setupPrice runs.
    if (engine::Transform* icons = iconCurrencyContainer.get())
      for (engine::Transform* child : icons->children()) engine::destroy(child->object());
    price->iconCurrencyContainer = iconCurrencyContainer;
    price->setupPrice(pricing);
  }
}

// Starts the purchase and traces its outcome. Payment is reported through a callback that may run
// within the call or, for an ad, much later, so the code must work in both orders.
void PopupPurchaseItem::onClickButtonPurchase() {
  if (!beginAction()) return;
  // Local copies go into the callbacks by value. They describe the offer as it was when clicked,
  // and they stay valid even if the popup is destroyed before an ad ends.
  const PackageItem item = packageItem_;
  const PackagePricing pricing = pricing_;
  auto traceResult = [item, pricing](std::string_view result) {
    engine::trace::emit(Texts::tracePurchase, {{"type", engine::enumName(item.rewardType)},
                                               {"currency", engine::enumName(pricing.priceCurrency)},
                                               {"price", std::int64_t{pricing.price}},
                                               {"result", result}});
  };
  // Shared between this method and the callback, which can outlive the method; a plain local
  // captured by reference would dangle when an ad answers late.
  auto paid = std::make_shared<bool>(false);
  RewardService::checkToBuyWithPricingNonIap(pricing, [self = engine::Ref<PopupPurchaseItem>(*this), item, traceResult, paid] {
    *paid = true;
    // The reward is saved whether or not the popup still exists, since it has been paid for. Only
    // closing depends on the popup, which is why the test on self guards that call alone.
    RewardService::saveReward(item);
    traceResult(Texts::purchasePaid);
    if (self) self->Close();
  });
  // An ad answers later (or never); a store answers at once.
  if (!*paid && pricing.priceCurrency != CurrencyType::Ad) traceResult(Texts::purchaseShort);
}

void PopupPurchaseItem::buildTemplate(PopupPurchaseItem& popup) {
  RectTransform& panel = framePanel(popup, Texts::purchaseTitle, {900, 800});
  RectTransform& items = Widgets::panel(panel, "ItemResourceContainer", {240, 240}, {0, 60}, Palette::card);
  popup.itemResourceContainer = engine::Ref<engine::Transform>(items);
  // The price button is a plain panel turned into a button: its label and icon container are
  // created first, and the ButtonPrice component is added and wired once those children are in
  // place.
  RectTransform& price = Widgets::panel(panel, "ButtonPrice", {420, 130}, {0, -250}, Palette::buttonGo);
  Widgets::darkLabel(price, "Label", "", {40, 0}, Palette::textSize, {300, 110});
  RectTransform& icon = Widgets::panel(price, "IconCurrencyContainer", {90, 90}, {-150, 0}, Palette::buttonGo);
  popup.iconCurrencyContainer = engine::Ref<engine::Transform>(icon);
  ButtonPrice& buttonPrice = price.object().addComponent<ButtonPrice>();
  buttonPrice.wireDefaults();
  // The panel's own image serves as the button's graphic.
  buttonPrice.setTargetGraphic(price.object().getComponent<engine::Image>());
  buttonPrice.onClick().add(engine::Ref<PopupPurchaseItem>(popup), &PopupPurchaseItem::onClickButtonPurchase);
  popup.buttonPrice = engine::Ref<ButtonPrice>(buttonPrice);
}

// ---- formation replacement ----

void PopupReplacingFormationHero::buildTemplate(PopupReplacingFormationHero& popup) {
  RectTransform& panel = framePanel(popup, Texts::replacingFormationTitle, {900, 1100});
  // The container stays empty in the template; its reference is stored for the popup to use when
  // it is opened for a hero.
  RectTransform& layout = Widgets::panel(panel, "Layout", {820, 800}, {0, -80}, Palette::card);
  popup.layout = engine::Ref<engine::Transform>(layout);
}

// ---- entry points ----

engine::Ref<Popup> CanvasGlobal::showPopupGetDiamond() { return showPopup<PopupGetDiamond>(); }

engine::Ref<Popup> CanvasGlobal::showPopupPurchaseItem(const PackageItem& item, const PackagePricing& pricing) {
  // The data can only be set once the popup is shown. If showing fails, the empty reference is
  // returned as it is, so callers have to test the result before using it.
  engine::Ref<PopupPurchaseItem> popup = showPopup<PopupPurchaseItem>();
  if (popup) popup->setData(item, pricing);
  return popup;
}

// The hero is taken by value and moved on into the popup. It may be null: the gallery opens this
// popup that way.
engine::Ref<Popup> CanvasGlobal::showPopupReplacingFormationHero(std::shared_ptr<const HeroAsset> hero) {
  engine::Ref<PopupReplacingFormationHero> popup = showPopup<PopupReplacingFormationHero>();
  if (popup) popup->setData(std::move(hero));
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupSelectStage() { return showPopup<PopupSelectPlayMode>(); }

}  // namespace game

namespace game {

// Ties each popup type to the function that builds its template. Most pass an empty id; the row
// and widget templates register themselves through their own registerTemplate.
void registerMetaEconomy() {
  PopupTemplate::registerPopup<PopupFreeDiamond>({}, &PopupFreeDiamond::buildTemplate);
  PopupTemplate::registerPopup<PopupGetDiamond>({}, &PopupGetDiamond::buildTemplate);
  PopupTemplate::registerPopup<PopupPurchaseItem>({}, &PopupPurchaseItem::buildTemplate);
  PopupTemplate::registerPopup<PopupReplacingFormationHero>({}, &PopupReplacingFormationHero::buildTemplate);
  PopupTemplate::registerPopup<PopupRaidDungeon>({}, &PopupRaidDungeon::buildTemplate);
  ILvPassReward::registerTemplate();
  PopupTemplate::registerPopup<PopupStory>({}, &PopupStory::buildTemplate);
  PopupTemplate::registerPopup<PopupGameOver>({}, &PopupGameOver::buildTemplate);
  PopupTemplate::registerPopup<PopupRhythm>({}, &PopupRhythm::buildTemplate);
  PopupTemplate::registerPopup<PopupNewCard>({}, &PopupNewCard::buildTemplate);
  PopupTemplate::registerPopup<PopupPrison>({}, &PopupPrison::buildTemplate);
  UiResultPlayerDeck::registerTemplate();
  ILvFreeAdTicket::registerTemplate();
  // One host class is registered three times under different ids, so each sample gets its own
  // title. The title is copied into the lambda by an init-capture, as the loop variable ends with
  // each pass; the characters are string literals and stay valid.
  for (auto [id, title] : {std::pair{Texts::galleryPassRowId, Texts::galleryPassRowTitle},
                           std::pair{Texts::galleryResultDeckId, Texts::galleryResultDeckTitle},
                           std::pair{Texts::galleryFreeAdTicketId, Texts::galleryFreeAdTicketTitle}})
    PopupTemplate::registerPopup<PopupGallerySample>(
        id, [title = title](PopupGallerySample& popup) { PopupGallerySample::buildTemplate(popup, title); });
}

namespace {

/// The gallery's host popup of that id with a fresh copy of the template of T in its content.
template <class T>
engine::Ref<T> hostSample(std::string_view hostId, const char* templatePath) {
  // Needs an existing CanvasGlobal. The id must be one of those registered with PopupGallerySample
  // above.
  engine::Ref<PopupGallerySample> host = CanvasGlobal::instance()->showPopup<PopupGallerySample>(hostId);
  engine::Transform* content = host ? host->content.get() : nullptr;
  // An empty result means the host did not open or has no content panel; callers that set data
  // test for it.
  if (!content) return {};
  // Removes the copy from an earlier opening, so reopening a screen does not stack samples.
  for (engine::Transform* child : content->children()) engine::destroy(child->object());
  return engine::instantiate(engine::Resources::loadTemplate<T>(templatePath), content);
}

/// The first hero of the configuration, or a placeholder when it has none.
AssetRef<HeroAsset> sampleHero() {
  // Empty entries in the hero list are skipped. The result is never null, so the new card can be
  // shown even without a configuration; the placeholder carries just a display name.
  if (const PersistenceAsset* config = PersistenceAsset::instance())
    for (const AssetRef<HeroAsset>& hero : config->listHero)
      if (hero) return hero;
  engine::log::warning(Texts::galleryNoHero);
  auto placeholder = std::make_shared<HeroAsset>();
  placeholder->displayName = std::string(Texts::gallerySampleHeroName);
  return placeholder;
}

// One day with two different rewards, 3 hammers and 20 diamonds, so that both halves of the row
// have something to show.
PairPackageItemAsset samplePassDay() {
  PairPackageItemAsset day;
  day.pack1 = PackageItem(RewardType::Hammer, 3);
  day.pack2 = PackageItem(RewardType::Diamond, 20);
  return day;
}

}  // namespace

// Adds a named entry for each screen. The lambdas run only when an entry is opened, so the canvas
// has to exist then, not at registration.
void addEconomyScreens() {
  MetaGallery::addScreen("RaidGold", [] { CanvasGlobal::instance()->showPopupRaidDungeon(DungeonType::Gold); });
  MetaGallery::addScreen("RaidSoul", [] { CanvasGlobal::instance()->showPopupRaidDungeon(DungeonType::Soul); });
  MetaGallery::addScreen("RaidTime", [] { CanvasGlobal::instance()->showPopupRaidDungeon(DungeonType::Time); });
  MetaGallery::addScreen("FreeDiamond", [] { CanvasGlobal::instance()->showPopup<PopupFreeDiamond>(); });
  MetaGallery::addScreen("GetDiamond", [] { CanvasGlobal::instance()->showPopupGetDiamond(); });
  MetaGallery::addScreen("GuideGold", [] { CanvasGlobal::instance()->showPopup<PopupGuideGold>(Texts::popupGuideGoldId); });
  MetaGallery::addScreen("PurchaseGold", [] {
    CanvasGlobal::instance()->showPopupPurchaseItem(PackageItem(RewardType::Gold, 500), PackagePricing(CurrencyType::Diamond, 20));
  });
  // The counterpart of PurchaseGold: a single hammer hides the tile's number, and the Ad currency
  // takes the path where the result may come later.
  MetaGallery::addScreen("PurchaseAd", [] {
    CanvasGlobal::instance()->showPopupPurchaseItem(PackageItem(RewardType::Hammer, 1), PackagePricing(CurrencyType::Ad, 1));
  });
  MetaGallery::addScreen("ReplacingFormationHero", [] { CanvasGlobal::instance()->showPopupReplacingFormationHero(nullptr); });
  MetaGallery::addScreen("Story", [] { CanvasGlobal::instance()->showPopup<PopupStory>(); });
  MetaGallery::addScreen("Rhythm", [] { CanvasGlobal::instance()->showPopup<PopupRhythm>(); });
  MetaGallery::addScreen("GameOver", [] { CanvasGlobal::instance()->showPopup<PopupGameOver>(); });
  MetaGallery::addScreen("SelectPlayMode", [] { CanvasGlobal::instance()->showPopupSelectStage(); });
  MetaGallery::addScreen("NewCard", [] {
    if (engine::Ref<PopupNewCard> card = CanvasGlobal::instance()->showPopupNewCard()) card->setData(sampleHero());
  });
  // Day 1 of a pass started on the first opening: ready until claimed.
  MetaGallery::addScreen("PassRow", [] {
    // The 7-day sample pass is started before the row is created. The row then gets its key before
    // its day, so that setData(1, ...) already works on the sample pass.
    PassRewardData::initPass(Texts::gallerySamplePassKey, Texts::gallerySamplePassDays);
    if (engine::Ref<ILvPassReward> row = hostSample<ILvPassReward>(Texts::galleryPassRowId, ILvPassReward::templatePath))
      row->setKey(std::string(Texts::gallerySamplePassKey)).setData(1, samplePassDay());
  });
  MetaGallery::addScreen("Prison", [] { CanvasGlobal::instance()->showPopup<PopupPrison>(); });
  // The deck and the ticket show only what their templates contain, so the reference returned by
  // hostSample is dropped.
  MetaGallery::addScreen("ResultPlayerDeck",
                         [] { hostSample<UiResultPlayerDeck>(Texts::galleryResultDeckId, UiResultPlayerDeck::templatePath); });
  MetaGallery::addScreen("FreeAdTicket",
                         [] { hostSample<ILvFreeAdTicket>(Texts::galleryFreeAdTicketId, ILvFreeAdTicket::templatePath); });
}

}  // namespace game

/*
 * Builds the shop page in code, as a masked vertical scroll view holding three stacked sections of
 * cards. buildInto fixes the section heights first, because card places each card from its
 * section's top edge. Each card is then wired to a package item, so a press on its buy button goes
 * straight to that item's onClick. Daily slots add price looks and a sold-out cover on top of the
 * shared card. openCanvas wraps the same content in a canvas with a title and a close button,
 * reusing an open page if it finds one.
 */
#include "meta/shop/PageShop.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/Texts.h"
#include "meta/Texts.h"
#include "meta/shop/ItemPackage.h"
#include "meta/shop/ItemPackageDailyShop.h"
#include "meta/shop/PanelDailyShop.h"
#include "meta/shop/ShopOfferViews.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr float kWidth = 1080;
constexpr float kTitleBand = 120;
constexpr float kSectionTitle = 60;
constexpr float kRowGap = 20;
// The card width of 250 plus a gap of 20; four columns span 3 * 270 + 250 = 1060 of the 1080 page
// width.
constexpr float kColumnStep = 270;
constexpr float kFont = 30;
// Between the scene's canvases (0) and the popups' (100), so popups cover the page.
constexpr int kCanvasSortingOrder = 50;

// One row gives 60 + 380 = 440, two rows give 60 + 760 = 820. The last row's gap is included,
// which leaves space before the next section.
float sectionHeight(int rows) { return kSectionTitle + static_cast<float>(rows) * (PageShop::cardHeight + kRowGap); }

/// A full-width section hung from the content's top edge at top, its title in its first band.
RectTransform& addSection(RectTransform& content, std::string_view name, std::string_view title, int rows, float top) {
  RectTransform& section = engine::ui::fill(content, std::string(name));
  // Anchored and pivoted at the top edge, so top is a plain distance downwards and the size delta
  // is the real height.
  section.setAnchors({0, 1}, {1, 1});
  section.setPivot({0.5f, 1});
  section.setSizeDelta({0, sectionHeight(rows)});
  section.setAnchoredPosition({0, -top});
  // Label positions count from the section's centre: in a section 440 high the title sits at 220 -
  // 30 = 190.
  Widgets::label(section, "Title", title, {0, sectionHeight(rows) / 2 - kSectionTitle / 2}, 40, {kWidth - 80, kSectionTitle});
  return section;
}

/// A label that hides behind others: the looks of a price or a cover.
engine::SceneObject& look(RectTransform& parent, std::string_view name, std::string_view text, Vector2 at, engine::Color color) {
  RectTransform& box = Widgets::panel(parent, name, {PageShop::cardWidth - 20, 50}, at, color);
  // The look is only a picture; without this its image would catch presses meant for what lies
  // under it.
  box.object().getComponent<engine::Image>()->setRaycastTarget(false);
  Widgets::darkLabel(box, "Label", text, {}, static_cast<int>(kFont), {PageShop::cardWidth - 30, 44});
  return box.object();
}

/// One daily-shop slot on its card: the frame, the name, the sale marker, the three price looks
/// with the currency icon, and the sold-out cover over everything, the buy button included.
ItemPackageDailyShop& dailySlot(engine::Transform& section, int index, PackageType type) {
  const ShopCard c = PageShop::card(section, "Slot" + std::to_string(index), index);
  ItemPackageDailyShop& slot = c.root->object().addComponent<ItemPackageDailyShop>();
  slot.packageType = type;
  // Wired before the extra looks are added, so the slot gets the same container, texts and buy
  // handler as any other offer.
  PageShop::wireOffer(slot, c);
  slot.frameItemPack = engine::Ref<engine::Image>(*c.frame);
  slot.listTextName.emplace_back(*c.name);

  engine::SceneObject& sale = look(*c.root, "Sale", Texts::shopSaleLabel, {0, 155}, Palette::buttonBack);
  ItemNode& saleNode = sale.addComponent<ItemNode>();
  // The node sits on the very object it switches, and has no negative side.
  saleNode.itemPositive = engine::Ref<engine::SceneObject>(sale);
  slot.nodeSaleOff = engine::Ref<ItemNode>(saleNode);

  // The price row: free, ad, or the currency icon and the price text.
  RectTransform& row = engine::ui::fill(*c.root, "PriceLooks");
  engine::SceneObject& free = look(row, "Free", Texts::shopFreeLabel, {0, -60}, Palette::buttonGo);
  engine::SceneObject& ad = look(row, "Ad", Texts::shopAdLabel, {0, -60}, Palette::buttonAd);
  RectTransform& cost = engine::ui::fill(row, "Cost");
  // Free, ad and cost share one place on the card, so the node has to show one of them at a time.
  ItemNode3& price = row.object().addComponent<ItemNode3>();
  price.item1 = engine::Ref<engine::SceneObject>(free);
  price.item2 = engine::Ref<engine::SceneObject>(ad);
  price.item3 = engine::Ref<engine::SceneObject>(cost.object());
  slot.nodePrice = engine::Ref<ItemNode3>(price);
  // Moved under Cost so that the price text appears and disappears together with the currency
  // icon.
  c.price->transform().setParent(&cost, false);
  RectTransform& diamond = Widgets::currencyIcon(cost, Widgets::Icon::Diamond, 44, {-90, -60});
  RectTransform& coin = Widgets::currencyIcon(cost, Widgets::Icon::Gold, 44, {-90, -60});
  ItemNode& currency = cost.object().addComponent<ItemNode>();
  // Both icons lie at the same spot; positive shows the diamond, negative the coin.
  currency.itemPositive = engine::Ref<engine::SceneObject>(diamond.object());
  currency.itemNegative = engine::Ref<engine::SceneObject>(coin.object());
  slot.nodeCurrency = engine::Ref<ItemNode>(currency);

  // Last, so it is drawn and hit over the buy button: a sold-out slot takes no press.
  RectTransform& cover = Widgets::panel(*c.root, "SoldOut", {PageShop::cardWidth, PageShop::cardHeight}, {}, Palette::dim);
  Widgets::label(cover, "Label", Texts::shopSoldOutLabel, {}, 40, {PageShop::cardWidth - 20, 60});
  // Starts hidden; the slot switches it through frameSoldOut.
  cover.object().setActive(false);
  slot.frameSoldOut = engine::Ref<engine::SceneObject>(cover.object());
  return slot;
}

// The chest slots: one per chest type, with its countdown and a golden-key buy.
void buildChests(RectTransform& section) { ShopOfferViews::buildChests(section); }

// The offers: the gold package priced by ad, then the limited ones.
void buildOffers(RectTransform& section) {
  ItemPackageNonIap& gold = PageShop::offer<ItemPackageNonIap>(section, "GoldAd", PackageType::GoldAd, 0);
  if (engine::Text* price = gold.textPrice.get()) price->setText(std::string(Texts::shopAdLabel));
  // Starts at place 1, since the gold package holds place 0.
  ShopOfferViews::buildOffers(section, 1);
}

}  // namespace

const std::vector<PackageType>& PageShop::dailyShopSlots() {
  // A function-local static, so the returned reference stays valid and the list is built once. A
  // type may repeat: each entry becomes its own slot.
  static const std::vector<PackageType> slots = {PackageType::EquipmentEnhancementStone20, PackageType::EquipmentEnhancementStone20,
                                                 PackageType::HeroFragment1, PackageType::HeroFragment1};
  return slots;
}

ShopCard PageShop::card(engine::Transform& section, std::string_view name, int index) {
  const RectTransform* parent = engine::rectOf(section.object());
  // Half the section's height is its top edge in centre-based coordinates, so the section must
  // have its size before cards are added.
  const float top = parent ? parent->size().y / 2 : 0;
  const int column = index % columns, row = index / columns;
  // Columns are centred on the section: column 0 lies at -1.5 * 270 = -405 and column 3 at 405.
  // The 2.f matters, as integer division would give 1 and shift the row. In a two-row section 820
  // high, row 0 lies at 410 - 60 - 180 = 170 and row 1 at 380 lower, -210.
  const Vector2 at{(static_cast<float>(column) - (columns - 1) / 2.f) * kColumnStep,
                   top - kSectionTitle - static_cast<float>(row) * (cardHeight + kRowGap) - cardHeight / 2};
  ShopCard c;
  RectTransform& root = engine::ui::fill(section, std::string(name));
  // Replaces the full stretch from fill with a centre anchor, which the position computed above
  // relies on.
  root.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  root.setSizeDelta({cardWidth, cardHeight});
  root.setAnchoredPosition(at);
  c.root = &root;
  // First child, so it is drawn behind the card's other parts.
  RectTransform& frame = engine::ui::fill(root, "Frame");
  c.frame = &frame.object().addComponent<engine::Image>();
  c.frame->setColor(Palette::card);
  c.icon = &Widgets::panel(root, "Icon", {140, 140}, {0, 95}, Palette::counter);
  c.amount = &Widgets::label(root, "Amount", "", {60, 40}, static_cast<int>(kFont), {120, 40});
  c.name = &Widgets::label(root, "Name", "", {0, 0}, static_cast<int>(kFont), {cardWidth - 10, 40});
  c.price = &Widgets::label(root, "Price", "", {20, -60}, static_cast<int>(kFont), {cardWidth - 90, 50});
  c.buy = &Widgets::button(root, Texts::shopBuyButton, Texts::shopBuyLabel, {0, -115}, {cardWidth - 20, Palette::minButtonHeight},
                           Palette::button, static_cast<int>(kFont) + 6);
  return c;
}

void PageShop::wireOffer(ItemPackageNonIap& item, const ShopCard& c) {
  // Call this once per item: the lists and the button's handlers are appended to, so a second call
  // would make one press run onClick twice. Parts that are null are skipped.
  item.amountPrefix = std::string(Texts::shopAmountPrefix);
  if (c.icon) item.listIconContainer.emplace_back(engine::Ref<engine::Transform>(*c.icon));
  if (c.amount) item.listTextAmount.emplace_back(*c.amount);
  if (c.price) item.textPrice = engine::Ref<engine::Text>(*c.price);
  // Bound through the base member, yet the call is virtual, so a derived item's own onClick runs.
  if (c.buy) c.buy->onClick().add(engine::Ref<ItemPackageNonIap>(item), &ItemPackageNonIap::onClick);
}

PanelDailyShop& PageShop::dailyShopPanel(engine::Transform& section, const std::vector<PackageType>& slotTypes) {
  PanelDailyShop& panel = section.object().addComponent<PanelDailyShop>();
  // The panel's list keeps the order of slotTypes, and index i is also the card's place in the
  // section.
  for (std::size_t i = 0; i < slotTypes.size(); ++i)
    panel.listItemPackageDailyShop.emplace_back(dailySlot(section, static_cast<int>(i), slotTypes[i]));
  return panel;
}

engine::RectTransform* PageShop::section(PageShop& page, std::string_view name) {
  // The path repeats the names given in buildInto; renaming Scroll or Content there would make
  // every lookup here return null.
  engine::Transform* found = page.transform().find("Scroll/Content/" + std::string(name));
  return found ? engine::rectOf(found->object()) : nullptr;
}

void PageShop::buildInto(RectTransform& page) {
  RectTransform& view = Widgets::panel(page, "Scroll", {kWidth, 0}, {}, Palette::background);
  // The anchors stretch the view over the page, then the offsets set its edges: flush on three
  // sides and 120 below the top, clear of the title band.
  view.setAnchors({0, 0}, {1, 1});
  view.setOffsetMin({0, 0});
  view.setOffsetMax({0, -kTitleBand});
  view.object().addComponent<engine::Mask>();
  engine::ScrollRect& scroll = view.object().addComponent<engine::ScrollRect>();
  scroll.setHorizontal(false);
  RectTransform& content = engine::ui::fill(view, "Content");
  // The sum of the three sections, 440 + 820 + 820 = 2080; a new section must be added here too,
  // or its cards could not be scrolled to.
  const float height = sectionHeight(dailyShopRows) + sectionHeight(chestRows) + sectionHeight(offerRows);
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, height});
  content.setAnchoredPosition({0, 0});
  scroll.setContent(&content);

  // Running offset of the next section: 0, then 440, then 1260. It must advance by the same row
  // counts that the sections are built with.
  float top = 0;
  RectTransform& daily = addSection(content, Texts::shopDailyShopSection, Texts::shopDailyShopTitle, dailyShopRows, top);
  dailyShopPanel(daily, dailyShopSlots());
  top += sectionHeight(dailyShopRows);
  buildChests(addSection(content, Texts::shopChestSection, Texts::shopChestTitle, chestRows, top));
  top += sectionHeight(chestRows);
  buildOffers(addSection(content, Texts::shopOfferSection, Texts::shopOfferTitle, offerRows, top));
}

engine::Ref<PageShop> PageShop::openCanvas() {
  // Both the canvas and a page inside it are needed for reuse; a canvas of that name without a
  // page falls through to a new build.
  if (engine::SceneObject* open = engine::findObject(Texts::shopCanvasName))
    if (PageShop* page = open->getComponentInChildren<PageShop>()) return engine::Ref<PageShop>(*page);
  RectTransform& canvas = engine::ui::canvas(std::string(Texts::shopCanvasName), kCanvasSortingOrder);
  RectTransform& root = Widgets::panel(canvas, Texts::shopPageName, {kWidth, 0}, {}, Palette::background);
  // The panel was given no height, so it depends on this to fill the canvas.
  root.stretch();
  PageShop& page = root.object().addComponent<PageShop>();
  RectTransform& title = *engine::rectOf(Widgets::label(root, "Title", Texts::lobbyTabLabels[LobbyMainPanel::PAGE_SHOP_INDEX], {}, 56, {600, 90}).object());
  title.setAnchors({0.5f, 1}, {0.5f, 1});
  title.setAnchoredPosition({-120, -kTitleBand / 2});
  buildInto(root);
  engine::Button& close = Widgets::button(root, Texts::shopCloseButton, Texts::shopCloseLabel, {}, {240, Palette::minButtonHeight},
                                          Palette::buttonBack);
  RectTransform& closeRect = *engine::rectOf(close.object());
  closeRect.setAnchors({1, 1}, {1, 1});
  closeRect.setAnchoredPosition({-130, -kTitleBand / 2});
  engine::Ref<engine::SceneObject> canvasObject(canvas.object());
  // Destroying the canvas takes the page and this button with it. The handler holds a Ref and
  // tests it, so a canvas already gone is not destroyed twice.
  close.onClick().add([canvasObject] {
    if (canvasObject) engine::destroy(*canvasObject);
  });
  return engine::Ref<PageShop>(page);
}

}  // namespace game

/*
 * Builds the research and talent screens, their item templates and three popups in code, setting
 * references and click handlers on the components as it goes. registerTemplates ties builder
 * functions to template paths, and the page builders ask for templates by path, so registration
 * has to come first. Both pages start from screen(), which gives a switched-off panel with a title
 * and a Close button; they are then filled and made current as the last step. The ability rings
 * read the content while their builder runs, so content that arrives later does not add nodes to a
 * list already built.
 */
#include "lobby/ResearchTalentBuild.h"

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/AbilityHolder.h"
#include "lobby/ILvResearchAbility.h"
#include "lobby/ILvTalent.h"
#include "lobby/PageResearch.h"
#include "lobby/PageResearchSubAbility.h"
#include "lobby/PanelAbilityInfo.h"
#include "lobby/PanelTalentDetail.h"
#include "lobby/PopupGuideEnhancement.h"
#include "lobby/Texts.h"
#include "lobby/UiListItemAbility.h"
#include "lobby/UiListTalent.h"
#include "ui/ButtonControls.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/NotificationNode.h"
#include "ui/Palette.h"
#include "ui/PopupTemplate.h"
#include "ui/TouchDownOneTime.h"
#include "ui/Widgets.h"

namespace game::ResearchTalentBuild {

namespace {

using engine::RectTransform;
using engine::Vector2;

// Roles used in this file, mapped onto the shared palette. Some serve two places: kNode is both
// the ability icon's colour and the background of a talent not owned, and kOwned is both the owned
// background and the two chain markers.
constexpr engine::Color kScreen = Palette::background;
constexpr engine::Color kPanel = Palette::counter;
constexpr engine::Color kNode = Palette::tab;
constexpr engine::Color kLocked = Palette::tabLocked;
constexpr engine::Color kUpgradable = Palette::buttonGo;
constexpr engine::Color kSelected = Palette::tabFocused;
constexpr engine::Color kOwned = Palette::gold;
constexpr engine::Color kDot = Palette::enemy;
constexpr engine::Color kLine = Palette::labelMuted;
/// The screens leave the lobby's top bar in view: they cover the pager and the tab bar.
constexpr Vector2 kScreenSize{1080, 1620};
// With a height of 1620, this centre puts the screen between y = -960 and y = 660 of its parent.
constexpr float kScreenCentre = -150;
// Half of kScreenSize's height, so it is the top edge measured from the screen's own centre, and
// its negative is the bottom edge. It has to change together with that height, because the title,
// tabs and info panel are placed from it.
constexpr float kScreenTop = 810;
/// Ring r lies on a circle of this radius about the rings' centre.
constexpr float kRing0Radius = 110;
// Ring 2 gets a radius of 110 + 2 * 115 = 340. The step also has to stay above the selection
// marker's 108, or markers at the same angle on neighbouring rings would touch.
constexpr float kRingStep = 115;
constexpr float kNodeSize = Palette::minButtonHeight;
// Smaller than kRingStep by 27, which is the gap between two icons at the same angle on
// neighbouring rings.
constexpr float kIconSize = 88;
constexpr float kButtonHeight = Palette::minButtonHeight;

// Hands the same rect back, so that placing can be chained with further calls.
RectTransform& at(RectTransform& r, float x, float y) {
  r.setAnchoredPosition({x, y});
  return r;
}

// Takes x and y as plain numbers and passes them on as one position; the defaults suit a single
// line of body text.
engine::Text& label(engine::Transform& parent, std::string name, std::string_view text, float x, float y, int size = 40,
                    Vector2 box = {600, 80}) {
  return Widgets::label(parent, name, text, {x, y}, size, box);
}

/// A ButtonText on a panel of that colour, its label dark on light colours and white on dark ones.
ButtonText& buttonText(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       Vector2 size = {280, kButtonHeight}, engine::Color color = Palette::button) {
  // The button component goes on the panel's own object, so the whole panel is the button and the
  // label is its child.
  RectTransform& r = Widgets::panel(parent, name, size, {x, y}, color);
  ButtonText& b = r.object().addComponent<ButtonText>();
  // The three channels are summed and alpha is ignored. A colour of 0.2, 0.4, 0.6 sums to 1.2 and
  // gets the light label; 0.9, 0.7, 0.2 sums to 1.8 and gets the dark one.
  const bool dark = color.r + color.g + color.b < 1.5f;
  Widgets::label(r, "Label", text, {}, 36, size, dark ? Palette::label : Palette::labelDark);
  b.wireDefaults();
  return b;
}

// A plain coloured picture for showing state. It returns the object and not the image, because the
// callers keep it in order to switch it on and off.
engine::Ref<engine::SceneObject> marker(engine::Transform& parent, std::string name, engine::Color color, Vector2 size,
                                        float x = 0, float y = 0) {
  engine::Image& image = engine::ui::image(parent, std::move(name), color, size);
  // Markers lie within tappable areas, so they must not take the touch meant for the button.
  image.setRaycastTarget(false);
  at(*engine::rectOf(image.object()), x, y);
  return engine::Ref<engine::SceneObject>(image.object());
}

template <class C, class F>
void onClick(engine::Button& b, C& target, F f) {
  // The handler keeps a Ref and a copy of the member pointer, nothing from the caller's stack, so
  // it can run long after the builder has returned. The Ref is tested at each click, and an empty
  // one makes the click do nothing.
  engine::Ref<C> ref(target);
  b.onClick().add([ref, f] {
    if (ref) (ref.get()->*f)();
  });
}

/// A screen over the pager: its backdrop, title and Close button, switched off.
template <class P>
P& screen(engine::Transform& parent, std::string name, std::string_view title) {
  RectTransform& root = Widgets::panel(parent, name, kScreenSize, {0, kScreenCentre}, kScreen);
  // Switched off before the page component is added, so the component joins an object that is
  // already inactive.
  root.object().setActive(false);
  P& page = root.object().template addComponent<P>();
  label(root, "Title", title, 0, kScreenTop - 70, 56);
  ButtonText& close = buttonText(root, "ButtonClose", Texts::lobbyScreenCloseLabel, 400, kScreenTop - 70, {220, kButtonHeight},
                                Palette::buttonBack);
  // Written out instead of going through onClick, because hide takes an argument and the helper
  // calls its member function with none.
  engine::Ref<P> ref(page);
  close.onClick().add([ref] {
    if (ref) ref->hide(0);
  });
  return page;
}

// ---- Research ------------------------------------------------------------------------------------

/// The tap area is a button's height; the node's picture inside it is smaller, so neighbouring
/// rings stay apart.
void buildAbilityItem(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({kNodeSize, kNodeSize});
  ILvResearchAbility& item = root.addComponent<ILvResearchAbility>();
  // 108 units against the icon's 88, so it reaches 10 units past the icon on each side.
  item.markerSelected = marker(rect, "Selected", kSelected, {kIconSize + 20, kIconSize + 20});
  item.markerSelected->setActive(false);
  engine::Image& icon = engine::ui::image(rect, "Icon", kNode, {kIconSize, kIconSize});
  item.icon = engine::Ref<engine::Image>(icon);
  // Left switched on while the selected and upgradable markers are switched off: a fresh copy
  // looks locked until its state is set. The two small markers sit in opposite corners, so they
  // can show together without overlapping.
  item.markerLocked = marker(rect, "Locked", kLocked, {32, 32}, -32, -32);
  item.markerUpgradable = marker(rect, "Upgradable", kUpgradable, {32, 32}, 32, 32);
  item.markerUpgradable->setActive(false);
  engine::Button& tap = root.addComponent<engine::Button>();
  tap.setTargetGraphic(&icon);
  onClick(tap, item, &ILvResearchAbility::onClick);
}

/// The ability rings from the content's research graph: node k of the graph is list entry k.
void buildAbilityList(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({1060, 1060});
  UiListItemAbility& list = root.addComponent<UiListItemAbility>();
  // Set before the content is looked at, so a list built without content still has its item
  // template; it just has no holders.
  list.itemTemplate = engine::Resources::loadTemplate<ILvResearchAbility>(abilityItemPath);
  const auto content = ContentLoader::content();
  if (!content) return;
  // The nodes of each ring are counted first, because the angle between neighbours is 360 divided
  // by that count and must be known before the first one is placed.
  std::map<int, int> perRing;
  for (const auto& node : content->listResearchNode)
    if (node) ++perRing[node->ringIndex];
  std::map<int, int> placed;
  std::map<std::string, engine::Ref<AbilityHolder>, std::less<>> byId;
  for (const auto& node : content->listResearchNode) {
    if (!node) continue;
    // The node's position within its own ring, counted in content order; nodes of different rings
    // may be mixed in the content.
    const int k = placed[node->ringIndex]++;
    const float radius = kRing0Radius + kRingStep * static_cast<float>(node->ringIndex);
    // Every other ring turns by half a step, so the rings read as rings and not as spokes.
    const float count = static_cast<float>(perRing[node->ringIndex]);
    // Ring 0 is even too but is left unturned. Ring 2 with 8 nodes turns by 180 / 8 = 22.5
    // degrees, half of its 45 degree step.
    const float turn = node->ringIndex % 2 == 0 && node->ringIndex > 0 ? 180.f / count : 0.f;
    // Starts at 90 degrees, the top, and runs counter-clockwise; the last factor turns degrees
    // into radians. On ring 1, radius 225, with 6 nodes, node 0 lands at (0, 225) and node 1, at
    // 150 degrees, at about (-195, 112.5).
    const float angle = (90.f + turn + 360.f * static_cast<float>(k) / count) * 0.017453292f;
    RectTransform& r = engine::ui::fill(root.transform(), "Node" + std::to_string(list.listHolder.size()));
    // Both anchors go to the parent's centre, so the size below is the real size and the position
    // is an offset from the rings' centre.
    r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.setSizeDelta({kNodeSize, kNodeSize});
    at(r, radius * std::cos(angle), radius * std::sin(angle));
    AbilityHolder& holder = r.object().addComponent<AbilityHolder>();
    holder.ringIndex = node->ringIndex;
    holder.buffFormation = node->buffFormation;
    holder.icon = node->icon;
    list.listHolder.emplace_back(holder);
    // emplace keeps the first entry, so if two nodes share an id, links to that id lead to the
    // first of them.
    byId.emplace(node->id, holder);
  }
  // Neighbours are linked in a second pass, since a node may name one that comes later in the
  // content. k moves only past non-null nodes, exactly as the first pass filled listHolder; if the
  // two loops skipped differently, links would land on the wrong holders. Ids without a node are
  // dropped, and a link runs one way unless the other node lists it too.
  std::size_t k = 0;
  for (const auto& node : content->listResearchNode) {
    if (!node) continue;
    AbilityHolder& holder = *list.listHolder[k++];
    for (const std::string& id : node->listAround)
      if (auto found = byId.find(id); found != byId.end()) holder.listAroundHolder.push_back(found->second);
  }
}

// Sits flush with the screen's bottom edge: its centre is at -660, so it covers -810 to -510. The
// effect and price texts start empty and the panel starts hidden, to be filled before it is shown.
PanelAbilityInfo& buildAbilityInfo(engine::Transform& parent) {
  RectTransform& r = Widgets::panel(parent, "PanelAbilityInfo", {1000, 300}, {0, -kScreenTop + 150}, kPanel);
  PanelAbilityInfo& panel = r.object().addComponent<PanelAbilityInfo>();
  panel.textEffect = engine::Ref<engine::Text>(label(r, "Effect", "", 0, 90, 40, {900, 80}));
  label(r, "RedBeansLabel", Texts::researchRedBeansLabel, -300, 10, 34, {300, 60});
  panel.textAbilityPointPrice = engine::Ref<engine::Text>(label(r, "RedBeans", "", -300, -60, 40, {300, 60}));
  label(r, "CoinsLabel", Texts::researchCoinsLabel, 0, 10, 34, {300, 60});
  panel.textGoldPrice = engine::Ref<engine::Text>(label(r, "Coins", "", 0, -60, 40, {300, 60}));
  ButtonText& learn = buttonText(r, "ButtonLearn", Texts::researchLearnLabel, 330, -40, {280, kButtonHeight}, Palette::buttonGo);
  panel.buttonLearn = engine::Ref<ButtonText>(learn);
  onClick(learn, panel, &PanelAbilityInfo::onClickButtonLearn);
  r.object().setActive(false);
  return panel;
}

// The order of the arguments is the tab index: left is 0 and right is 1, both in listButtonTab and
// in the call to onClickTab.
UiButtonTab& tabBar(engine::Transform& parent, std::string_view left, std::string_view right) {
  RectTransform& bar = Widgets::panel(parent, "Tabs", {1080, 140}, {0, kScreenTop - 190}, Palette::bar);
  UiButtonTab& tabs = bar.object().addComponent<UiButtonTab>();
  const std::string_view names[] = {left, right};
  for (int i = 0; i < 2; ++i) {
    // Centres at -270 and 270 with a width of 460 give -500 to -40 and 40 to 500, which leaves 80
    // units between the tabs.
    ButtonText& tab = buttonText(bar, "Tab" + std::to_string(i), names[i], -270.f + 540.f * static_cast<float>(i), 0,
                                 {460, kButtonHeight}, Palette::tab);
    ItemNode& node = tab.object().addComponent<ItemNode>();
    node.itemPositive = marker(tab.transform(), "Selected", kSelected, {460, 10}, 0, -62);
    tabs.listButtonTab.emplace_back(node);
    engine::Ref<UiButtonTab> ref(tabs);
    // i is captured by value, so each tab reports its own index and not the loop's final one.
    tab.onClick().add([ref, i] {
      if (ref) ref->onClickTab(i);
    });
  }
  return tabs;
}

// ---- Talents -------------------------------------------------------------------------------------

ILvTalentSingle& buildTalentSingle(engine::Transform& parent, std::string name, float x) {
  RectTransform& r = Widgets::panel(parent, name, {170, 170}, {x, 10}, kPanel);
  ILvTalentSingle& single = r.object().addComponent<ILvTalentSingle>();
  RectTransform& bg = engine::ui::fill(r, "Background");
  ItemNode& node = bg.object().addComponent<ItemNode>();
  // The two pictures have the same size and cover the same place, as the positive and negative
  // sides of one ItemNode, which is meant to show one of them at a time.
  node.itemPositive = marker(bg, "Owned", kOwned, {170, 170});
  node.itemNegative = marker(bg, "Locked", kNode, {170, 170});
  single.nodeBgActive = engine::Ref<ItemNode>(node);
  engine::Image& icon = engine::ui::image(r, "Icon", Palette::label, {130, 130});
  icon.setRaycastTarget(false);
  single.icon = engine::Ref<engine::Image>(icon);
  single.redNotice = marker(r, "RedNotice", kDot, {36, 36}, 70, 70);
  single.redNotice->setActive(false);
  // The notification component and the talent refer to the same dot, so either can switch it, and
  // the last change is the one seen.
  NotificationNode& dot = r.object().addComponent<NotificationNode>();
  dot.iconAlarm = single.redNotice;
  return single;
}

void buildTalentRow(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({1000, 220});
  // The page puts the rows in a vertical list, which needs a preferred size to lay them out; it
  // repeats the size set above, so the two have to change together.
  engine::ui::preferSize(rect, 1000, 220);
  ILvTalent& row = root.addComponent<ILvTalent>();
  RectTransform& lines = engine::ui::fill(rect, "GroupLine");
  row.groupLine = engine::Ref<engine::SceneObject>(lines.object());
  // Each line covers y from -165 to -35 while the row ends at -110, so it hangs 55 units below the
  // row, towards the item in the same column of the next one. Its x matches the item's x of -250
  // or 250.
  engine::Image& left = engine::ui::image(lines, "LineLeft", kLine, {12, 130});
  at(*engine::rectOf(left.object()), -250, -100);
  engine::Image& right = engine::ui::image(lines, "LineRight", kLine, {12, 130});
  at(*engine::rectOf(right.object()), 250, -100);
  row.lineLeft = engine::Ref<engine::Image>(left);
  row.lineRight = engine::Ref<engine::Image>(right);
  ILvTalentSingle& l = buildTalentSingle(rect, "ItemLeft", -250);
  ILvTalentSingle& r = buildTalentSingle(rect, "ItemRight", 250);
  row.itemLeft = engine::Ref<ILvTalentSingle>(l);
  row.itemRight = engine::Ref<ILvTalentSingle>(r);
  row.textWave = engine::Ref<engine::Text>(label(rect, "TextWave", "", 0, 10, 32, {300, 60}));
  engine::Button& tapLeft = l.object().addComponent<engine::Button>();
  engine::Button& tapRight = r.object().addComponent<engine::Button>();
  onClick(tapLeft, row, &ILvTalent::onClickLeft);
  onClick(tapRight, row, &ILvTalent::onClickRight);
}

void buildTalentDetail(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({600, 300});
  // The pivot is the middle of the top edge, so whoever places the panel gives the point it hangs
  // down from.
  rect.setPivot({0.5f, 1.f});
  root.addComponent<engine::Image>().setColor(Palette::card);
  PanelTalentDetail& panel = root.addComponent<PanelTalentDetail>();
  panel.textDescription = engine::Ref<engine::Text>(label(rect, "Description", "", 0, 80, 36, {560, 100}));
  panel.textPrice = engine::Ref<engine::Text>(label(rect, "Price", "", -150, -70, 40, {240, 80}));
  ButtonText& pay = buttonText(rect, "ButtonPay", Texts::talentPayLabel, 130, -70, {260, kButtonHeight}, Palette::buttonGo);
  panel.buttonPay = engine::Ref<ButtonText>(pay);
  onClick(pay, panel, &PanelTalentDetail::onClickButtonPay);
}

// Shared by the popups that have a title and nothing else; it takes the base Popup, so it fits
// both of their types.
void buildPlainTitled(Popup& popup, std::string_view title) {
  Widgets::popupPanel(popup.transform(), title, {900, 700});
  popup.hideOnTouchOut = true;
}

}  // namespace

// buildPageTalent loads the row and the detail panel by the same path constants as here, so a path
// changed in only one place would leave a page without its template.
void registerTemplates() {
  engine::Resources::registerTemplate(abilityItemPath, buildAbilityItem, {.ui = true});
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::shared, ResourcePaths::uiListItemAbility}),
                                      buildAbilityList, {.ui = true});
  engine::Resources::registerTemplate(talentRowPath, buildTalentRow, {.ui = true});
  engine::Resources::registerTemplate(talentDetailPath, buildTalentDetail, {.ui = true});
  PopupTemplate::registerPopup<PopupGuideEnhancement>({}, buildPopupGuideEnhancement);
  // The lambda gives the typed popup and its title to the shared builder.
  PopupTemplate::registerPopup<PopupAttributes>({}, [](PopupAttributes& p) { buildPlainTitled(p, Texts::popupAttributesTitle); });
  PopupTemplate::registerPopup<PopupForge>({}, [](PopupForge& p) { buildPlainTitled(p, Texts::popupForgeTitle); });
}

PageResearch& buildPageResearch(engine::Transform& parent) {
  PageResearch& page = screen<PageResearch>(parent, "PageResearch", Texts::researchTitle);
  RectTransform& root = *engine::rectOf(page.object());
  page.uiTab = engine::Ref<UiButtonTab>(tabBar(root, Texts::researchTabAbility, Texts::researchTabPandora));

  RectTransform& abilities = engine::ui::fill(root, "GroupAbility");
  PageResearchSubAbility& sub = abilities.object().addComponent<PageResearchSubAbility>();
  // Without a template, or when the copy fails, the Ref is empty and the page is still built, only
  // without rings. The copy is 1060 high and centred at 20, so it covers -510 to 550: exactly
  // between the info panel's top and the tab bar's bottom.
  engine::TemplateOf<UiListItemAbility> rings = ResourceLoader::getTemplateUiListItemAbility();
  if (engine::Ref<UiListItemAbility> list = rings ? engine::instantiate(rings, &abilities) : engine::Ref<UiListItemAbility>())
    at(*engine::rectOf(list->object()), 0, 20);
  sub.panelAbilityInfo = engine::Ref<PanelAbilityInfo>(buildAbilityInfo(abilities));
  page.listGroupAbility.emplace_back(abilities.object());

  RectTransform& pandora = engine::ui::fill(root, "GroupPandora");
  label(pandora, "Soon", Texts::researchPandoraSoon, 0, 0, 44, {900, 80});
  // The ability group stays on and this one goes off, which matches tab 0 as the starting view.
  pandora.object().setActive(false);
  page.listGroupPandora.emplace_back(pandora.object());
  // Done last, so whoever asks for the current page gets one with its tabs and groups in place.
  PageResearch::setCurrent(page);
  return page;
}

PageTalent& buildPageTalent(engine::Transform& parent) {
  PageTalent& page = screen<PageTalent>(parent, "PageTalent", Texts::talentTitle);
  RectTransform& root = *engine::rectOf(page.object());
  // Covers -810 to 670 of the screen, from the bottom edge up to just under the title.
  RectTransform& area = Widgets::panel(root, "ListTalent", {1080, 1480}, {0, -70}, kScreen);
  UiListTalent& list = area.object().addComponent<UiListTalent>();
  TouchDownOneTime& touch = area.object().addComponent<TouchDownOneTime>();
  // The touch component uses the panel's own image; refOrEmpty gives an empty reference if there
  // is none.
  touch.image = engine::refOrEmpty(area.object().getComponent<engine::Image>());
  engine::Ref<UiListTalent> listRef(list);
  touch.onTouchDown = [listRef] {
    if (listRef) listRef->onTouchDown();
  };
  // The chain markers stand at the same x as the row's items, -250 and 250, so they run along the
  // two talent columns. The list keeps their transforms, since it is their placing that matters.
  list.chainLeft = engine::Ref<engine::Transform>(marker(area, "ChainLeft", kOwned, {20, 40}, -250, 0)->transform());
  list.chainRight = engine::Ref<engine::Transform>(marker(area, "ChainRight", kOwned, {20, 40}, 250, 0)->transform());
  engine::VerticalLayoutGroup& rows = engine::ui::verticalList(area, "Rows", 6, {0, 0, 30, 0});
  list.layout = engine::Ref<RectTransform>(*engine::rectOf(rows.object()));
  // Only the templates are handed over; no row or detail panel is made here.
  list.rowTemplate = engine::Resources::loadTemplate<ILvTalent>(talentRowPath);
  list.panelDetailTemplate = engine::Resources::loadTemplate<PanelTalentDetail>(talentDetailPath);
  list.panelDetailContainer = engine::Ref<engine::Transform>(engine::ui::fill(area, "PanelDetailContainer").transform());
  list.notificationNode = engine::Ref<NotificationNode>(area.object().addComponent<NotificationNode>());
  PageTalent::setCurrent(page);
  return page;
}

void buildPopupGuideEnhancement(PopupGuideEnhancement& popup) {
  RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::guideEnhancementTitle, {940, 900});
  // One line of the guide: where to store the finished row, what it says and which member its
  // button calls. The table lives only while this function runs, so the loop copies what the
  // handler needs.
  struct Entry {
    engine::Ref<engine::SceneObject>* slot;
    std::string_view text;
    void (PopupGuideEnhancement::*go)();
  };
  const Entry entries[] = {{&popup.itemHero, Texts::guideHeroEntry, &PopupGuideEnhancement::goHero},
                           {&popup.itemBuilding, Texts::guideBuildingEntry, &PopupGuideEnhancement::goBuilding},
                           {&popup.itemRelic, Texts::guideRelicEntry, &PopupGuideEnhancement::goRelic}};
  // Goes in step with entries by index, and the loop's bound is written out, so a new entry has to
  // be added in all three places.
  const char* names[] = {"ItemHero", "ItemBuilding", "ItemRelic"};
  for (int i = 0; i < 3; ++i) {
    // The rows are centred at 150, -50 and -250; at a height of 170 that leaves 30 units between
    // them.
    RectTransform& row = Widgets::panel(panel, names[i], {860, 170}, {0, 150.f - 200.f * static_cast<float>(i)}, Palette::card);
    label(row, "Text", entries[i].text, -130, 0, 38, {560, 80});
    ButtonText& go = buttonText(row, "ButtonGo", Texts::guideGoLabel, 300, 0, {200, kButtonHeight}, Palette::buttonGo);
    onClick(go, popup, entries[i].go);
    *entries[i].slot = engine::Ref<engine::SceneObject>(row.object());
  }
  popup.hideOnTouchOut = true;
}

}  // namespace game::ResearchTalentBuild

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
#include "ui/PopupTemplate.h"
#include "ui/TouchDownOneTime.h"

namespace game::ResearchTalentBuild {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color kScreen{0.14f, 0.17f, 0.24f, 1.f};
constexpr engine::Color kPanel{0.2f, 0.24f, 0.32f, 1.f};
constexpr engine::Color kButton{0.95f, 0.78f, 0.25f, 1.f};
constexpr engine::Color kNode{0.55f, 0.6f, 0.7f, 1.f};
constexpr engine::Color kLocked{0.f, 0.f, 0.f, 0.55f};
constexpr engine::Color kUpgradable{0.3f, 0.85f, 0.4f, 1.f};
constexpr engine::Color kSelected{1.f, 0.9f, 0.3f, 0.8f};
constexpr engine::Color kOwned{0.95f, 0.78f, 0.25f, 1.f};
constexpr engine::Color kDot{0.9f, 0.2f, 0.2f, 1.f};
constexpr engine::Color kLine{0.8f, 0.8f, 0.85f, 1.f};
/// The screens leave the lobby's top bar (160 high) in view.
constexpr Vector2 kScreenSize{1080, 1760};
constexpr float kScreenTop = 880;
/// Ring r lies on a circle of this radius about the rings' centre.
constexpr float kRing0Radius = 110;
constexpr float kRingStep = 120;
constexpr float kNodeSize = 100;

RectTransform& at(RectTransform& r, float x, float y) {
  r.setAnchoredPosition({x, y});
  return r;
}

engine::Text& label(engine::Transform& parent, std::string name, std::string_view text, float x, float y, int size = 40,
                    Vector2 box = {600, 80}) {
  engine::Text& t = engine::ui::text(parent, std::move(name), text, size, engine::TextAnchor::MiddleCenter, box);
  at(*engine::rectOf(t.object()), x, y);
  return t;
}

ButtonText& buttonText(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       Vector2 size = {280, 100}) {
  RectTransform& r = engine::ui::panel(parent, std::move(name), kButton, size);
  at(r, x, y);
  ButtonText& b = r.object().addComponent<ButtonText>();
  engine::ui::text(r, "Label", text, 36);
  b.wireDefaults();
  return b;
}

engine::Ref<engine::SceneObject> marker(engine::Transform& parent, std::string name, engine::Color color, Vector2 size,
                                        float x = 0, float y = 0) {
  engine::Image& image = engine::ui::image(parent, std::move(name), color, size);
  image.setRaycastTarget(false);
  at(*engine::rectOf(image.object()), x, y);
  return engine::Ref<engine::SceneObject>(image.object());
}

template <class C, class F>
void onClick(engine::Button& b, C& target, F f) {
  engine::Ref<C> ref(target);
  b.onClick().add([ref, f] {
    if (ref) (ref.get()->*f)();
  });
}

/// A screen over the pager: its backdrop, title and Close button, switched off.
template <class P>
P& screen(engine::Transform& parent, std::string name, std::string_view title) {
  RectTransform& root = engine::ui::panel(parent, std::move(name), kScreen, kScreenSize);
  at(root, 0, -80);
  root.object().setActive(false);
  P& page = root.object().template addComponent<P>();
  label(root, "Title", title, 0, kScreenTop - 70, 56);
  ButtonText& close = buttonText(root, "ButtonClose", Texts::lobbyScreenCloseLabel, 400, kScreenTop - 70, {220, 100});
  engine::Ref<P> ref(page);
  close.onClick().add([ref] {
    if (ref) ref->hide(0);
  });
  return page;
}

// ---- Research ------------------------------------------------------------------------------------

void buildAbilityItem(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({kNodeSize, kNodeSize});
  engine::Image& icon = root.addComponent<engine::Image>();
  icon.setColor(kNode);
  ILvResearchAbility& item = root.addComponent<ILvResearchAbility>();
  item.icon = engine::Ref<engine::Image>(icon);
  item.markerSelected = marker(rect, "Selected", kSelected, {kNodeSize + 20, kNodeSize + 20});
  item.markerSelected->setActive(false);
  item.markerSelected->transform().setAsFirstSibling();
  item.markerLocked = marker(rect, "Locked", kLocked, {kNodeSize, kNodeSize});
  item.markerUpgradable = marker(rect, "Upgradable", kUpgradable, {30, 30}, 38, 38);
  item.markerUpgradable->setActive(false);
  engine::Button& tap = root.addComponent<engine::Button>();
  tap.setTargetGraphic(&icon);
  onClick(tap, item, &ILvResearchAbility::onClick);
}

/// The ability rings from the content's research graph: node k of the graph is list entry k.
void buildAbilityList(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({1000, 1000});
  UiListItemAbility& list = root.addComponent<UiListItemAbility>();
  list.itemTemplate = engine::Resources::loadTemplate<ILvResearchAbility>(abilityItemPath);
  const auto content = ContentLoader::content();
  if (!content) return;
  std::map<int, int> perRing;
  for (const auto& node : content->listResearchNode)
    if (node) ++perRing[node->ringIndex];
  std::map<int, int> placed;
  std::map<std::string, engine::Ref<AbilityHolder>, std::less<>> byId;
  for (const auto& node : content->listResearchNode) {
    if (!node) continue;
    const int k = placed[node->ringIndex]++;
    const float radius = kRing0Radius + kRingStep * static_cast<float>(node->ringIndex);
    const float angle = (90.f + 360.f * static_cast<float>(k) / static_cast<float>(perRing[node->ringIndex])) * 0.017453292f;
    RectTransform& r = engine::ui::fill(root.transform(), "Node" + std::to_string(list.listHolder.size()));
    r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.setSizeDelta({kNodeSize, kNodeSize});
    at(r, radius * std::cos(angle), radius * std::sin(angle));
    AbilityHolder& holder = r.object().addComponent<AbilityHolder>();
    holder.ringIndex = node->ringIndex;
    holder.buffFormation = node->buffFormation;
    holder.icon = node->icon;
    list.listHolder.emplace_back(holder);
    byId.emplace(node->id, holder);
  }
  std::size_t k = 0;
  for (const auto& node : content->listResearchNode) {
    if (!node) continue;
    AbilityHolder& holder = *list.listHolder[k++];
    for (const std::string& id : node->listAround)
      if (auto found = byId.find(id); found != byId.end()) holder.listAroundHolder.push_back(found->second);
  }
}

PanelAbilityInfo& buildAbilityInfo(engine::Transform& parent) {
  RectTransform& r = engine::ui::panel(parent, "PanelAbilityInfo", kPanel, {1000, 380});
  at(r, 0, -640);
  PanelAbilityInfo& panel = r.object().addComponent<PanelAbilityInfo>();
  panel.textEffect = engine::Ref<engine::Text>(label(r, "Effect", "", 0, 120, 40, {900, 80}));
  label(r, "RedBeansLabel", Texts::researchRedBeansLabel, -300, 30, 34, {300, 60});
  panel.textAbilityPointPrice = engine::Ref<engine::Text>(label(r, "RedBeans", "", -300, -30, 40, {300, 60}));
  label(r, "CoinsLabel", Texts::researchCoinsLabel, 0, 30, 34, {300, 60});
  panel.textGoldPrice = engine::Ref<engine::Text>(label(r, "Coins", "", 0, -30, 40, {300, 60}));
  ButtonText& learn = buttonText(r, "ButtonLearn", Texts::researchLearnLabel, 330, -20);
  panel.buttonLearn = engine::Ref<ButtonText>(learn);
  onClick(learn, panel, &PanelAbilityInfo::onClickButtonLearn);
  r.object().setActive(false);
  return panel;
}

UiButtonTab& tabBar(engine::Transform& parent, std::string_view left, std::string_view right) {
  RectTransform& bar = engine::ui::panel(parent, "Tabs", kPanel, {1080, 120});
  at(bar, 0, kScreenTop - 190);
  UiButtonTab& tabs = bar.object().addComponent<UiButtonTab>();
  const std::string_view names[] = {left, right};
  for (int i = 0; i < 2; ++i) {
    ButtonText& tab = buttonText(bar, "Tab" + std::to_string(i), names[i], -270.f + 540.f * static_cast<float>(i), 0, {460, 100});
    ItemNode& node = tab.object().addComponent<ItemNode>();
    node.itemPositive = marker(tab.transform(), "Selected", kSelected, {460, 10}, 0, -55);
    tabs.listButtonTab.emplace_back(node);
    engine::Ref<UiButtonTab> ref(tabs);
    tab.onClick().add([ref, i] {
      if (ref) ref->onClickTab(i);
    });
  }
  return tabs;
}

// ---- Talents -------------------------------------------------------------------------------------

ILvTalentSingle& buildTalentSingle(engine::Transform& parent, std::string name, float x) {
  RectTransform& r = engine::ui::panel(parent, std::move(name), kPanel, {170, 170});
  at(r, x, 20);
  ILvTalentSingle& single = r.object().addComponent<ILvTalentSingle>();
  RectTransform& bg = engine::ui::fill(r, "Background");
  ItemNode& node = bg.object().addComponent<ItemNode>();
  node.itemPositive = marker(bg, "Owned", kOwned, {170, 170});
  node.itemNegative = marker(bg, "Locked", kNode, {170, 170});
  single.nodeBgActive = engine::Ref<ItemNode>(node);
  engine::Image& icon = engine::ui::image(r, "Icon", {1, 1, 1, 1}, {130, 130});
  icon.setRaycastTarget(false);
  single.icon = engine::Ref<engine::Image>(icon);
  single.redNotice = marker(r, "RedNotice", kDot, {36, 36}, 70, 70);
  single.redNotice->setActive(false);
  NotificationNode& dot = r.object().addComponent<NotificationNode>();
  dot.iconAlarm = single.redNotice;
  return single;
}

void buildTalentRow(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({1000, 230});
  engine::ui::preferSize(rect, 1000, 230);
  ILvTalent& row = root.addComponent<ILvTalent>();
  RectTransform& lines = engine::ui::fill(rect, "GroupLine");
  row.groupLine = engine::Ref<engine::SceneObject>(lines.object());
  engine::Image& left = engine::ui::image(lines, "LineLeft", kLine, {12, 140});
  at(*engine::rectOf(left.object()), -250, -100);
  engine::Image& right = engine::ui::image(lines, "LineRight", kLine, {12, 140});
  at(*engine::rectOf(right.object()), 250, -100);
  row.lineLeft = engine::Ref<engine::Image>(left);
  row.lineRight = engine::Ref<engine::Image>(right);
  ILvTalentSingle& l = buildTalentSingle(rect, "ItemLeft", -250);
  ILvTalentSingle& r = buildTalentSingle(rect, "ItemRight", 250);
  row.itemLeft = engine::Ref<ILvTalentSingle>(l);
  row.itemRight = engine::Ref<ILvTalentSingle>(r);
  row.textWave = engine::Ref<engine::Text>(label(rect, "TextWave", "", 0, 20, 32, {300, 60}));
  engine::Button& tapLeft = l.object().addComponent<engine::Button>();
  engine::Button& tapRight = r.object().addComponent<engine::Button>();
  onClick(tapLeft, row, &ILvTalent::onClickLeft);
  onClick(tapRight, row, &ILvTalent::onClickRight);
}

void buildTalentDetail(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({600, 300});
  rect.setPivot({0.5f, 1.f});
  root.addComponent<engine::Image>().setColor(kPanel);
  PanelTalentDetail& panel = root.addComponent<PanelTalentDetail>();
  panel.textDescription = engine::Ref<engine::Text>(label(rect, "Description", "", 0, 80, 36, {560, 100}));
  panel.textPrice = engine::Ref<engine::Text>(label(rect, "Price", "", -150, -70, 40, {240, 80}));
  ButtonText& pay = buttonText(rect, "ButtonPay", Texts::talentPayLabel, 130, -70, {260, 100});
  panel.buttonPay = engine::Ref<ButtonText>(pay);
  onClick(pay, panel, &PanelTalentDetail::onClickButtonPay);
}

void buildPlainTitled(Popup& popup, std::string_view title) {
  RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", kScreen, {900, 700});
  label(panel, "Title", title, 0, 280, 52);
  popup.hideOnTouchOut = true;
}

}  // namespace

void registerTemplates() {
  engine::Resources::registerTemplate(abilityItemPath, buildAbilityItem, {.ui = true});
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::shared, ResourcePaths::uiListItemAbility}),
                                      buildAbilityList, {.ui = true});
  engine::Resources::registerTemplate(talentRowPath, buildTalentRow, {.ui = true});
  engine::Resources::registerTemplate(talentDetailPath, buildTalentDetail, {.ui = true});
  PopupTemplate::registerPopup<PopupGuideEnhancement>({}, buildPopupGuideEnhancement);
  PopupTemplate::registerPopup<PopupAttributes>({}, [](PopupAttributes& p) { buildPlainTitled(p, Texts::popupAttributesTitle); });
  PopupTemplate::registerPopup<PopupForge>({}, [](PopupForge& p) { buildPlainTitled(p, Texts::popupForgeTitle); });
}

PageResearch& buildPageResearch(engine::Transform& parent) {
  PageResearch& page = screen<PageResearch>(parent, "PageResearch", Texts::researchTitle);
  RectTransform& root = *engine::rectOf(page.object());
  page.uiTab = engine::Ref<UiButtonTab>(tabBar(root, Texts::researchTabAbility, Texts::researchTabPandora));

  RectTransform& abilities = engine::ui::fill(root, "GroupAbility");
  PageResearchSubAbility& sub = abilities.object().addComponent<PageResearchSubAbility>();
  engine::TemplateOf<UiListItemAbility> rings = ResourceLoader::getTemplateUiListItemAbility();
  if (engine::Ref<UiListItemAbility> list = rings ? engine::instantiate(rings, &abilities) : engine::Ref<UiListItemAbility>())
    at(*engine::rectOf(list->object()), 0, 120);
  sub.panelAbilityInfo = engine::Ref<PanelAbilityInfo>(buildAbilityInfo(abilities));
  page.listGroupAbility.emplace_back(abilities.object());

  RectTransform& pandora = engine::ui::fill(root, "GroupPandora");
  label(pandora, "Soon", Texts::researchPandoraSoon, 0, 0, 44, {900, 80});
  pandora.object().setActive(false);
  page.listGroupPandora.emplace_back(pandora.object());
  PageResearch::setCurrent(page);
  return page;
}

PageTalent& buildPageTalent(engine::Transform& parent) {
  PageTalent& page = screen<PageTalent>(parent, "PageTalent", Texts::talentTitle);
  RectTransform& root = *engine::rectOf(page.object());
  RectTransform& area = engine::ui::panel(root, "ListTalent", kScreen, {1080, 1560});
  at(area, 0, -100);
  UiListTalent& list = area.object().addComponent<UiListTalent>();
  TouchDownOneTime& touch = area.object().addComponent<TouchDownOneTime>();
  touch.image = engine::refOrEmpty(area.object().getComponent<engine::Image>());
  engine::Ref<UiListTalent> listRef(list);
  touch.onTouchDown = [listRef] {
    if (listRef) listRef->onTouchDown();
  };
  list.chainLeft = engine::Ref<engine::Transform>(marker(area, "ChainLeft", kOwned, {20, 40}, -250, 0)->transform());
  list.chainRight = engine::Ref<engine::Transform>(marker(area, "ChainRight", kOwned, {20, 40}, 250, 0)->transform());
  engine::VerticalLayoutGroup& rows = engine::ui::verticalList(area, "Rows", 10, {0, 0, 40, 0});
  list.layout = engine::Ref<RectTransform>(*engine::rectOf(rows.object()));
  list.rowTemplate = engine::Resources::loadTemplate<ILvTalent>(talentRowPath);
  list.panelDetailTemplate = engine::Resources::loadTemplate<PanelTalentDetail>(talentDetailPath);
  list.panelDetailContainer = engine::Ref<engine::Transform>(engine::ui::fill(area, "PanelDetailContainer").transform());
  list.notificationNode = engine::Ref<NotificationNode>(area.object().addComponent<NotificationNode>());
  PageTalent::setCurrent(page);
  return page;
}

void buildPopupGuideEnhancement(PopupGuideEnhancement& popup) {
  RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", kScreen, {940, 900});
  label(panel, "Title", Texts::guideEnhancementTitle, 0, 360, 56);
  struct Entry {
    engine::Ref<engine::SceneObject>* slot;
    std::string_view text;
    void (PopupGuideEnhancement::*go)();
  };
  const Entry entries[] = {{&popup.itemHero, Texts::guideHeroEntry, &PopupGuideEnhancement::goHero},
                           {&popup.itemBuilding, Texts::guideBuildingEntry, &PopupGuideEnhancement::goBuilding},
                           {&popup.itemRelic, Texts::guideRelicEntry, &PopupGuideEnhancement::goRelic}};
  const char* names[] = {"ItemHero", "ItemBuilding", "ItemRelic"};
  for (int i = 0; i < 3; ++i) {
    RectTransform& row = engine::ui::panel(panel, names[i], kPanel, {860, 160});
    at(row, 0, 170.f - 190.f * static_cast<float>(i));
    label(row, "Text", entries[i].text, -130, 0, 38, {560, 80});
    ButtonText& go = buttonText(row, "ButtonGo", Texts::guideGoLabel, 300, 0, {200, 100});
    onClick(go, popup, entries[i].go);
    *entries[i].slot = engine::Ref<engine::SceneObject>(row.object());
  }
  popup.hideOnTouchOut = true;
}

}  // namespace game::ResearchTalentBuild

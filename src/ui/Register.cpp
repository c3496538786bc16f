// Every template of the UI framework: the dialog layouts and the plain popups opened under custom
// ids; and the loading scene. Popup classes of later screens register theirs here too, one line each.
#include "ui/Register.h"

#include <memory>
#include <string>

#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/BigNumberResource.h"
#include "data/Currencies.h"
#include "engine/core/Scene.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TypeName.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/HeroPageBuild.h"
#include "lobby/HeroTexts.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/ResearchTalentBuild.h"
#include "meta/PopupGuideGold.h"
#include "lobby/PageBuildGroundPreview.h"
#include "lobby/PageRelic.h"
#include "lobby/PopupExchangeBuilding.h"
#include "lobby/PopupExchangeListBuilding.h"
#include "lobby/PopupInforBuilding.h"
#include "lobby/PopupShowListBuilding.h"
#include "meta/BuildTutorials.h"
#include "meta/PageTutorials.h"
#include "meta/Texts.h"
#include "ui/Dialog.h"
#include "ui/ItemFlyTransition.h"
#include "ui/ItemResource.h"
#include "ui/ItemText.h"
#include "ui/LoadingScene.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

// Offsets below are worked out from the middle of this 900 x 700 panel: the 150-high title band at
// 700 / 2 - 75 = 275 runs from 200 to 350, flush with the top edge. Plain popups use the same
// size, so a change here resizes them as well.
constexpr engine::Vector2 kDialogSize{900, 700};
constexpr engine::Vector2 kButtonSize{340, 130};

// Looks among inactive children too, so a hidden label is still found. A button with no text gives
// an empty Ref, which the callers store as it is.
engine::Ref<engine::Text> labelOf(engine::Button& button) {
  auto* text = button.object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive);
  return text ? engine::Ref<engine::Text>(*text) : engine::Ref<engine::Text>();
}

// Builds what both layouts share and returns the panel for their buttons. Title and content start
// as empty strings; the dialog keeps references to them, so each showing can replace the text on
// the same object.
engine::RectTransform& dialogPanel(Dialog& dialog) {
  dialog.destroyOnHide = false;  // one object per layout, reused by every showing
  engine::RectTransform& panel = Widgets::popupPanel(dialog.transform(), {}, kDialogSize);
  Widgets::panel(panel, "TitleBand", {kDialogSize.x, 150}, {0, kDialogSize.y / 2 - 75}, Palette::panelTitle);
  engine::Text& title = Widgets::label(panel, "Title", "", {0, kDialogSize.y / 2 - 75}, Palette::titleSize, {820, 120});
  engine::Text& content = Widgets::darkLabel(panel, "Content", "", {0, 40}, 44, {820, 320});
  dialog.textTitle = engine::Ref<engine::Text>(title);
  dialog.textContent = engine::Ref<engine::Text>(content);
  return panel;
}

engine::Button& dialogButton(engine::RectTransform& panel, const char* name, std::string_view label, float x) {
  return Widgets::button(panel, name, label, {x, -240}, kButtonSize);
}

// The single button takes the left slot, though centred at x = 0: its label goes to textButtonLeft
// and its tap to onClickButtonLeft. textButtonRight is not assigned here, so code that writes both
// labels has to allow for that.
void buildDialogOneButton(Dialog& dialog) {
  engine::RectTransform& panel = dialogPanel(dialog);
  engine::Button& ok = dialogButton(panel, "ButtonLeft", Texts::dialogDefaultButton, 0);
  dialog.textButtonLeft = labelOf(ok);
  ok.onClick().add(engine::Ref<Dialog>(dialog), &Dialog::onClickButtonLeft);
}

// With 340-wide buttons centred at -210 and 210, the left one spans -380 to -40 and the right one
// 40 to 380: a gap of 80 between them and 70 to each panel edge.
void buildDialogTwoButton(Dialog& dialog) {
  engine::RectTransform& panel = dialogPanel(dialog);
  engine::Button& left = dialogButton(panel, "ButtonLeft", Texts::dialogDefaultLeftButton, -210);
  engine::Button& right = dialogButton(panel, "ButtonRight", Texts::dialogDefaultRightButton, 210);
  dialog.textButtonLeft = labelOf(left);
  dialog.textButtonRight = labelOf(right);
  left.onClick().add(engine::Ref<Dialog>(dialog), &Dialog::onClickButtonLeft);
  right.onClick().add(engine::Ref<Dialog>(dialog), &Dialog::onClickButtonRight);
}

// A plain popup: a panel the screens that open it fill or leave as a notice.
void buildPlainPopup(Popup& popup) { Widgets::popupPanel(popup.transform(), {}, kDialogSize); }

// The loading blocker only swallows touches: no panel, a clear backdrop, no way out by the back key
// beyond the base behaviour.
void buildLoadingBlocker(Popup& popup) { popup.backgroundColor = engine::Color{0, 0, 0, 0.4f}; }

// ---- flying icons and reward items ----

constexpr engine::Color kIconColor = Palette::gold;
constexpr engine::Vector2 kFlyingIconSize{80, 80};
// The reward tile reaches from -100 to 100 around its middle. The amount, 60 high at y = -80,
// covers -110 to -50 and so overlaps the 150-high icon, which ends at -75. The bubble, 120 high at
// y = 170, covers 110 to 230, leaving 10 above the tile.
constexpr engine::Vector2 kRewardItemSize{200, 200};
constexpr engine::Vector2 kRewardIconSize{150, 150};
constexpr engine::Vector2 kBubbleSize{420, 120};

// A flying icon: the root moves, "Jump" hops, "Icon" is the picture.
template <class Icon>
void buildFlyingIcon(engine::SceneObject& root) {
  engine::Ref<engine::SceneObject> jump = engine::SceneObject::createUi("Jump", &root.transform());
  engine::ui::image(jump->transform(), "Icon", kIconColor, kFlyingIconSize);
  root.addComponent<Icon>().wireDefaults();
}

// The relic flight of the hidden relics: the flying icon, whose picture is the relic's.
void buildRelicTransition(engine::SceneObject& root) {
  buildFlyingIcon<ItemRelicTransition>(root);
  // buildFlyingIcon has just added this component, so the lookup is dereferenced without a test.
  // When iconLayer is set, its object must carry an Image, as that result is dereferenced too.
  auto& item = *root.getComponent<ItemRelicTransition>();
  if (engine::Transform* icon = item.iconLayer.get())
    item.icon = engine::Ref<engine::Image>(*icon->object().getComponent<engine::Image>());
}

// Store supplies only its type name, as the last part of the template's path; the builder is the
// same for each store. Renaming a store class therefore moves its template, and code that asks for
// the icon must form the path the same way.
template <class Store>
void registerFlyingIcon() {
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::itemFlyingIcons, engine::typeName<Store>()}),
      buildFlyingIcon<ItemCurveTransition>, {.ui = true});
}

// A reward tile: a tappable icon, the amount below it and the hidden description bubble above it.
template <class Item>
void buildRewardItem(engine::SceneObject& root) {
  // The rect is used without a null check, so this builder needs a UI root; the registrations ask
  // for one with ui = true.
  engine::rectOf(root)->setSizeDelta(kRewardItemSize);
  auto& group = root.addComponent<engine::CanvasGroup>();
  engine::Image& icon = engine::ui::image(root.transform(), "Icon", kIconColor, kRewardIconSize);
  engine::Text& amount = Widgets::label(root.transform(), "Amount", "", {0, -80}, 40, {200, 60});
  engine::RectTransform& bubble = Widgets::panel(root.transform(), "Description", kBubbleSize, {0, 170}, Palette::panelTitle);
  Widgets::label(bubble, "Text", "", {}, 36, kBubbleSize);
  auto& bubbleText = bubble.object().addComponent<ItemText>();
  // Runs once the label is in place and before the bubble is hidden, so the wiring meets a
  // complete, active bubble.
  bubbleText.wireDefaults();
  bubble.object().setActive(false);

  auto& item = root.addComponent<Item>();
  item.primaryIcon = engine::Ref<engine::Image>(icon);
  item.textAmount = engine::Ref<engine::Text>(amount);
  item.groupDescription = engine::Ref<ItemText>(bubbleText);
  item.group = engine::Ref<engine::CanvasGroup>(group);
  // Item types without an icon member skip this line at compile time; the others get the same
  // image as primaryIcon.
  if constexpr (requires { item.icon; }) item.icon = engine::Ref<engine::Image>(icon);
  auto& button = root.addComponent<engine::Button>();
  button.setTargetGraphic(&icon);
  button.onClick().add(engine::Ref<ItemResource>(item), &ItemResource::onClick);
}

void registerRewardItem(RewardType type) {
  std::string path = ResourceLoader::joinPath({ResourcePaths::itemResources, engine::enumName(type)});
  // Picks the tile component by type: HeroSkin gets ItemResourceHero, Artifact gets
  // ItemResourceRelic. A newly added value falls to the default and gets the plain ItemResource
  // tile unless it is given a case. Only one branch runs, so each may move path away.
  switch (type) {
    case RewardType::HeroFragment:
    case RewardType::HeroSkin:
      engine::Resources::registerTemplate(std::move(path), buildRewardItem<ItemResourceHero>, {.ui = true});
      break;
    case RewardType::Artifact:
    case RewardType::RelicFragment:
      engine::Resources::registerTemplate(std::move(path), buildRewardItem<ItemResourceRelic>, {.ui = true});
      break;
    default:
      engine::Resources::registerTemplate(std::move(path), buildRewardItem<ItemResource>, {.ui = true});
      break;
  }
}

}  // namespace

void registerUi() {
  registerFlyingIcon<CoinResource>();
  registerFlyingIcon<DiamondResource>();
  registerFlyingIcon<BigCoinResource>();
  registerFlyingIcon<HammerResource>();
  // Written out because registerFlyingIcon fixes the component to ItemCurveTransition, and this
  // icon uses another one. The path follows the same pattern, folder plus store type name.
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::itemFlyingIcons, engine::typeName<MilestoneQuestPointResource>()}),
      buildFlyingIcon<ItemMilestoneQuestCurveTransition>, {.ui = true});
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemRelicTransition), buildRelicTransition, {.ui = true});
  // Loops over the enum, so a new reward type needs no line here.
  for (RewardType type : engine::enumValues<RewardType>()) registerRewardItem(type);
  // Both layouts use the same class, so the id is what tells them apart; the same holds for the
  // plain Popup entries.
  PopupTemplate::registerPopup<Dialog>(Texts::dialogOneButtonId, buildDialogOneButton);
  PopupTemplate::registerPopup<Dialog>(Texts::dialogTwoButtonId, buildDialogTwoButton);
  PopupTemplate::registerPopup<Popup>(Texts::tutorialSummonHeroId, buildPlainPopup);
  PopupTemplate::registerPopup<Popup>(Texts::getDungeonTicketId, buildPlainPopup);
  PopupTemplate::registerPopup<Popup>(Texts::loadingBlockerId, buildLoadingBlocker);
  PopupTemplate::registerPopup<PopupHeroInfo>({}, HeroPageBuild::buildPopupHeroInfo);
  PopupTemplate::registerPopup<PopupGuideGold>(Texts::popupGuideGoldId, HeroPageBuild::buildPopupGuideGold);
  HeroPageBuild::registerTemplates();
  ResearchTalentBuild::registerTemplates();
  engine::SceneManager::registerScene(std::string(Texts::loadingSceneName), &LoadingScene::buildScene);
  // The build page's popups and preview models.
  PopupTemplate::registerPopup<PopupExchangeBuilding>({}, PopupExchangeBuilding::buildTemplate);
  PopupTemplate::registerPopup<PopupShowListBuilding>({}, PopupShowListBuilding::buildTemplate);
  PopupTemplate::registerPopup<PopupExchangeListBuilding>({}, PopupExchangeListBuilding::buildTemplate);
  PopupTemplate::registerPopup<PopupInforBuilding>({}, PopupInforBuilding::buildTemplate);
  PopupTemplate::registerPopup<PopupDropRateBuilding>({}, PopupDropRateBuilding::buildTemplate);
  PopupTemplate::registerPopup<Popup>(Texts::dailyTreasureHammerId, buildPlainPopup);
  PageBuildGroundPreview::registerPreviewModels();
  BuildTutorials::registerTemplates();
  // The relic page's cell, its craft reward and info popups, and the page tutorials.
  PageRelic::registerTemplates();
  PageTutorials::registerTemplates();
}

}  // namespace game

#include "meta/EntranceBuild.h"

#include <string>
#include <vector>

#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "lobby/PageHero.h"
#include "lobby/PageWorld.h"
#include "meta/MetaEntrances.h"
#include "meta/MetaLobbyAlerts.h"
#include "meta/Texts.h"
#include "ui/NotificationNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::EntranceBuild {

namespace {

// Two columns at the page's edges, between the stage list and the travel / play-mode buttons.
constexpr engine::Vector2 kButtonSize{170, 120};
constexpr float kColumnX = 445;
constexpr float kTopY = 85;
constexpr float kStep = 125;
constexpr int kRowsPerColumn = 4;

/// A button of the column with its dot (top right, off until the first refresh) and its node.
engine::Button& entranceButton(engine::RectTransform& column, std::string_view name, std::string_view text, int row,
                               NotificationNode& pageNode) {
  const float x = row < kRowsPerColumn ? -kColumnX : kColumnX;
  const float y = kTopY - kStep * static_cast<float>(row % kRowsPerColumn);
  engine::Button& button = Widgets::button(column, name, text, {x, y}, kButtonSize, Palette::button, 30);
  pageNode.addSubNode(Widgets::notificationDot(*engine::rectOf(button.object()), 12));
  return button;
}

template <class E>
E& entrance(engine::RectTransform& column, std::string_view name, std::string_view text, int row, NotificationNode& pageNode) {
  engine::Button& button = entranceButton(column, name, text, row, pageNode);
  E& component = button.object().template addComponent<E>();
  component.entrance = engine::Ref<engine::SceneObject>(button.object());
  return component;
}

}  // namespace

void buildLobbyEntrances(engine::RectTransform& page) {
  NotificationNode* pageNode = page.object().getComponent<NotificationNode>();
  if (!pageNode) pageNode = &page.object().addComponent<NotificationNode>();
  engine::RectTransform& column = engine::ui::fill(page, std::string(Texts::entranceColumn));

  int row = 0;
  entrance<MetaDailyReward>(column, Texts::entranceDailyReward, Texts::entranceDailyRewardLabel, row++, *pageNode);
  entrance<MetaOnlineReward>(column, Texts::entranceOnlineReward, Texts::entranceOnlineRewardLabel, row++, *pageNode);
  entrance<MetaPatrolReward>(column, Texts::entrancePatrolReward, Texts::entrancePatrolRewardLabel, row++, *pageNode);
  entrance<MetaQuest>(column, Texts::entranceQuest, Texts::entranceQuestLabel, row++, *pageNode);

  // The pack's routine shows its button again, so its holder must never go inactive: not the button,
  // and not the page either, which the pager hides at its start-up and on every page change (a
  // deactivation ends the routines below it for good). It sits on the lobby canvas itself.
  engine::Button& pack = entranceButton(column, Texts::entranceRewardPack, Texts::entranceRewardPackLabel, row++, *pageNode);
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::create(std::string(Texts::entranceRewardPackHolder), &page.transform().root());
  MetaRewardPack& packEntrance = holder->addComponent<MetaRewardPack>();
  packEntrance.entrance = engine::Ref<engine::SceneObject>(pack.object());
  engine::Ref<MetaRewardPack> packRef(packEntrance);
  pack.onClick().add([packRef] {
    if (packRef) packRef->onClick();
  });

  // The spin and hammer hold their dots themselves: the node finds them on its own object.
  entrance<MetaLuckySpin>(column, Texts::entranceLuckySpin, Texts::entranceLuckySpinLabel, row++, *pageNode);
  entrance<MetaTreasureHammer>(column, Texts::entranceTreasureHammer, Texts::entranceTreasureHammerLabel, row++, *pageNode);
}

namespace {

/// A dot (off until the first refresh) at the top right of a button, its node under parentNode and
/// the holder H on the node's object.
template <class H>
H& holderOn(engine::SceneObject& button, NotificationNode& parentNode) {
  parentNode.addSubNode(Widgets::notificationDot(*engine::rectOf(button), 12));
  return button.addComponent<H>();
}

/// The first T under root, inactive objects included (the pager is built hidden).
template <class T>
T* firstUnder(engine::RectTransform& root) {
  std::vector<T*> found;
  root.object().getComponentsInChildren<T>(found, engine::Search::IncludeInactive);
  return found.empty() ? nullptr : found.front();
}

NotificationNode& pageNode(engine::SceneObject& page) {
  NotificationNode* node = page.getComponent<NotificationNode>();
  return node ? *node : page.addComponent<NotificationNode>();
}

}  // namespace

void buildLobbyControls(engine::RectTransform& canvas) {
  if (PageHero* hero = firstUnder<PageHero>(canvas)) {
    engine::SceneObject& page = hero->object();
    NotificationNode& node = pageNode(page);
    engine::Button& select = Widgets::button(*engine::rectOf(page), std::string(Texts::heroSelectButton),
                                             Texts::heroSelectButtonLabel, {-400, 380}, {220, 120}, Palette::button, 30);
    MetaSelectHero& selectHero = holderOn<MetaSelectHero>(select.object(), node);
    engine::Ref<MetaSelectHero> selectRef(selectHero);
    select.onClick().add([selectRef] {
      if (selectRef) selectRef->onClick();
    });
    if (engine::Transform* ladder = page.transform().find("Tabs/Tab0")) holderOn<MetaUnlockAlert>(ladder->object(), node);
    if (engine::Transform* equipment = page.transform().find("Tabs/Tab1")) holderOn<MetaUpgradeAlert>(equipment->object(), node);
  } else {
    engine::log::warning("lobby controls: no hero page for the hero dots");
  }

  if (engine::Transform* bar = canvas.transform().find("TopBar")) {
    // At the upper row's right end, beside the diamonds: its label above, the views left below.
    engine::Button& free = Widgets::button(*engine::rectOf(bar->object()), std::string(Texts::freeDiamondButton),
                                           Texts::freeDiamondButtonLabel, {480, 70}, {110, 120}, Palette::buttonGo, 30);
    if (engine::Transform* label = free.transform().find("Label"))
      if (engine::RectTransform* rect = engine::rectOf(label->object())) rect->setAnchors({0, 0.5f}, {1, 1});
    GetFreeDiamondMeta& diamonds = free.object().addComponent<GetFreeDiamondMeta>();
    engine::RectTransform& group = Widgets::panel(*engine::rectOf(free.object()), "GroupCount", {100, 44}, {0, -30}, Palette::bar);
    diamonds.groupCount = engine::Ref<engine::SceneObject>(group.object());
    diamonds.textCountLeft = engine::Ref<engine::Text>(Widgets::label(group, "CountLeft", "", {}, 30, {100, 44}));
    engine::Ref<GetFreeDiamondMeta> diamondsRef(diamonds);
    free.onClick().add([diamondsRef] {
      if (diamondsRef) diamondsRef->onClick();
    });
  }

  MetaSwitchScene* switcher = MetaSwitchScene::instance();
  if (switcher) {
    if (PageWorld* world = firstUnder<PageWorld>(canvas)) switcher->pageWorld = engine::Ref<engine::SceneObject>(world->object());
    if (engine::Transform* bar = canvas.transform().find("TopBar")) switcher->uiTopLayer = engine::Ref<engine::SceneObject>(bar->object());
    if (engine::Transform* background = canvas.transform().find("Background"))
      switcher->background = engine::Ref<engine::SceneObject>(background->object());
  }
  MetaDiscountCard::instance();
}

}  // namespace game::EntranceBuild

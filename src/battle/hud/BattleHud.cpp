#include "battle/hud/BattleHud.h"

#include <string>
#include <type_traits>

#include "battle/MetaWaveProgress.h"
#include "battle/hud/DamageNumberDirector.h"
#include "battle/hud/IngameCounters.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/hud/MetaFightHurt.h"
#include "battle/hud/MetaFlagBuff.h"
#include "battle/hud/MetaGameSpeed.h"
#include "battle/hud/MetaShowVfxReward.h"
#include "battle/hud/PopupGamePaused.h"
#include "battle/hud/Texts.h"
#include "battle/units/UiHiddenRelic.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "ui/ButtonControls.h"
#include "ui/ItemNode.h"
#include "ui/PopupTemplate.h"
#include "ui/ResourceCounters.h"
#include "ui/TzSlider.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr float waveBarScale = 0.6f;

constexpr engine::Color barColor{0, 0, 0, 0.35f};
constexpr engine::Color goldColor{0.98f, 0.8f, 0.2f, 1};
constexpr engine::Color logColor{0.6f, 0.4f, 0.2f, 1};
constexpr engine::Color crystalColor{0.5f, 0.8f, 1, 1};
constexpr engine::Color expColor{0.4f, 0.9f, 0.4f, 1};
constexpr engine::Color diamondColor{0.4f, 0.7f, 1, 1};
constexpr engine::Color hurtColor{1, 0, 0, 0};

engine::RectTransform& place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 position) {
  rect.setAnchors(anchor, anchor);
  rect.setAnchoredPosition(position);
  return rect;
}

/// A counter: a panel with its icon (the landing point) and its number.
template <class Counter>
Counter& counter(engine::RectTransform& parent, std::string name, engine::Color iconColor, engine::Vector2 at) {
  engine::RectTransform& root = place(ui::panel(parent, std::move(name), barColor, {280, 90}), {0, 1}, at);
  Counter& c = root.object().addComponent<Counter>();
  engine::Image& icon = ui::image(root, "Icon", iconColor, {70, 70});
  engine::rectOf(icon.object())->setAnchoredPosition({-95, 0});
  c.iconPoint = engine::Ref<engine::Transform>(icon.object().transform());
  engine::Text& text = ui::text(root, "Value", "0", 44, engine::TextAnchor::MiddleLeft, {180, 80});
  engine::rectOf(text.object())->setAnchoredPosition({40, 0});
  c.textValue = engine::Ref<engine::Text>(text);
  return c;
}

template <class Owner>
engine::Button& buttonOf(engine::RectTransform& parent, std::string name, std::string_view label, engine::Vector2 anchor,
                         engine::Vector2 at, Owner& owner, void (Owner::*onClick)()) {
  engine::Button& button = ui::button(parent, std::move(name), label, {130, 110});
  place(*engine::rectOf(button.object()), anchor, at);
  button.onClick().add(engine::Ref<Owner>(owner), onClick);
  return button;
}

MetaExpBar& expBar(engine::RectTransform& parent) {
  engine::RectTransform& root = place(ui::panel(parent, "ExpBar", barColor, {1000, 50}), {0.5f, 1}, {0, -520});
  MetaExpBar& bar = root.object().addComponent<MetaExpBar>();
  engine::Image& back = ui::image(root, "Bar", {0.2f, 0.2f, 0.2f, 1}, {760, 28});
  auto& backRect = *engine::rectOf(back.object());
  backRect.setAnchoredPosition({80, 0});
  engine::Image& fill = ui::image(backRect, "Fill", expColor, {0, 0});
  engine::rectOf(fill.object())->stretch();
  TzSlider& slider = back.object().addComponent<TzSlider>();
  slider.setFillRect(engine::rectOf(fill.object()));
  slider.setInteractable(false);
  bar.bar = engine::Ref<engine::Slider>(slider);
  engine::Text& level = ui::text(root, "Level", MetaExpBar::levelText(1), 40, engine::TextAnchor::MiddleLeft, {200, 50});
  engine::rectOf(level.object())->setAnchoredPosition({-390, 0});
  bar.textLevel = engine::Ref<engine::Text>(level);
  return bar;
}

UiButtonSpeedBoost& speedButton(engine::RectTransform& parent) {
  engine::Button& button = ui::button(parent, "SpeedBoost", "", {130, 110});
  place(*engine::rectOf(button.object()), {1, 1}, {-230, -110});
  UiButtonSpeedBoost& speed = button.object().addComponent<UiButtonSpeedBoost>();
  ItemNodeText& node = button.object().addComponent<ItemNodeText>();
  engine::Text& normal = ui::text(*engine::rectOf(button.object()), "Normal", Texts::hudSpeedNormal, 44);
  engine::Text& fast = ui::text(*engine::rectOf(button.object()), "Fast", Texts::hudSpeedFast, 44);
  node.itemPositive = engine::Ref<engine::SceneObject>(normal.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(fast.object());
  node.setPositive(true);
  speed.nodeSpeed = engine::Ref<ItemNodeText>(node);
  button.onClick().add(engine::Ref<UiButtonSpeedBoost>(speed), &UiButtonSpeedBoost::onClick);
  return speed;
}

template <class Vfx>
Vfx& rewardEffect(engine::RectTransform& parent, std::string name, engine::Color color) {
  engine::RectTransform& root = ui::fill(parent, std::move(name));
  Vfx& vfx = root.object().addComponent<Vfx>();
  engine::RectTransform& mover = ui::fill(root, "Move");
  engine::RectTransform& hop = ui::fill(mover, "Jump");
  engine::Image& picture = ui::image(hop, "Icon", color, {220, 220});
  vfx.move = engine::Ref<engine::Transform>(mover);
  vfx.jump = engine::Ref<engine::Transform>(hop);
  if constexpr (std::is_same_v<Vfx, VfxCoin>) {
    vfx.textCoinValue = engine::Ref<engine::Text>(ui::text(hop, "Value", "", 60, engine::TextAnchor::MiddleCenter, {400, 80}));
  } else if constexpr (std::is_same_v<Vfx, VfxBonusCard>) {
    vfx.icon = engine::Ref<engine::Image>(picture);
    vfx.textName = engine::Ref<engine::Text>(ui::text(hop, "Name", "", 44, engine::TextAnchor::MiddleCenter, {500, 60}));
    vfx.textDescription =
        engine::Ref<engine::Text>(ui::text(hop, "Description", "", 32, engine::TextAnchor::MiddleCenter, {500, 120}));
  }
  root.object().setActive(false);
  return vfx;
}

void buildDropItem(engine::SceneObject& root, engine::Color color) {
  engine::Ref<engine::SceneObject> jump = engine::SceneObject::create("Jump", &root.transform());
  engine::Ref<engine::SceneObject> icon = engine::SceneObject::create("Icon", &jump->transform());
  icon->addComponent<engine::SpriteRenderer>().setColor(color);
  icon->transform().setLocalScale(engine::Vector3::one() * 0.5f);
  root.addComponent<ItemCurveTransition>().wireDefaults();
}

}  // namespace

BattleHud buildBattleHud(engine::RectTransform& battleScreen) {
  engine::RectTransform& hud = ui::fill(battleScreen, "Hud");

  // The hurt marker lies under every other widget and takes no taps.
  engine::Image& marker = ui::image(hud, "HitMarker", hurtColor, {0, 0});
  engine::rectOf(marker.object())->stretch();
  marker.setRaycastTarget(false);
  MetaFightHurt& hurt = *MetaFightHurt::instance();
  hurt.hitMarker = engine::Ref<engine::Image>(marker);

  UiResIngameGold& gold = counter<UiResIngameGold>(hud, "Gold", goldColor, {170, -60});
  UiResIngameLog& log = counter<UiResIngameLog>(hud, "Log", logColor, {170, -160});
  UiResourceCrystal& crystal = counter<UiResourceCrystal>(hud, "Crystal", crystalColor, {170, -260});
  engine::Button& crystalTap = crystal.object().addComponent<engine::Button>();
  crystalTap.onClick().add(engine::Ref<UiResourceCrystal>(crystal), &UiResourceCrystal::onClick);

  MetaExpBar& bar = expBar(hud);

  engine::RectTransform& buttons = ui::fill(hud, "Buttons");
  UiIngamePause& pause = buttons.object().addComponent<UiIngamePause>();
  buttonOf(buttons, "Pause", Texts::hudPauseLabel, {1, 1}, {-90, -110}, pause, &UiIngamePause::onClick);
  ButtonSettingInGame& settings = buttons.object().addComponent<ButtonSettingInGame>();
  buttonOf(buttons, "Settings", Texts::hudSettingsLabel, {1, 1}, {-370, -110}, settings, &ButtonSettingInGame::onClick);
  UiButtonSpeedBoost& speed = speedButton(buttons);
  MetaGameSpeed& gameSpeed = *MetaGameSpeed::instance();
  gameSpeed.gameSpeed = engine::Ref<engine::SceneObject>(speed.object());

  engine::RectTransform& column = place(ui::fill(hud, "FlagBuffs"), {1, 0.5f}, {0, 0});
  column.setSizeDelta({440, 900});
  column.setPivot({1, 0.5f});
  ui::verticalList(column, "List", 10);
  MetaFlagBuff& flags = column.object().addComponent<MetaFlagBuff>();
  flags.itemTemplate = engine::Resources::loadTemplate<ILvFlagBuff>(Texts::hudFlagItemPath);

  engine::Image& arrow = ui::image(hud, "HomeArrow", {1, 0.3f, 0.2f, 1}, {80, 80});
  engine::rectOf(arrow.object())->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  arrow.object().setActive(false);
  MetaHomeAlert& homeAlert = hud.object().addComponent<MetaHomeAlert>();
  homeAlert.iconAlertHome = engine::Ref<engine::RectTransform>(*engine::rectOf(arrow.object()));
  hud.object().addComponent<MetaIngameToast>();

  MetaShowVfxReward& rewards = *MetaShowVfxReward::instance();
  rewards.vfxCoin = engine::Ref<VfxReward>(rewardEffect<VfxCoin>(hud, "VfxCoin", goldColor));
  rewards.vfxDiamond = engine::Ref<VfxReward>(rewardEffect<VfxReward>(hud, "VfxDiamond", diamondColor));
  rewards.bonusCard = engine::Ref<VfxReward>(rewardEffect<VfxBonusCard>(hud, "VfxBonusCard", engine::Color::white()));

  // The wave bar and the relic row, when the scene has them.
  // The wave bar is kept small, so the field north of the hero stays in view under the counters.
  if (MetaWaveProgress* wave = engine::findObjectOfType<MetaWaveProgress>(); wave && engine::rectOf(wave->object())) {
    engine::RectTransform& bar = *engine::rectOf(wave->object());
    place(bar, {0.5f, 1}, {0, -160});
    bar.setLocalScale({waveBarScale, waveBarScale, 1});
  }
  if (UiHiddenRelic* relics = UiHiddenRelic::instance(); relics && engine::rectOf(relics->object()))
    place(*engine::rectOf(relics->object()), {0.5f, 1}, {0, -400});

  MetaDroppingRes& drops = *MetaDroppingRes::instance();
  drops.useItemTemplates();
  return BattleHud{gold, log, crystal, bar, pause, speed, flags, homeAlert, hurt, gameSpeed,
                   *DamageNumberDirector::instance(), rewards, drops};
}

void registerBattleHud() {
  struct Look {
    DropKind kind;
    engine::Color color;
  };
  for (const Look& look : {Look{DropKind::Gold, goldColor}, Look{DropKind::Log, logColor}, Look{DropKind::Exp, expColor},
                           Look{DropKind::Diamond, diamondColor}}) {
    engine::Resources::registerTemplate(MetaDroppingRes::itemPath(look.kind),
                                        [color = look.color](engine::SceneObject& root) { buildDropItem(root, color); });
  }
  engine::Resources::registerTemplate(std::string(Texts::hudFlagItemPath), ILvFlagBuff::buildTemplate, {.ui = true});
  PopupTemplate::registerPopup<PopupGamePaused>({}, PopupGamePaused::build);
  PopupTemplate::registerPopup<PopupIngameToast>({}, PopupIngameToast::build);
}

}  // namespace game

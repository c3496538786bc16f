/*
 * Builds the battle screen's HUD in code and registers the templates and popups it relies on.
 * registerBattleHud has to run first, because buildBattleHud loads the flag item by path and lets
 * the drops use their item templates. buildBattleHud creates the widgets from back to front, wires
 * them to their behaviours and to shared instances such as the game speed and the rewards, and
 * returns references to the parts. Small helpers build the repeated shapes: counters, buttons and
 * reward effects.
 */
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
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr float waveBarScale = 0.6f;

constexpr engine::Color barColor = Palette::rgb(0, 0, 0, 0.35f);
constexpr engine::Color goldColor = Palette::gold;
constexpr engine::Color logColor = Palette::brown;
constexpr engine::Color crystalColor = Palette::crystal;
constexpr engine::Color expColor = Palette::hero;
constexpr engine::Color diamondColor = Palette::diamond;
// The hurt colour with alpha 0, so marker and strips are invisible until the marker is faded in.
constexpr engine::Color hurtColor{Palette::hurt.r, Palette::hurt.g, Palette::hurt.b, 0};
constexpr float hurtEdge = 36;

/// The hurt marker is a screen edge: four strips take the colour the marker's own (empty) image
/// fades to.
class HurtEdges : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> source;
  std::vector<engine::Ref<engine::Image>> edges;

 protected:
  // Copies the colour after the frame's normal updates, so the strips follow a fade made in the
  // same frame.
  void lateUpdate() override {
    const engine::Image* from = source.get();
    if (!from) return;
    engine::Color c = from->color();
    // The marker's alpha acts as a factor on the palette's: at 0.5 the strips show half of the
    // palette's hurt alpha, and at 1 they reach it but do not exceed it.
    c.a *= Palette::hurt.a;
    for (const engine::Ref<engine::Image>& edge : edges)
      if (engine::Image* e = edge.get()) e->setColor(c);
  }
};

void buildHurtEdges(engine::RectTransform& hud, engine::Image& marker) {
  engine::RectTransform& frame = ui::fill(hud, "HurtEdges");
  HurtEdges& edges = frame.object().addComponent<HurtEdges>();
  edges.source = engine::Ref<engine::Image>(marker);
  // Each strip spans the screen along one axis through its anchors and has a fixed thickness on
  // the other. Top runs from x 0 to 1 with no extra width and is 36 high.
  const struct {
    const char* name;
    engine::Vector2 min, max;
    engine::Vector2 size;
  } strips[] = {{"Top", {0, 1}, {1, 1}, {0, hurtEdge}},
                {"Bottom", {0, 0}, {1, 0}, {0, hurtEdge}},
                {"Left", {0, 0}, {0, 1}, {hurtEdge, 0}},
                {"Right", {1, 0}, {1, 1}, {hurtEdge, 0}}};
  for (const auto& s : strips) {
    engine::Image& strip = ui::image(frame, s.name, hurtColor, s.size);
    engine::RectTransform& r = *engine::rectOf(strip.object());
    r.setAnchors(s.min, s.max);
    r.setAnchoredPosition({0, 0});
    // On the axis where both anchors meet, the pivot moves to that same edge, so the strip grows
    // inward. Top gets the pivot (0.5, 1); with 0.5 on both axes, half of its 36 would lie off the
    // screen.
    r.setPivot({s.min.x == s.max.x ? s.min.x : 0.5f, s.min.y == s.max.y ? s.min.y : 0.5f});
    // The strips lie along the screen's edges, where they would otherwise catch taps meant for the
    // game.
    strip.setRaycastTarget(false);
    edges.edges.emplace_back(strip);
  }
}

// Both anchors go to one point, so position is an offset from that point and the rect no longer
// stretches with its parent. A rect made by ui::fill therefore needs a size of its own afterwards.
engine::RectTransform& place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 position) {
  rect.setAnchors(anchor, anchor);
  rect.setAnchoredPosition(position);
  return rect;
}

/// A counter: a panel with its icon (the landing point) and its number.
/// A counter: a box with its icon (the landing point) and its number.
template <class Counter, class MakeIcon>
Counter& counter(engine::RectTransform& parent, std::string_view name, engine::Vector2 at, MakeIcon makeIcon) {
  engine::RectTransform& root = place(Widgets::panel(parent, name, {280, Palette::minButtonHeight}, {}, barColor), {0, 1}, at);
  Counter& c = root.object().addComponent<Counter>();
  engine::RectTransform& icon = makeIcon(root);
  // In a box 280 wide, the 70 wide icon at -90 covers -125 to -55, and the number, 180 wide at 50,
  // covers -40 to 140, which is the box's right edge.
  icon.setAnchoredPosition({-90, 0});
  c.iconPoint = engine::Ref<engine::Transform>(icon.object().transform());
  engine::Text& text = Widgets::label(root, "Value", "0", {50, 0}, 44, {180, 80});
  text.setAlignment(engine::TextAnchor::MiddleLeft);
  c.textValue = engine::Ref<engine::Text>(text);
  return c;
}

// Adds a button whose click goes to a method of owner, which may sit on another object. It is
// created at the default position and then moved by place to the given anchor.
template <class Owner>
engine::Button& buttonOf(engine::RectTransform& parent, std::string name, std::string_view label, engine::Vector2 anchor,
                         engine::Vector2 at, Owner& owner, void (Owner::*onClick)()) {
  engine::Button& button = Widgets::button(parent, name, label, {}, {130, Palette::minButtonHeight}, Palette::counter);
  place(*engine::rectOf(button.object()), anchor, at);
  button.onClick().add(engine::Ref<Owner>(owner), onClick);
  return button;
}

MetaExpBar& expBar(engine::RectTransform& parent) {
  engine::RectTransform& root = place(ui::panel(parent, "ExpBar", barColor, {1000, 50}), {0.5f, 1}, {0, -520});
  MetaExpBar& bar = root.object().addComponent<MetaExpBar>();
  engine::Image& back = ui::image(root, "Bar", Palette::track, {760, 28});
  auto& backRect = *engine::rectOf(back.object());
  // Shifted right by 80, the 760 wide track runs from -300 to 460 inside the 1000 wide panel,
  // which leaves the left side to the level text.
  backRect.setAnchoredPosition({80, 0});
  engine::Image& fill = ui::image(backRect, "Fill", expColor, {0, 0});
  engine::rectOf(fill.object())->stretch();
  TzSlider& slider = back.object().addComponent<TzSlider>();
  // The slider draws its value by resizing this rect, so the fill gets no size of its own and is
  // stretched over the track first.
  slider.setFillRect(engine::rectOf(fill.object()));
  // The bar only displays progress; a player must not be able to drag it.
  slider.setInteractable(false);
  bar.bar = engine::Ref<engine::Slider>(slider);
  // The first text comes from the bar's own formatter, so level 1 looks the same as the levels set
  // later.
  engine::Text& level = Widgets::label(root, "Level", MetaExpBar::levelText(1), {-390, 0}, 40, {200, 50});
  level.setAlignment(engine::TextAnchor::MiddleLeft);
  bar.textLevel = engine::Ref<engine::Text>(level);
  return bar;
}

UiButtonSpeedBoost& speedButton(engine::RectTransform& parent) {
  engine::Button& button = Widgets::button(parent, "SpeedBoost", "", {}, {130, Palette::minButtonHeight}, Palette::counter);
  place(*engine::rectOf(button.object()), {1, 1}, {-230, -110});
  UiButtonSpeedBoost& speed = button.object().addComponent<UiButtonSpeedBoost>();
  ItemNodeText& node = button.object().addComponent<ItemNodeText>();
  engine::Text& normal = Widgets::label(*engine::rectOf(button.object()), "Normal", Texts::hudSpeedNormal, {}, 44, {130, 110});
  engine::Text& fast = Widgets::label(*engine::rectOf(button.object()), "Fast", Texts::hudSpeedFast, {}, 44, {130, 110});
  node.itemPositive = engine::Ref<engine::SceneObject>(normal.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(fast.object());
  // The two labels lie on top of each other, so the state is set at once to leave only the normal
  // one showing.
  node.setPositive(true);
  speed.nodeSpeed = engine::Ref<ItemNodeText>(node);
  button.onClick().add(engine::Ref<UiButtonSpeedBoost>(speed), &UiButtonSpeedBoost::onClick);
  return speed;
}

// Move and Jump are nested, so the flight across the screen and the hop can be animated on
// separate transforms without overwriting each other. The hop carries the icon and texts along
// with it.
template <class Vfx>
Vfx& rewardEffect(engine::RectTransform& parent, std::string name, engine::Color color) {
  engine::RectTransform& root = ui::fill(parent, std::move(name));
  Vfx& vfx = root.object().addComponent<Vfx>();
  engine::RectTransform& mover = ui::fill(root, "Move");
  engine::RectTransform& hop = ui::fill(mover, "Jump");
  engine::Image& picture = ui::image(hop, "Icon", color, {220, 220});
  vfx.move = engine::Ref<engine::Transform>(mover);
  vfx.jump = engine::Ref<engine::Transform>(hop);
  // Only VfxCoin and VfxBonusCard have these text and icon fields. The compile-time test lets the
  // same template serve the plain VfxReward, which gets the picture alone.
  if constexpr (std::is_same_v<Vfx, VfxCoin>) {
    vfx.textCoinValue = engine::Ref<engine::Text>(Widgets::label(hop, "Value", "", {}, 60, {400, 80}));
  } else if constexpr (std::is_same_v<Vfx, VfxBonusCard>) {
    vfx.icon = engine::Ref<engine::Image>(picture);
    vfx.textName = engine::Ref<engine::Text>(Widgets::label(hop, "Name", "", {}, 44, {500, 60}));
    vfx.textDescription = engine::Ref<engine::Text>(Widgets::label(hop, "Description", "", {}, 32, {500, 120}));
  }
  // Hidden only after everything is wired; the effect waits like this until a reward shows it.
  root.object().setActive(false);
  return vfx;
}

void buildDropItem(engine::SceneObject& root, engine::Color color) {
  engine::Ref<engine::SceneObject> jump = engine::SceneObject::create("Jump", &root.transform());
  engine::Ref<engine::SceneObject> icon = engine::SceneObject::create("Icon", &jump->transform());
  icon->addComponent<engine::SpriteRenderer>().setColor(color);
  icon->transform().setLocalScale(engine::Vector3::one() * 0.5f);
  // wireDefaults is given no arguments, so the Jump and Icon children are created before it is
  // called.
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
  // The marker's own image has no size: what it fades shows on the screen's edges.
  engine::rectOf(marker.object())->setAnchors({0, 0}, {0, 0});
  engine::rectOf(marker.object())->setSizeDelta({0, 0});
  // Built directly after the marker, so the strips too lie beneath the widgets added later.
  buildHurtEdges(hud, marker);

  // Returns an icon maker for counter. It captures kind by value, because the inner lambda is used
  // after the outer call has ended, and it names its return type so that the rect is returned by
  // reference and not copied.
  const auto currency = [](Widgets::Icon kind) {
    return [kind](engine::RectTransform& box) -> engine::RectTransform& { return Widgets::currencyIcon(box, kind, 70); };
  };
  UiResIngameGold& gold = counter<UiResIngameGold>(hud, "Gold", {170, -70}, currency(Widgets::Icon::Gold));
  UiResIngameLog& log = counter<UiResIngameLog>(hud, "Log", {170, -200}, currency(Widgets::Icon::Logs));
  UiResourceCrystal& crystal = counter<UiResourceCrystal>(hud, "Crystal", {170, -330}, [](engine::RectTransform& box) -> engine::RectTransform& {
    return *engine::rectOf(Widgets::iconSquare(box, "Icon", "C", crystalColor, 70).object());
  });
  // The button goes on the counter's root, so the whole crystal box can be tapped, not just its
  // icon.
  engine::Button& crystalTap = crystal.object().addComponent<engine::Button>();
  crystalTap.onClick().add(engine::Ref<UiResourceCrystal>(crystal), &UiResourceCrystal::onClick);

  MetaExpBar& bar = expBar(hud);

  // The pause and settings behaviours sit on this shared layer and their buttons only call them;
  // the speed behaviour sits on its own button. The three buttons stand 140 apart and are 130
  // wide, which leaves gaps of 10.
  engine::RectTransform& buttons = ui::fill(hud, "Buttons");
  UiIngamePause& pause = buttons.object().addComponent<UiIngamePause>();
  buttonOf(buttons, "Pause", Texts::hudPauseLabel, {1, 1}, {-90, -110}, pause, &UiIngamePause::onClick);
  ButtonSettingInGame& settings = buttons.object().addComponent<ButtonSettingInGame>();
  buttonOf(buttons, "Settings", Texts::hudSettingsLabel, {1, 1}, {-370, -110}, settings, &ButtonSettingInGame::onClick);
  UiButtonSpeedBoost& speed = speedButton(buttons);
  MetaGameSpeed& gameSpeed = *MetaGameSpeed::instance();
  gameSpeed.gameSpeed = engine::Ref<engine::SceneObject>(speed.object());

  engine::RectTransform& column = place(ui::fill(hud, "FlagBuffs"), {1, 0.5f}, {0, 0});
  // place has just collapsed the anchors of the filled rect, so the column needs this explicit
  // size.
  column.setSizeDelta({440, 900});
  // With the pivot on the right edge, the column reaches 440 inward from the side of the screen.
  column.setPivot({1, 0.5f});
  ui::verticalList(column, "List", 10);
  MetaFlagBuff& flags = column.object().addComponent<MetaFlagBuff>();
  flags.itemTemplate = engine::Resources::loadTemplate<ILvFlagBuff>(Texts::hudFlagItemPath);

  engine::Image& arrow = ui::image(hud, "HomeArrow", Palette::label, {80, 80});
  engine::rectOf(arrow.object())->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  arrow.object().setActive(false);
  // The alert sits on the HUD and not on the arrow, so it keeps running while the arrow is
  // inactive and can switch it on.
  MetaHomeAlert& homeAlert = hud.object().addComponent<MetaHomeAlert>();
  homeAlert.iconAlertHome = engine::Ref<engine::RectTransform>(*engine::rectOf(arrow.object()));
  hud.object().addComponent<MetaIngameToast>();

  // The reward effects are added after the counters and buttons, so they are drawn over them.
  MetaShowVfxReward& rewards = *MetaShowVfxReward::instance();
  rewards.vfxCoin = engine::Ref<VfxReward>(rewardEffect<VfxCoin>(hud, "VfxCoin", goldColor));
  rewards.vfxDiamond = engine::Ref<VfxReward>(rewardEffect<VfxReward>(hud, "VfxDiamond", diamondColor));
  rewards.bonusCard = engine::Ref<VfxReward>(rewardEffect<VfxBonusCard>(hud, "VfxBonusCard", engine::Color::white()));

  // The wave bar and the relic row, when the scene has them.
  // The wave bar is kept small, so the field north of the hero stays in view under the counters.
  if (MetaWaveProgress* wave = engine::findObjectOfType<MetaWaveProgress>(); wave && engine::rectOf(wave->object())) {
    // A wave bar without a rect is left where it is. Inside this block bar means the wave's rect
    // and hides the experience bar, which the function returns at the end.
    engine::RectTransform& bar = *engine::rectOf(wave->object());
    place(bar, {0.5f, 1}, {0, -160});
    bar.setLocalScale({waveBarScale, waveBarScale, 1});
  }
  // The rect test skips a relic row that sits on a plain scene object, since only a rect can be
  // anchored to the screen.
  if (UiHiddenRelic* relics = UiHiddenRelic::instance(); relics && engine::rectOf(relics->object()))
    place(*engine::rectOf(relics->object()), {0.5f, 1}, {0, -400});

  MetaDroppingRes& drops = *MetaDroppingRes::instance();
  // Uses the item templates that registerBattleHud puts under MetaDroppingRes::itemPath, one for
  // each kind of drop.
  drops.useItemTemplates();
  return BattleHud{gold, log, crystal, bar, pause, speed, flags, homeAlert, hurt, gameSpeed,
                   *DamageNumberDirector::instance(), rewards, drops};
}

// Registers builders only; objects are made when a template or popup is asked for.
void registerBattleHud() {
  struct Look {
    DropKind kind;
    engine::Color color;
  };
  for (const Look& look : {Look{DropKind::Gold, goldColor}, Look{DropKind::Log, logColor}, Look{DropKind::Exp, expColor},
                           Look{DropKind::Diamond, diamondColor}}) {
    // The colour is copied into the lambda, because look is gone by the time an item is built.
    engine::Resources::registerTemplate(MetaDroppingRes::itemPath(look.kind),
                                        [color = look.color](engine::SceneObject& root) { buildDropItem(root, color); });
  }
  // The flag item belongs in a list on the canvas, so it is registered as a UI template; the drops
  // above are sprites in the world and are not.
  engine::Resources::registerTemplate(std::string(Texts::hudFlagItemPath), ILvFlagBuff::buildTemplate, {.ui = true});
  PopupTemplate::registerPopup<PopupGamePaused>({}, PopupGamePaused::build);
  PopupTemplate::registerPopup<PopupIngameToast>({}, PopupIngameToast::build);
}

}  // namespace game

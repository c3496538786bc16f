/*
 * Lists the registry's heroes as rows and shows one of them in detail. The first start builds the
 * rows and shows the hero in use; a tap on a row then changes the shown hero, and the select
 * button stores that choice as the current hero. Two marks on a row are kept apart: the marker
 * follows the tapped row, the icon follows the hero in use. The second half of the code builds the
 * row and the popup as templates, with the row reached through a shared path.
 */
#include "meta/PopupSelectHero.h"

#include <string>

#include "core/BuffValueFormation.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/SkeletonGraphic.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/ILvHero.h"
#include "meta/Texts.h"
#include "ui/Palette.h"
#include "ui/PopupTemplate.h"
#include "ui/Widgets.h"

namespace game {

namespace {
// Both helpers skip an empty handle, so the callers need no check of their own for a part the
// template lacks.
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.get()) o->setActive(active);
}
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

void PopupSelectHero::initUi() {
  if (built_) return;
  built_ = true;
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!registry) return;
  // Each row's callback keeps this handle and tests it before use, so a tap does nothing once the
  // popup no longer resolves.
  engine::Ref<PopupSelectHero> self(*this);
  for (const auto& hero : registry->listHero) {
    engine::Ref<ILvHero> item = heroItem ? engine::instantiate(heroItem, heroContainer.get()) : engine::Ref<ILvHero>();
    // Every row is copied from the same template, so the loop stops at the first failure instead
    // of trying the remaining heroes.
    if (!item) break;  // the failed copy is logged
    item->setHero(hero.get(), [self](ILvHero& tapped) {
      if (self) self->onHeroSelected(tapped);
    });
    listHeroItem_.push_back(item);
  }
  // The hero in use is looked up in the registry and not among the rows, so its details appear
  // even when the row loop stopped early. No row counts as picked yet: the select handler stays
  // idle until a row is tapped.
  const int current = HeroProgressData::currentHeroId();
  for (const auto& hero : registry->listHero)
    if (hero && hero->id() == current) {
      // A plain pointer into the registry's list: it is valid only as long as the registry keeps
      // that hero.
      shownHero_ = hero.get();
      showHero();
      setActive(textSelected, true);
      break;
    }
  for (const engine::Ref<ILvHero>& item : listHeroItem_)
    if (item && item->heroAsset() && item->heroAsset()->id() == current) {
      // At opening the hero in use is also the marked one, so its row gets both marks; a later tap
      // moves only the marker.
      setActive(item->iconSelected, true);
      setActive(item->markerSelected, true);
      break;
    }
}

// Makes the tapped row the picked one and shows its hero, without storing anything; the choice is
// saved only by onClickSelect. All markers are cleared first, so a single row carries one
// afterwards.
void PopupSelectHero::onHeroSelected(ILvHero& item) {
  for (const engine::Ref<ILvHero>& row : listHeroItem_)
    if (row) setActive(row->markerSelected, false);
  pickedItem_ = engine::Ref<ILvHero>(item);
  setActive(item.markerSelected, true);
  shownHero_ = item.heroAsset();
  // The hero's index in registry order is its step on the unlock ladder. The search compares
  // pointers, which works because the rows were given the registry's own assets.
  int position = -1;
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    for (int i = 0; i < static_cast<int>(registry->listHero.size()); ++i)
      if (registry->listHero[static_cast<std::size_t>(i)].get() == shownHero_) {
        position = i;
        break;
      }
  // The label and the button share one place in the template and are never both on. With an
  // unlocked index of 2, heroes at positions 0 to 2 get the button unless in use, while a hero at
  // position 3 that is not in use gets neither.
  const bool inUse = shownHero_ && shownHero_->id() == HeroProgressData::currentHeroId();
  setActive(textSelected, inUse);
  // The select button follows the unlock ladder's position, not ownership.
  setActive(buttonSelect, !inUse && position <= HeroProgressData::unlockedIndex());
  showHero();
}

// Fills the detail area from the shown hero and rebuilds its preview; both the first build and
// each tap end up here. With no hero it leaves the old contents alone.
void PopupSelectHero::showHero() {
  const HeroAsset* hero = shownHero_;
  if (!hero) return;
  // The bonuses are stored as fractions and shown as percentages: 0.15 is passed to the format as
  // 15.
  setText(atk, CommonUtils::FormatString(Texts::selectHeroBonusFormat, hero->atkBuffPercent * 100.f));
  setText(hp, CommonUtils::FormatString(Texts::selectHeroBonusFormat, hero->hpBuffPercent * 100.f));
  setText(description, hero->buffValueFormation.getFormattedContent(SignOption::Auto));
  // The old preview must go before the new one comes, or the models would pile up. The loop relies
  // on immediate destruction: the child count has to fall on each turn, and with a deferred
  // destroy it would never end.
  if (engine::Transform* holder = heroPreviewContainer.get()) {
    while (holder->childCount() > 0) engine::destroyImmediate(holder->child(0).object());
    auto preview = ResourceLoader::getHeroSkeletonPreview(hero->id());
    engine::Ref<HeroSkeletonPreview> model = preview ? engine::instantiate(preview, holder) : engine::Ref<HeroSkeletonPreview>();
    // A missing preview costs only the model: the warning names the hero, and the name text below
    // is still set.
    if (!model) {
      engine::log::warning("PopupSelectHero: no preview template for hero " + std::to_string(hero->id()));
    } else if (!HeroProgressData::level().isOwned(hero->id())) {
      // Black at full opacity turns the model into a silhouette that keeps its shape. Ownership
      // affects only this tint.
      if (engine::SkeletonGraphic* graphic = model->skeletonGraphic.get()) graphic->setColor({0, 0, 0, 1});
    }
  }
  setText(textHeroName, hero->displayName);
}

void PopupSelectHero::onClickSelect() {
  ILvHero* picked = pickedItem_.get();
  // Without a tapped row there is nothing to store; the hero shown at opening does not count as
  // picked.
  if (!picked || !picked->heroAsset()) return;
  for (const engine::Ref<ILvHero>& row : listHeroItem_)
    if (row) setActive(row->iconSelected, false);
  // Stored after every row's icon was cleared and before the picked row's is set, so the icon ends
  // on the hero now in use.
  HeroProgressData::currentPick().setId(picked->heroAsset()->id());
  engine::trace::emit(Texts::traceHeroSelect, {{"id", picked->heroAsset()->id()}});
  setActive(picked->iconSelected, true);
  // Same state as onHeroSelected gives a hero in use: label on, button off, so the choice cannot
  // be repeated from here.
  setActive(textSelected, true);
  setActive(buttonSelect, false);
}

}  // namespace game

// ---- template ----


namespace game::SelectHeroBuild {

namespace {
// Registration and loading both use this constant; the two must name the same path or the popup
// finds no row.
constexpr const char* kRowPath = "Meta/ILvSelectHero";

void buildRow(engine::SceneObject& root) {
  engine::RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({160, 160});
  engine::ui::preferSize(rect, 160, 160);
  engine::Image& frame = root.addComponent<engine::Image>();
  frame.setColor(Palette::hero);
  ILvHero& item = root.addComponent<ILvHero>();
  item.frame = engine::Ref<engine::Image>(frame);
  engine::RectTransform& marker = Widgets::panel(rect, "MarkerSelected", {170, 12}, {0, -86}, Palette::buttonGo);
  // Both marks start hidden, so a fresh row looks unpicked until initUi or a tap turns them on.
  marker.object().setActive(false);
  item.markerSelected = engine::Ref<engine::SceneObject>(marker.object());
  engine::RectTransform& inUse = Widgets::panel(rect, "IconSelected", {36, 36}, {60, 60}, Palette::buttonGo);
  inUse.object().setActive(false);
  item.iconSelected = engine::Ref<engine::SceneObject>(inUse.object());
  engine::Button& tap = root.addComponent<engine::Button>();
  engine::Ref<ILvHero> self(item);
  tap.onClick().add([self] {
    if (self) self->onClick();
  });
}

void buildPopup(PopupSelectHero& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::selectHeroTitle, {960, 1400});
  engine::RectTransform& preview = Widgets::panel(panel, "HeroPreview", {400, 400}, {0, 380}, Palette::background);
  popup.heroPreviewContainer = engine::Ref<engine::Transform>(preview.transform());
  popup.textHeroName = engine::Ref<engine::Text>(Widgets::label(panel, "HeroName", "", {0, 140}, 48, {800, 70}));
  popup.atk = engine::Ref<engine::Text>(Widgets::label(panel, "Atk", "", {-200, 70}, 36, {360, 60}));
  popup.hp = engine::Ref<engine::Text>(Widgets::label(panel, "Hp", "", {200, 70}, 36, {360, 60}));
  popup.description = engine::Ref<engine::Text>(Widgets::label(panel, "Description", "", {0, 0}, 32, {860, 70}));
  engine::Text& selected = Widgets::label(panel, "TextSelected", Texts::selectHeroInUse, {0, -90}, 40, {400, 70});
  // The label and the button below both start hidden; initUi turns on the label, and a tap decides
  // between the two.
  selected.object().setActive(false);
  popup.textSelected = engine::Ref<engine::SceneObject>(selected.object());
  engine::Button& select = Widgets::button(panel, "ButtonSelect", Texts::selectHeroSelectLabel, {0, -90}, {300, 120}, Palette::buttonGo);
  select.object().setActive(false);
  popup.buttonSelect = engine::Ref<engine::SceneObject>(select.object());
  select.onClick().add(engine::Ref<PopupSelectHero>(popup), &PopupSelectHero::onClickSelect);
  engine::RectTransform& rows = Widgets::panel(panel, "Heroes", {900, 500}, {0, -420}, Palette::bar);
  engine::GridLayoutGroup& grid = rows.object().addComponent<engine::GridLayoutGroup>();
  grid.setCellSize({170, 170});
  grid.setSpacing({10, 10});
  // Five cells of 170 with four gaps of 10 take 890 units, which fits the 900 wide panel.
  grid.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 5);
  popup.heroContainer = engine::Ref<engine::Transform>(rows.transform());
  popup.heroItem = engine::TemplateOf<ILvHero>(engine::Resources::load<engine::Template>(kRowPath));
}
}  // namespace

void registerTemplates() {
  // The row is registered first, so its path is known whenever buildPopup runs and loads it.
  engine::Resources::registerTemplate(kRowPath, buildRow, {.ui = true});
  PopupTemplate::registerPopup<PopupSelectHero>({}, &buildPopup);
}

}  // namespace game::SelectHeroBuild

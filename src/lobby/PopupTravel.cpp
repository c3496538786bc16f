/*
 * Builds the travel list: one row per stage in stage order, with a header row wherever the map
 * changes. registerTravel registers the row template and the popup, whose builder prepares empty
 * places and loads the row template by its path. When the popup starts, createRow puts a row into
 * the next free place, and setHeader or setStage decides what it shows. Reached and completed
 * states come from StageProgressData and are read once, at start.
 */
#include "lobby/PopupTravel.h"

#include <string>

#include "battle/units/BackgroundImageLoader.h"
#include "core/ResourceLoader.h"
#include "data/StageProgressData.h"
#include "data/config/LevelAsset.h"
#include "engine/core/Log.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Markers.h"
#include "ui/PopupTemplate.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

// Used both to register the row template and to load it, so the two cannot drift apart.
constexpr const char* travelRowPath = "Lobby/ILvTravel";
constexpr float kRowHeight = 120;
constexpr engine::Color kRowColor = Palette::tabLocked;

void show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.get()) o->setActive(on);
}

}  // namespace

// Turns on the group passed in and turns off the other two, comparing by object. It must be one of
// the row's three groups; an empty reference leaves none of them on.
void ILvTravel::showGroup(const engine::Ref<engine::SceneObject>& group) {
  for (const engine::Ref<engine::SceneObject>* each : {&groupCountry, &groupUnlocked, &groupLocked})
    show(*each, each->get() == group.get());
}

void ILvTravel::setHeader(std::string_view mapName) {
  showGroup(groupCountry);
  if (engine::Text* text = textCountry.get()) text->setText(std::string(mapName));
  isHeader = true;
}

void ILvTravel::setStage(std::shared_ptr<const LevelAsset> level, const StageInfo& info) {
  levelAsset = std::move(level);
  stageInfo = info;
  // Falls back to the manager on the row's own object, because the template adds one there without
  // setting this field.
  if (!markerManager) {
    MarkerManager* own = getComponent<MarkerManager>();
    if (own) markerManager = engine::Ref<MarkerManager>(*own);
  }
  if (MarkerManager* markers = markerManager.get()) markers->setMarkerLevel(info.stageId, LevelTextFormat::NumberOnly);
  // The picture is loaded just for reached stages; a locked row spares the load. A reached stage
  // without an asset still shows the unlocked group, with no picture requested.
  if (StageProgressData::isReachedToStage(info.stageIndex)) {
    showGroup(groupUnlocked);
    if (BackgroundImageLoader* loader = imageLoader.get())
      if (levelAsset) loader->load(*levelAsset);
  } else {
    showGroup(groupLocked);
  }
  isCompleted = StageProgressData::isStageCompleted(info.stageIndex);
  show(markerCompleted, isCompleted);
  // A stage without an asset counts as Normal, which turns both the vip and the special marker
  // off.
  const LevelNodeState state = levelAsset ? levelAsset->state : LevelNodeState::Normal;
  show(markerVip, state == LevelNodeState::Vip);
  show(markerSpecial, state == LevelNodeState::Special);
}

ILvTravel* PopupTravel::createRow() {
  // The number of rows made so far is the index of the next place, so row 0 goes to place 0 and
  // row 1 to place 1. A row is added to items only once it exists, so after a failed creation the
  // next call tries the same place again. Callers have to handle null.
  const std::size_t at = items.size();
  engine::Transform* holder = at < listItemHolder.size() ? listItemHolder[at].get() : nullptr;
  if (!holder) {
    engine::log::warning("PopupTravel: no place for row " + std::to_string(at));
    return nullptr;
  }
  engine::Ref<ILvTravel> row = engine::instantiate(itemTemplate, holder);
  if (!row) return nullptr;
  items.push_back(row);
  return row.get();
}

void PopupTravel::start() {
  const auto maps = StageProgressData::stageMaps();
  // Starts at -1 so that a first stage on map 0 gets a header. Stages on maps 0, 0, 1 give five
  // rows: header, stage, stage, header, stage.
  int previousMap = -1;
  for (int stageIndex = 0; stageIndex < StageProgressData::totalStageCount(); ++stageIndex) {
    // Level assets are numbered from 1 and stages from 0, so stage 0 takes asset 1.
    std::shared_ptr<const LevelAsset> level = ResourceLoader::getLevelAsset(stageIndex + 1);
    const StageInfo info = StageProgressData::getStageInfo(stageIndex);
    // A map index outside the list still gets its header, with an empty name, instead of reading
    // past the end.
    if (info.mapIndex != previousMap)
      if (ILvTravel* header = createRow())
        header->setHeader(info.mapIndex >= 0 && info.mapIndex < static_cast<int>(maps.size())
                              ? maps[static_cast<std::size_t>(info.mapIndex)].mapName
                              : std::string_view());
    if (ILvTravel* row = createRow()) row->setStage(level, info);
    // Updated even when a row could not be made, so a missing header is not tried again at the
    // next stage of that map.
    previousMap = info.mapIndex;
  }
}

// The row template is registered before the popup because the popup's builder loads it.
void registerTravel() {
  engine::TemplateOptions ui;
  ui.ui = true;
  engine::Resources::registerTemplate(travelRowPath, [](engine::SceneObject& root) {
    engine::RectTransform& rect = *engine::rectOf(root);
    rect.setSizeDelta({900, kRowHeight});
    ILvTravel& row = root.addComponent<ILvTravel>();
    root.addComponent<MarkerManager>();
    // The three groups lie over each other in the same row, and showGroup picks the visible one.
    // The markers further down are children of the row, not of a group, so they show with either
    // the unlocked or the locked group.
    engine::RectTransform& country = engine::ui::fill(rect, "GroupCountry");
    row.groupCountry = engine::Ref<engine::SceneObject>(country.object());
    row.textCountry = engine::Ref<engine::Text>(Widgets::label(country, "MapName", "", {}, 48, {900, kRowHeight}));
    engine::RectTransform& unlocked = engine::ui::fill(rect, "GroupUnlocked");
    row.groupUnlocked = engine::Ref<engine::SceneObject>(unlocked.object());
    engine::Image& picture = engine::ui::image(unlocked, "Picture", Palette::tab, {300, kRowHeight - 10});
    row.imageLoader = engine::Ref<BackgroundImageLoader>(picture.object().addComponent<BackgroundImageLoader>());
    row.imageLoader->image = engine::Ref<engine::Image>(picture);
    row.groupLocked = engine::Ref<engine::SceneObject>(engine::ui::panel(rect, "GroupLocked", kRowColor, {900, kRowHeight}).object());
    row.markerCompleted = engine::Ref<engine::SceneObject>(engine::ui::image(rect, "Completed", Palette::buttonGo, {40, 40}).object());
    row.markerVip = engine::Ref<engine::SceneObject>(engine::ui::image(rect, "Vip", Palette::gold, {40, 40}).object());
    row.markerSpecial = engine::Ref<engine::SceneObject>(engine::ui::image(rect, "Special", Palette::relic, {40, 40}).object());
  }, ui);
  PopupTemplate::registerPopup<PopupTravel>({}, [](PopupTravel& popup) {
    engine::RectTransform& panel = Widgets::panel(popup.transform(), "Panel", {1000, 1700}, {}, Palette::bar);
    engine::VerticalLayoutGroup& list = engine::ui::verticalList(panel, "Rows", 4);
    // One place per row: the stages and a header per map that holds one.
    const int rows = StageProgressData::totalStageCount() + static_cast<int>(StageProgressData::stageMaps().size());
    // Three stages on two maps give five places. This is enough as long as the stages of a map
    // follow one another; a map that came up again later would take a second header and could use
    // up the places.
    for (int i = 0; i < rows; ++i) {
      engine::RectTransform& place = engine::ui::panel(list.transform(), "Row" + std::to_string(i), {0, 0, 0, 0}, {900, kRowHeight});
      popup.listItemHolder.push_back(engine::Ref<engine::Transform>(place));
    }
    popup.itemTemplate = engine::TemplateOf<ILvTravel>(engine::Resources::load<engine::Template>(travelRowPath));
  });
}

}  // namespace game

/*
 * Drives two carousels of stage cells, one on the world page and one in a popup. Each attaches its
 * callbacks to the scroll control before Init() and then jumps to the current stage. OnUpdateOne
 * fills a cell through setStage(), and OnScrollEnd reports where the scroll came to rest. On the
 * world page coming to rest saves the stage; in the popup it only moves the focus, and the select
 * button saves. Indexes count from 0, while stage lookups and shown numbers count from 1.
 */
#include "lobby/UiLobbyListStage.h"

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/LobbyEvents.h"
#include "data/StageProgressData.h"
#include "data/config/StageAsset.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/ILvStageRelic.h"
#include "lobby/Texts.h"
#include "ui/ItemNode.h"

namespace game {

namespace {

constexpr float kTitleScaleTime = 0.2f;

void setText(const engine::Ref<engine::Text>& text, std::string content) {
  if (engine::Text* t = text.get()) t->setText(std::move(content));
}

}  // namespace

// ---- One cell -----------------------------------------------------------------------------------

void ItemStageInfo::setStage(int index, bool isLocked) {
  stageIndex = index;
  // The cell at index 4 looks up stage 5 and shows the number 5.
  stageAsset = StageProgressData::getStageAsset(index + 1);
  setText(textStageNumber, std::to_string(index + 1));
  if (stageAsset) {
    setText(textStageName, stageAsset->displayName);
    if (engine::Image* image = icon.get()) image->setSprite(stageAsset->previewSmall.load());
  }
  if (engine::SceneObject* lock = markerLocked.get()) lock->setActive(isLocked);
  const UiLobbyListStage* list = UiLobbyListStage::existing();
  engine::Transform* layout = layoutListRelic.get();
  // The relic template belongs to the world page's list, so a cell in the popup also takes it from
  // there and adds no relics when that list does not exist.
  if (!stageAsset || !list || !layout || !list->stageRelicTemplate) return;
  for (int relicId : stageAsset->listRelicId)
    if (engine::Ref<ILvStageRelic> relic = engine::instantiate(list->stageRelicTemplate, layout))
      relic->setData(index + 1, relicId);
}

void ItemStageInfo::setIsSelected(bool isSelected) {
  if (engine::SceneObject* marker = markerSelected.get()) marker->setActive(isSelected);
}

void ItemStageInfo::onClick() {
  if (UiLobbyListStage* list = UiLobbyListStage::existing()) list->moveTo(stageIndex);
}

// ---- The world page's list ----------------------------------------------------------------------

void UiLobbyListStage::start() { startRoutine(setUp()); }

engine::Routine UiLobbyListStage::setUp() {
  co_await engine::nextFrame();
  ScrollIntListStageCtrl* list = scrollRect.get();
  if (!list) co_return;
  list->Speed = 1;
  if (engine::Transform* child = scrollChild.get()) list->mScrollChild = engine::Ref<engine::RectTransform>(*engine::rectOf(child->object()));
  engine::Ref<UiLobbyListStage> self(*this);
  // A stage is locked when it lies beyond the reached index: with reachedIndex 3, index 3 is open
  // and index 4 is locked.
  list->OnUpdateOne = [self](int index, ItemStageInfo& item) {
    if (self) item.setStage(index, self->reachedIndex < index);
  };
  list->OnScrollEnd = [self](int index, ItemStageInfo& item) {
    if (self) self->onStageSettled(index, item);
  };
  // Both values are read before Init(), because the cell callback compares against reachedIndex as
  // soon as cells are filled.
  stageCount = StageProgressData::totalStageCount();
  reachedIndex = StageProgressData::reachedIndex();
  list->Init(itemTemplate, stageCount);
  selectedIndex = StageProgressData::currentStageIndex();
  selectedStage = StageProgressData::getStageAsset(selectedIndex + 1);
  // Written here because onStageSettled(), which otherwise writes the title, does nothing until
  // isReady is set.
  writeTitle();
  list->GotoInt(selectedIndex, false);
  // Set last, so a scroll end reported during the set-up neither saves a stage nor sends an event.
  isReady = true;
}

void UiLobbyListStage::writeTitle() {
  // A stage without an asset still gets its number, with an empty name.
  setText(textStageName, CommonUtils::FormatString(Texts::lobbyStageTitle, selectedIndex + 1,
                                                   selectedStage ? selectedStage->displayName : std::string()));
}

void UiLobbyListStage::moveTo(int index) {
  // One move at a time: the flag is cleared only in onStageSettled(), so taps on arrows or cells
  // during a move are dropped.
  if (isMoving) return;
  ScrollIntListStageCtrl* list = scrollRect.get();
  if (!list) return;
  // Set only once a list is known to exist; without a scroll no settling would follow to clear the
  // flag.
  isMoving = true;
  list->GotoInt(index, true);
}

void UiLobbyListStage::onClickButtonArrowLeft() {
  if (selectedIndex > 0) moveTo(selectedIndex - 1);
}

void UiLobbyListStage::onClickButtonArrowRight() {
  // With 27 stages the last index is 26, and from there the right arrow does nothing.
  if (selectedIndex < stageCount - 1) moveTo(selectedIndex + 1);
}

void UiLobbyListStage::onStageSettled(int index, ItemStageInfo& item) {
  if (!isReady) return;
  selectedIndex = index;
  StageProgressData::setCurrentSelected(index);
  selectedStage = StageProgressData::getStageAsset(index + 1);
  writeTitle();
  isMoving = false;
  if (engine::SceneObject* left = arrowLeft.get()) left->setActive(selectedIndex > 0);
  if (engine::SceneObject* right = arrowRight.get()) right->setActive(selectedIndex < stageCount - 1);
  // The old mark is removed before the new one is set, so settling on the same cell again leaves
  // it marked.
  if (ItemStageInfo* former = selectedItem.get()) former->setIsSelected(false);
  selectedItem = engine::Ref<ItemStageInfo>(item);
  item.setIsSelected(true);
  engine::trace::emit(Texts::traceStageSelect, {{"index", index}});
  // Sent last, so listeners find the new stage already saved and selectedStage up to date.
  EventBus::triggerEvent<OnStageSelected>(OnStageSelected{});
}

// ---- The popup ----------------------------------------------------------------------------------

void PopupListStage::scaleTitle(float to) {
  engine::Transform* title = groupTitle.get();
  if (!title) return;
  // Stops a scaling still in progress, so that a drag begun while the title grows does not leave
  // two tweens working on it. The link ties the new tween to the title's object.
  engine::tween::killTarget(title);
  engine::tween::scale(*title, to, kTitleScaleTime).setLink(title->object());
}

void PopupListStage::start() {
  ScrollIntListStageCtrl* list = scrollRect.get();
  if (!list) return;
  list->Speed = 1;
  if (engine::Transform* child = scrollChild.get()) list->mScrollChild = engine::Ref<engine::RectTransform>(*engine::rectOf(child->object()));
  engine::Ref<PopupListStage> self(*this);
  list->OnUpdateOne = [self](int index, ItemStageInfo& item) {
    if (self) item.setStage(index, self->reachedIndex < index);
  };
  // The title shrinks away when a drag begins; onSettled() brings it back with the new stage's
  // text.
  list->OnBeginDragEvent = [self] {
    if (self) self->scaleTitle(0);
  };
  list->OnScrollEnd = [self](int index, ItemStageInfo&) {
    if (self) self->onSettled(index);
  };
  scaleTitle(1);
  stageCount = StageProgressData::totalStageCount();
  reachedIndex = StageProgressData::reachedIndex();
  list->Init(itemTemplate, stageCount);
  focusedIndex = StageProgressData::currentStageIndex();
  list->GotoInt(focusedIndex, false);
}

void PopupListStage::onSettled(int index) {
  focusedIndex = index;
  scaleTitle(1);
  ItemNode* unlock = nodeUnlock.get();
  // With 27 stages and reachedIndex 3, index 27 or more hides the unlock node, 4 to 26 counts as
  // locked and 0 to 3 as open. The range test comes first, since an index past the end is also
  // beyond the reached one.
  if (focusedIndex >= stageCount) {
    if (unlock) unlock->setInactive();
  } else if (focusedIndex > reachedIndex) {
    if (unlock) unlock->setPositive(false);
    // The index itself is passed, which is the number of the stage before this one: index 4 is
    // stage 5, and the text gets 4.
    setText(textLocked, CommonUtils::FormatString(Texts::stageListLocked, focusedIndex));
  } else {
    if (unlock) unlock->setPositive(true);
    // The select node is positive only for a stage other than the current one.
    if (ItemNode* select = nodeSelect.get()) select->setPositive(focusedIndex != StageProgressData::currentStageIndex());
  }
  setText(textTitle, CommonUtils::FormatString(Texts::stageListTitle, focusedIndex + 1));
}

void PopupListStage::onSelectChapter(int chapter) {
  // Takes a 0-based index like the cells. It is stored before the event, so listeners already read
  // the new stage.
  StageProgressData::setCurrentSelected(chapter);
  EventBus::triggerEvent<SelectingStageChangedEvent>(SelectingStageChangedEvent{});
  Close();
}

void PopupListStage::onPopupAction(PopupState state) {
  // The list is taken down only in the Closed state, so its cells remain through the other popup
  // states.
  if (state == PopupState::Closed)
    if (ScrollIntListStageCtrl* list = scrollRect.get()) list->DeInit();
}

}  // namespace game

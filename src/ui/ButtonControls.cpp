/*
 * Drives small click controls: paired buttons, tabs, arrows and settings buttons. The tab and
 * arrow controls keep an index, refresh their visuals from it in one private method, and then tell
 * the owner through a callback without arguments, so the owner reads the new index back from the
 * control. The settings buttons hold no state and look up the canvas or the popup queue at the
 * tap. Unset references are skipped.
 */
#include "ui/ButtonControls.h"

#include <algorithm>
#include <utility>

#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/hud/Texts.h"
#include "core/CommonUtils.h"
#include "engine/core/Trace.h"
#include "ui/CanvasGlobal.h"
#include "engine/core/Log.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/Texts.h"

namespace game {

namespace {

void setShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->setActive(shown);
}

// The battle's queue is missing outside a battle: a tap says so and does nothing.
void settingsNotBuilt(const engine::Behaviour& button) {
  engine::log::warning(CommonUtils::GetString(Texts::tapWithoutTarget, button.object().name()));
}

}  // namespace

void ButtonTextNode::setText(const std::string& text) {
  // Both buttons get the label, so a later setPositive can swap them without setting the text
  // again.
  if (ButtonText* b = buttonPositive.get()) b->setText(text);
  if (ButtonText* b = buttonNegative.get()) b->setText(text);
}

void ButtonTextNode::setPositive(bool isPositive) {
  if (ButtonText* b = buttonPositive.get()) b->setActive(isPositive);
  if (ButtonText* b = buttonNegative.get()) b->setActive(!isPositive);
}

void ButtonTextNode::setInactive() {
  if (ButtonText* b = buttonPositive.get()) b->setActive(false);
  if (ButtonText* b = buttonNegative.get()) b->setActive(false);
}

void UiButtonTab::setData(std::int32_t initIndex, std::function<void()> onTabChangedCallback) {
  onTabChanged = std::move(onTabChangedCallback);
  // Selected before the callback runs, so a handler reading tabIndex() sees the new tab.
  select(initIndex);
  if (onTabChanged) onTabChanged();
}

void UiButtonTab::onClickTab(std::int32_t index) {
  select(index);
  if (onTabChanged) onTabChanged();
}

void UiButtonTab::select(std::int32_t index) {
  tabIndex_ = index;
  // Walks the whole list, which also clears the tab selected before. An index that matches no
  // entry leaves them all unselected.
  for (std::size_t i = 0; i < listButtonTab.size(); ++i)
    if (ItemNode* tab = listButtonTab[i].get()) tab->setPositive(static_cast<std::int32_t>(i) == index);
}

UiPrevNext& UiPrevNext::setMaxCount(std::int32_t count) {
  maxCount = count;
  return *this;
}

void UiPrevNext::init(std::int32_t itemIndex, std::function<void()> onSwitch) {
  // Uses the maxCount in force now, so setMaxCount has to come before init for the next arrow to
  // be right.
  apply(itemIndex);
  onSwitchCallback = std::move(onSwitch);
}

void UiPrevNext::onClickButtonNext() {
  // With a count of 3 and the index at 2, min(3, 2) keeps 2.
  apply(std::min(currentIndex_ + 1, maxCount - 1));
  if (onSwitchCallback) onSwitchCallback();
}

void UiPrevNext::onClickButtonPrev() {
  apply(std::max(currentIndex_ - 1, 0));
  if (onSwitchCallback) onSwitchCallback();
}

void UiPrevNext::apply(std::int32_t index) {
  currentIndex_ = index;
  setShown(buttonPrev, index > 0);
  // With a count of 3, index 0 shows just next, 1 shows both and 2 just previous. A count of 1
  // hides both.
  setShown(buttonNext, index < maxCount - 1);
}

void UiButtonSetting::onClickButtonSettingLobby() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupSetting();
}

void UiButtonSetting::onClickButtonSettingInGame() {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  if (!canvas) return;
  engine::trace::emit(Texts::traceSettingsOpen, {{"via", "direct"}});
  canvas->showPopupSettingInGame();
}

void ButtonSettingInGame::onClick() {
  // Uses the queue that exists at the tap, and without one the tap ends in a warning.
  MetaPopupQueueIngame* queue = MetaPopupQueueIngame::existing();
  if (!queue) {
    settingsNotBuilt(*this);
    return;
  }
  queue->enqueue(
      [] {
        // Looked up when the queue runs this, not at the tap, since the canvas may have gone in
        // between; an empty reference then reports that no popup opened.
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!canvas) return engine::Ref<Popup>();
        engine::trace::emit(Texts::traceSettingsOpen, {{"via", "queue"}});
        return canvas->showPopupSettingInGame();
      },
      true);
}

}  // namespace game

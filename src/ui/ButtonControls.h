#pragma once
// The small controls beside the buttons: two alternative buttons sharing one label, a row of tabs,
// previous and next arrows over an index, and the two click targets that open the settings. Each
// is a few lines, so they stand together here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ButtonText;
class ItemNode;

class ButtonTextNode : public engine::Behaviour {
 public:
  engine::Ref<ButtonText> buttonPositive;
  engine::Ref<ButtonText> buttonNegative;

  void setText(const std::string& text);
  /// Shows buttonPositive iff isPositive and buttonNegative iff not.
  void setPositive(bool isPositive);
  void setInactive();
};

/// A row of tabs, one selected: a tab's positive object is its selected look.
class UiButtonTab : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ItemNode>> listButtonTab;
  std::function<void()> onTabChanged;

  std::int32_t tabIndex() const { return tabIndex_; }
  /// Stores the callback, selects initIndex (an index outside the list selects no tab but is
  /// kept), then calls the callback once.
  void setData(std::int32_t initIndex, std::function<void()> onTabChanged);
  /// Selects index, then calls the callback. Bound to the tabs' clicks.
  void onClickTab(std::int32_t index);

 private:
  void select(std::int32_t index);
  std::int32_t tabIndex_ = 0;
};

/// Previous and next arrows over an index: an arrow shows only where it can move.
class UiPrevNext : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> buttonPrev;
  engine::Ref<engine::SceneObject> buttonNext;
  std::int32_t maxCount = 0;
  std::function<void()> onSwitchCallback;

  std::int32_t currentIndex() const { return currentIndex_; }
  /// Stores the count (the arrows wait for the next index) and returns this control.
  UiPrevNext& setMaxCount(std::int32_t count);
  /// Applies itemIndex and stores the callback, without calling it.
  void init(std::int32_t itemIndex, std::function<void()> onSwitch);
  /// One step on, held to the last item; the callback runs even when the index stays.
  void onClickButtonNext();
  /// One step back, held to the first item; the callback runs even when the index stays.
  void onClickButtonPrev();

 private:
  void apply(std::int32_t index);
  std::int32_t currentIndex_ = 0;
};

/// The settings buttons of the lobby and the battle.
class UiButtonSetting : public engine::Behaviour {
 public:
  void onClickButtonSettingLobby();
  /// Opens the battle's settings at once, past the in-battle popup queue.
  void onClickButtonSettingInGame();
};

/// The battle's settings button that waits its turn in the in-battle popup queue.
class ButtonSettingInGame : public engine::Behaviour {
 public:
  void onClick();
};

}  // namespace game

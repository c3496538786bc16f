#pragma once
// The hero page's tab bar: a highlight (tabHand) slides in 0.2 s under the tapped label and takes
// its text when it arrives; the callback runs at the tap, so the groups switch while it moves.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class PageHeroButtonTab : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> tabHand;
  std::vector<engine::Ref<engine::Text>> listText;
  std::function<void()> onTabChanged;

  int tabIndex() const { return tabIndex_; }
  /// Bound to the tab buttons; index is the label's position in listText.
  void onClickTab(int index);
  void setData(std::function<void()> callback) { onTabChanged = std::move(callback); }

 private:
  void switchTab(int index, bool animated);
  int tabIndex_ = 0;
};

}  // namespace game

#pragma once
// The base of the lobby's pages: it knows its page index, asks the pager whether it is unlocked,
// shows and hides itself, and holds the page's notification dot (lit only while unlocked).
#include "core/TzCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/INotificationHolder.h"

namespace game {

class LobbyPageView : public engine::Behaviour, public INotificationHolder {
 public:
  /// Given by the pager: whether the page at an index is unlocked.
  TzCallback<bool, int> pageUnlockedChecker;

  int pageIndex() const { return pageIndex_; }
  bool isPageUnlocked() const { return pageUnlockedChecker && pageUnlockedChecker(pageIndex_); }

  /// Cancels every routine on the page (a pending hide included) and switches it on.
  virtual void show();
  /// Switches the page off after delay seconds, when it is on.
  virtual void hide(float delay);
  /// Run by the pager at start-up: stores the index and checker, waits a frame, switches the page off.
  virtual engine::Routine init(int pageIndex, TzCallback<bool, int> stageToUnlockGetter);
  void refreshNotification() override {}
  /// Called by the pager on every scroll with the page's distance from the view, in pages.
  virtual void onScrollAway(float /*percent*/) {}
  bool hasNotification() const override { return false; }
  bool isNotificationEnabled() const override { return isPageUnlocked(); }

 private:
  void setPageIndex(int index) { pageIndex_ = index; }
  int pageIndex_ = 0;
};

}  // namespace game

#pragma once
// A scroll view with forwarded drag and click events, a whole-page mode that follows the finger and
// snaps to a page on release (a flick turns one page, jumping over locked ones), and an eased jump
// of the content to a position. The lobby pager is one.
//
// Whole-page layout: the content is stretched over the viewport and SetWhole gives it a size delta
// of (AllWidth, 0), so the scroll range is exactly AllWidth and page k sits at normalized position
// k / (Whole_Count - 1); with the content's pivot at its left edge, at anchored x = -k x Whole_PerOne.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class RectTransform;
}

namespace game {

class ScrollRectBase : public engine::ScrollRect, public engine::IPointerClickHandler {
 public:
  // Forwarded events; each may be left empty.
  std::function<void(engine::PointerEvent&)> BeginDrag;
  std::function<void(engine::PointerEvent&)> Drag;
  std::function<void(engine::PointerEvent&)> EndDrag;
  std::function<void()> OnClick;
  /// The page chosen when a drag ends in whole-page mode.
  std::function<void(int)> EndDragItem;
  std::function<void(engine::Vector2)> ValueChanged;

  /// The horizontal normalized position last reported by the view.
  float scrollpercent = 0;

  // Switches: a drag moves the view only while bUseScrollEvent and _usegrag hold and
  // DragDisableForce does not.
  bool UseWhole = false;
  bool _usegrag = true;
  bool DragDisableForce = false;
  bool bUseScrollEvent = true;
  /// The pointer speed (pixels per drag step) from which a release turns the page.
  float SpeedCritical = 20;

  /// Whole-page mode over count pages the size of cellMatch along the scroll axis.
  void SetWhole(const engine::RectTransform& cellMatch, int count);
  /// Goes to page; animated, the view eases there each frame and onFinish runs on arrival.
  void SetPage(int page, bool animate, std::function<void()> onFinish = {});
  /// scrollendpos from currentPage.
  virtual void UpdateScrollEndPos();
  /// The page under the last reported position, truncated and kept in range.
  int GetPage() const;
  /// The nearest page in that direction that is not locked; currentindex itself when none is.
  int GetNextUnlock(int currentindex, bool left) const;
  /// true marks a locked page; nullopt means no page is locked.
  void SetLocks(std::optional<std::vector<bool>> locks) { mLocks = std::move(locks); }
  /// Moves the content's anchored position on the scroll axis to value, easing or at once.
  void Goto(float value, bool playanimation);
  /// Drops every listener of the view's value-changed signal.
  void RemoveAllListeners();

  bool UseDrag() const { return _usegrag && !DragDisableForce; }
  void setUseDrag(bool on);
  bool bDragging() const { return _dragging; }
  void setBDragging(bool on);
  bool bSendFinish() const { return _sendfinish; }
  void setBSendFinish(bool on) { _sendfinish = on; }
  int getCurrentPage() const { return currentPage; }

  void onBeginDrag(engine::PointerEvent& e) override;
  void onDrag(engine::PointerEvent& e) override;
  void onEndDrag(engine::PointerEvent& e) override;
  void onPointerClick(engine::PointerEvent& e) override;

 protected:
  void awake() override;
  void update() override;

  /// Sets the normalized position on one axis (0 horizontal, 1 vertical). Setting it by code ends
  /// a fling on that axis, so a leftover release velocity cannot carry the view away again.
  void setAxisPosition(int axis, float value);
  float axisPosition(int axis) const;

  float Whole_PerOne = 0;
  int Whole_Count = 0;
  float AllWidth = 0;

  bool _dragging = false;
  bool _sendfinish = false;
  bool bUpdateEnd = false;
  float speed = 0;
  int currentPage = 0;
  float scrollendpos = 0;
  std::function<void()> mPageAniFinish;
  std::optional<std::vector<bool>> mLocks;

  bool bGotoStart = false;
  float mGotoValue = 0;
  float mGotoTemp = 0;

 private:
  bool dragHandled() const { return bUseScrollEvent && UseDrag(); }
  void choosePageAtRelease();
  void pageStep();
  void gotoStep();
  int scrollAxis() const { return horizontal() ? 0 : 1; }
};

}  // namespace game

#include "ui/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// Per frame the view covers this share (times the frame time) of what is left to its page.
constexpr float kPageEasePerSecond = 7;
// Closer than this many content units, the view lands on its page.
constexpr float kPageArrival = 2;
// The eased jump covers this share of what is left each frame, and ends within this distance.
constexpr float kGotoShare = 0.2f;
constexpr float kGotoArrival = 3;

float& comp(engine::Vector2& v, int axis) { return axis ? v.y : v.x; }
float comp(const engine::Vector2& v, int axis) { return axis ? v.y : v.x; }
}  // namespace

void ScrollRectBase::awake() {
  // This listener replaces whatever the signal held.
  onValueChanged().clear();
  onValueChanged().add([this](engine::Vector2 position) {
    scrollpercent = position.x;
    if (ValueChanged) ValueChanged(position);
  });
}

void ScrollRectBase::RemoveAllListeners() { onValueChanged().clear(); }

void ScrollRectBase::setUseDrag(bool on) {
  _usegrag = on;
  if (!on) _dragging = false;
}

void ScrollRectBase::setBDragging(bool on) {
  _dragging = on;
  if (on) _sendfinish = false;
}

void ScrollRectBase::onBeginDrag(engine::PointerEvent& e) {
  if (!dragHandled()) return;
  ScrollRect::onBeginDrag(e);
  if (UseWhole) setBDragging(true);
  if (BeginDrag) BeginDrag(e);
}

void ScrollRectBase::onDrag(engine::PointerEvent& e) {
  if (!dragHandled()) return;
  ScrollRect::onDrag(e);
  if (UseWhole) speed = e.delta.x;
  if (Drag) Drag(e);
}

void ScrollRectBase::onEndDrag(engine::PointerEvent& e) {
  if (!dragHandled()) return;
  ScrollRect::onEndDrag(e);
  if (UseWhole) choosePageAtRelease();
  if (EndDrag) EndDrag(e);
}

void ScrollRectBase::onPointerClick(engine::PointerEvent&) {
  if (OnClick) OnClick();
}

void ScrollRectBase::SetWhole(const engine::RectTransform& cellMatch, int count) {
  UseWhole = true;
  engine::Vector2 cell = cellMatch.rect().size();
  Whole_PerOne = horizontal() ? cell.x : cell.y;
  Whole_Count = count;
  AllWidth = Whole_PerOne * static_cast<float>(std::max(count - 1, 0));
  if (engine::RectTransform* c = content()) c->setSizeDelta({AllWidth, 0});
}

void ScrollRectBase::UpdateScrollEndPos() {
  scrollendpos = AllWidth > 0 ? Whole_PerOne * static_cast<float>(currentPage) / AllWidth : 0;
}

int ScrollRectBase::GetPage() const {
  int page = static_cast<int>(scrollpercent * static_cast<float>(Whole_Count));
  return std::clamp(page, 0, std::max(Whole_Count - 1, 0));
}

int ScrollRectBase::GetNextUnlock(int currentindex, bool left) const {
  const int step = left ? -1 : 1;
  if (!mLocks) return currentindex + step;
  const int length = static_cast<int>(mLocks->size());
  for (int i = currentindex + step; i >= 0 && i < length; i += step)
    if (!(*mLocks)[static_cast<std::size_t>(i)]) return i;
  return currentindex;
}

void ScrollRectBase::choosePageAtRelease() {
  if (std::fabs(speed) < SpeedCritical) {
    const int page = GetPage();
    const bool refused = mLocks && (page >= static_cast<int>(mLocks->size()) || (*mLocks)[static_cast<std::size_t>(page)]);
    if (!refused) currentPage = page;
  } else {
    // Dragging right (speed above 0) goes back a page.
    currentPage = std::clamp(GetNextUnlock(currentPage, speed > 0), 0, std::max(Whole_Count - 1, 0));
  }
  bUpdateEnd = false;
  _dragging = false;
  speed = 0;
  UpdateScrollEndPos();
  if (EndDragItem) EndDragItem(currentPage);
}

void ScrollRectBase::SetPage(int page, bool animate, std::function<void()> onFinish) {
  mPageAniFinish = std::move(onFinish);
  currentPage = page;
  if (animate) {
    _sendfinish = false;
    bUpdateEnd = false;
  } else {
    for (int axis = 0; axis < 2; ++axis) {
      if (!(axis ? vertical() : horizontal())) continue;
      UpdateScrollEndPos();
      setAxisPosition(axis, scrollendpos);
    }
  }
  UpdateScrollEndPos();
}

void ScrollRectBase::Goto(float value, bool playanimation) {
  engine::RectTransform* c = content();
  if (!c) return;
  const int axis = scrollAxis();
  if (playanimation) {
    mGotoTemp = comp(c->anchoredPosition(), axis);
    mGotoValue = value;
    bGotoStart = true;
    return;
  }
  // An instant jump also ends an eased one, which would otherwise carry the content on to its old
  // target.
  bGotoStart = false;
  engine::Vector2 p = c->anchoredPosition();
  comp(p, axis) = value;
  c->setAnchoredPosition(p);
  mGotoTemp = value;
}

void ScrollRectBase::update() {
  if (UseWhole) pageStep();
  gotoStep();
}

void ScrollRectBase::pageStep() {
  engine::RectTransform* c = content();
  if (_dragging || _sendfinish || !c) return;
  const float t = std::clamp(kPageEasePerSecond * engine::Time::deltaTime(), 0.f, 1.f);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis ? vertical() : horizontal())) continue;
    float position = axisPosition(axis);
    position += (scrollendpos - position) * t;
    // The size delta is the scroll range, so this is the distance left in content units.
    if (std::fabs(position - scrollendpos) * comp(c->sizeDelta(), axis) < kPageArrival) {
      position = scrollendpos;
      bUpdateEnd = true;
    }
    setAxisPosition(axis, position);
  }
  if (bUpdateEnd) {
    // Marked first, so a callback that starts the next page move is not cut short.
    _sendfinish = true;
    if (mPageAniFinish) mPageAniFinish();
  }
}

void ScrollRectBase::gotoStep() {
  engine::RectTransform* c = content();
  if (!bGotoStart || !c) return;
  const int axis = scrollAxis();
  if (std::fabs(mGotoTemp - mGotoValue) < kGotoArrival) bGotoStart = false;  // this frame still moves
  engine::Vector2 p = c->anchoredPosition();
  const float current = comp(p, axis);
  mGotoTemp = current + (mGotoValue - current) * kGotoShare;
  comp(p, axis) = mGotoTemp;
  c->setAnchoredPosition(p);
}

float ScrollRectBase::axisPosition(int axis) const {
  return axis ? verticalNormalizedPosition() : horizontalNormalizedPosition();
}

void ScrollRectBase::setAxisPosition(int axis, float value) {
  if (axis)
    setVerticalNormalizedPosition(value);
  else
    setHorizontalNormalizedPosition(value);
  engine::Vector2 v = velocity();
  comp(v, axis) = 0;
  setVelocity(v);
}

}  // namespace game

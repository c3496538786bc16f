#pragma once
// A horizontal carousel of copies of one item template (T is the item component): the item
// nearest the centre is drawn largest and in front, a fling settles on one item with a small
// overshoot, and GotoInt glides to an item.
//
// Layout: Init pins the content to the view's left edge and each copy to the left edge of
// mScrollChild, so with the content at anchored x = -normalize(i) x allWidth item i sits at the
// view's centre. The settle and GotoInt moves are anchored positions and tied to the list's object.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScrollRectBase.h"

namespace game {

template <class T>
class ScrollIntCtrl : public ScrollRectBase {
 public:
  /// One item of the list.
  struct ScrollData {
    float maxScale = 1.5f;
    float minScale = 1;
    engine::Ref<T> one;
    engine::Ref<engine::RectTransform> transform;
    int index = 0;
    /// The normalized position at which the item is centred.
    float normalize = 0;
    /// One item's share of the scroll range.
    float normalize_range = 0;
    /// Distance from the centre in items, 0..1.
    float scale = 0;
    /// The scale drawn.
    float scalex = 1;
  };
  using ItemCallback = std::function<void(int, T&)>;

  /// Holds the item copies, under the content.
  engine::Ref<engine::RectTransform> mScrollChild;
  /// Multiplies the view's velocity when a drag ends.
  float Speed = 3;
  ItemCallback OnUpdateOne;   // each created item
  ItemCallback OnUpdateSize;  // the centred item, each time it is re-evaluated
  ItemCallback OnScrollEnd;   // when a move settles
  std::function<void()> OnBeginDragEvent;

  /// Builds maxCount copies of the template; only the first call on a list does anything.
  void Init(const engine::TemplateOf<T>& itemTemplate, int maxCount);
  /// Stops a running settle where it is.
  void DeInit() { seq.kill(); }
  /// Moves to the item at index (ignored outside the list), gliding over half a second or at once.
  void GotoInt(int index, bool playanimation);
  T* getItem(int index) const { return valid(index) ? mList[static_cast<std::size_t>(index)].one.get() : nullptr; }
  int getCurrentIndex() const { return mCurrentIndex; }
  /// The scales of items created by a later Init.
  void SetScale(float min, float max) {
    minScale = min;
    maxScale = max;
  }
  void UpdateScroll() {
    UpdateSize();
    settleCheck();
  }
  /// The carousel has no pages: re-evaluating the end position re-evaluates the item scales.
  void UpdateScrollEndPos() override { UpdateSize(); }

 protected:
  void awake() override;
  void update() override;

  float maxScale = 1.5f;
  float minScale = 1;
  bool bInit = false;
  int itemCount = 40;
  float allWidth = 0;
  float itemWidth = 0;
  float offsetx = 0;
  float lastscrollpos = -1;
  float lastspeed = 0;
  int mCurrentIndex = 0;
  std::vector<ScrollData> mList;
  engine::tween::Sequence seq;
  int mGotoIntIndex = 0;
  bool canUpdateUI = false;

 private:
  static constexpr float kSettleSpeedChange = 50;  // per frame, below it the fling has slowed to a crawl
  static constexpr float kOvershoot = 10;
  static constexpr float kOvershootDuration = 0.2f;
  static constexpr float kGotoDuration = 0.5f;

  bool valid(int index) const { return index >= 0 && index < static_cast<int>(mList.size()); }
  void UpdateSize();
  void settleCheck();
  void placeContentX(float x);
  void scrollEnded(int index);

  engine::tween::Tween gotoTween_;
};

template <class T>
void ScrollIntCtrl<T>::awake() {
  ScrollRectBase::awake();
  BeginDrag = [this](engine::PointerEvent&) {
    if (OnBeginDragEvent) OnBeginDragEvent();
    canUpdateUI = false;
  };
  Drag = [this](engine::PointerEvent&) { UpdateSize(); };
  EndDrag = [this](engine::PointerEvent&) {
    setVelocity(velocity() * Speed);
    canUpdateUI = true;
  };
}

template <class T>
void ScrollIntCtrl<T>::Init(const engine::TemplateOf<T>& itemTemplate, int maxCount) {
  if (bInit) return;
  engine::RectTransform* view = engine::rectOf(transform());
  engine::RectTransform* c = content();
  engine::RectTransform* row = mScrollChild.get();
  engine::SceneObject* prototype = itemTemplate ? itemTemplate->prototype() : nullptr;
  engine::RectTransform* itemRect = prototype ? engine::rectOf(prototype->transform()) : nullptr;
  if (!view || !c || !row || !itemRect) {
    engine::log::error("ScrollIntCtrl '" + object().name() +
                       "': Init needs a UI view, its content, mScrollChild and a UI item template");
    return;
  }
  bInit = true;

  offsetx = view->rect().width / 2;
  itemWidth = itemRect->rect().width;
  lastscrollpos = -1;
  lastspeed = 0;
  mCurrentIndex = 0;
  stopMovement();
  mList.clear();

  itemCount = maxCount;
  allWidth = itemWidth * static_cast<float>(std::max(maxCount - 1, 0));
  c->setAnchors({0, c->anchorMin().y}, {0, c->anchorMax().y});
  c->setPivot({0, c->pivot().y});
  c->setSizeWithCurrentAnchors(engine::Axis::Horizontal, allWidth + 2 * offsetx);
  placeContentX(0);

  for (int i = 0; i < maxCount; ++i) {
    engine::Ref<T> item = engine::instantiate(itemTemplate, row);
    engine::RectTransform* rect = item ? engine::rectOf(item->transform()) : nullptr;
    if (!rect) continue;  // the failed copy is already logged
    rect->setAnchors({0, 0.5f}, {0, 0.5f});
    rect->setAnchoredPosition({itemWidth * static_cast<float>(i) + offsetx, 0});
    ScrollData data;
    data.maxScale = maxScale;
    data.minScale = minScale;
    data.one = item;
    data.transform = engine::Ref<engine::RectTransform>(*rect);
    data.index = i;
    data.normalize = maxCount > 1 ? static_cast<float>(i) / static_cast<float>(maxCount - 1) : 0;
    data.normalize_range = allWidth > 0 ? itemWidth / allWidth : 0;
    mList.push_back(data);
    if (OnUpdateOne) OnUpdateOne(i, *item);
  }
  UpdateSize();
  if (valid(mCurrentIndex)) scrollEnded(mCurrentIndex);
}

template <class T>
void ScrollIntCtrl<T>::update() {
  if (!canUpdateUI) return;
  UpdateSize();
  settleCheck();
  lastspeed = velocity().x;
}

template <class T>
void ScrollIntCtrl<T>::UpdateSize() {
  const float position = horizontalNormalizedPosition();
  if (position == lastscrollpos || mList.empty()) return;
  lastscrollpos = std::clamp(position, 0.f, 1.f);
  int best = -1;
  float bestScale = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < mList.size(); ++i) {
    ScrollData& data = mList[i];
    data.scale = data.normalize_range > 0
                     ? std::clamp(std::fabs(data.normalize - lastscrollpos) / data.normalize_range, 0.f, 1.f)
                     : 0;
    data.scalex = data.maxScale - data.scale * (data.maxScale - data.minScale);
    if (engine::RectTransform* rect = data.transform.get()) {
      const engine::Vector3 drawn{data.scalex, data.scalex, data.scalex};
      if (!(rect->localScale() == drawn)) rect->setLocalScale(drawn);
    }
    if (data.scalex > bestScale) {  // the first one wins a tie
      bestScale = data.scalex;
      best = static_cast<int>(i);
    }
  }
  mCurrentIndex = best;
  ScrollData& current = mList[static_cast<std::size_t>(best)];
  if (engine::RectTransform* rect = current.transform.get()) rect->setAsLastSibling();
  if (T* item = current.one.get(); item && OnUpdateSize) OnUpdateSize(best, *item);
}

template <class T>
void ScrollIntCtrl<T>::settleCheck() {
  engine::RectTransform* row = mScrollChild.get();
  if (std::fabs(velocity().x - lastspeed) >= kSettleSpeedChange || !valid(mCurrentIndex) || !row) return;
  const float old = horizontalNormalizedPosition();
  setAxisPosition(0, mList[static_cast<std::size_t>(mCurrentIndex)].normalize);
  const float d = (horizontalNormalizedPosition() - old) * allWidth;
  // The row takes back the jump, so the items stay where they were, then swings past its rest
  // place and back.
  row->setAnchoredPosition({d, row->anchoredPosition().y});
  canUpdateUI = false;
  seq.kill();
  seq = engine::tween::sequence();
  seq.append(engine::tween::anchorPosX(*row, d > 0 ? -kOvershoot : kOvershoot, kOvershootDuration))
      .append(engine::tween::anchorPosX(*row, 0, kOvershootDuration));
  seq.onUpdate([this] { UpdateSize(); }).setLink(object());
  scrollEnded(mCurrentIndex);
}

template <class T>
void ScrollIntCtrl<T>::GotoInt(int index, bool playanimation) {
  engine::RectTransform* c = content();
  if (!valid(index) || !c) return;
  const float to = -mList[static_cast<std::size_t>(index)].normalize * allWidth;
  if (!playanimation) {
    placeContentX(to);
    mCurrentIndex = index;
    UpdateSize();
    scrollEnded(index);
    return;
  }
  mGotoIntIndex = index;
  const float nFrom = valid(mCurrentIndex) ? mList[static_cast<std::size_t>(mCurrentIndex)].normalize : 0;
  const float nTo = mList[static_cast<std::size_t>(index)].normalize;
  const float from = -nFrom * allWidth;
  placeContentX(from);
  // A newer glide replaces a running one, which would otherwise end on its own item.
  gotoTween_.kill();
  gotoTween_ = engine::tween::anchorPosX(*c, to, kGotoDuration);
  gotoTween_.setEase(engine::tween::Ease::OutQuad)
      .setLink(object())
      .onUpdate([this, c, from, to, nFrom, nTo] {
        lastscrollpos = -1;
        const float fraction = from == to ? 1 : std::fabs((c->anchoredPosition().x - from) / (to - from));
        setAxisPosition(0, nFrom + (nTo - nFrom) * fraction);
        UpdateSize();
      })
      .onComplete([this, index] {
        mCurrentIndex = index;
        scrollEnded(index);
      });
}

template <class T>
void ScrollIntCtrl<T>::placeContentX(float x) {
  if (engine::RectTransform* c = content()) c->setAnchoredPosition({x, 0});
}

template <class T>
void ScrollIntCtrl<T>::scrollEnded(int index) {
  if (T* item = getItem(index); item && OnScrollEnd) OnScrollEnd(index, *item);
}

}  // namespace game

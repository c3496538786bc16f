/*
 * Sizes and places UI rects through their layout components. A change climbs the unbroken chain of
 * rects with live controllers and marks the topmost one; a rebuild collects the active subtree and
 * runs four passes, calculate bottom-up and setLayout top-down, for the width and then for the
 * height. A group's calculate leaves its result in computed_, which LayoutUtility::sizes hands to
 * the parent group and which a horizontal or vertical group reads back in setLayout, so calculate
 * has to come first on each axis. The components are found through pointers they register in their
 * RectTransform on awake and clear on destroy.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
int ax(Axis a) { return static_cast<int>(a); }
float at(Vector2 v, int i) { return i ? v.y : v.x; }

// A group or fitter that is not live does not count, so switching one off breaks the chain that
// markLayoutForRebuild climbs.
bool hasController(RectTransform& r) {
  LayoutGroup* g = r.layoutGroup();
  ContentSizeFitter* f = r.sizeFitter();
  return (g && g->isLive()) || (f && f->isLive());
}
}  // namespace

// ---- utility -----------------------------------------------------------------------------------

bool LayoutUtility::ignoresLayout(RectTransform& r) {
  LayoutElement* e = r.layoutElement();
  return e && e->isLive() && e->ignoreLayout();
}

// Sources are applied in order: the group's computed sizes, then the graphic, which can only raise
// preferred, then the element, which replaces values even downwards. With a group preferring 80
// and a graphic preferring 120 the result is 120; an element preferring 50 makes it 50, and an
// element min of 60 lifts that to 60.
LayoutSizes LayoutUtility::sizes(RectTransform& r, Axis a) {
  LayoutSizes s;
  if (LayoutGroup* g = r.layoutGroup(); g && g->isLive()) s = g->computed(a);
  if (Graphic* gr = r.graphic(); gr && gr->isLive())
    s.preferred = std::max(s.preferred, gr->preferredLayoutSize(ax(a)));
  if (LayoutElement* e = r.layoutElement(); e && e->isLive()) {
    // Zero is a set value here and overrides; only a negative one leaves the earlier result alone.
    if (e->minSize(a) >= 0) s.min = e->minSize(a);
    if (e->preferredSize(a) >= 0) s.preferred = e->preferredSize(a);
    if (e->flexibleSize(a) >= 0) s.flexible = e->flexibleSize(a);
  }
  // Callers rely on preferred >= min: std::clamp in setLayout needs ordered bounds.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

// ---- rebuilder ---------------------------------------------------------------------------------

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
  UiModule* m = UiModule::find();
  // setLayout moves and resizes rects through setters that end up here, so marks are dropped while
  // a rebuild is running.
  if (!m || m->rebuildingLayout()) return;
  RectTransform* root = hasController(rect) ? &rect : nullptr;
  RectTransform* cur = &rect;
  while (RectTransform* p = cur->parentRect()) {
    // The first parent without a live controller ends the climb, even if a controller sits higher
    // up. If neither rect nor its parent has one, root stays null and nothing is marked.
    if (!hasController(*p)) break;
    root = p;
    cur = p;
  }
  if (root) m->markLayoutRoot(*root);
}

namespace {
// Pre-order: each rect comes before its descendants. An inactive object, or a child with a plain
// Transform, cuts off its whole subtree.
void collect(RectTransform& r, std::vector<RectTransform*>& out) {
  if (!r.object().activeInHierarchy()) return;
  out.push_back(&r);
  for (Transform* c : r.children())
    if (RectTransform* cr = rectOf(*c)) collect(*cr, out);
}

// Walking the pre-order list backwards reaches children before their parent, so a group adds up
// sizes that its nested groups have just computed.
void calcAxis(const std::vector<RectTransform*>& preOrder, Axis a) {
  for (auto it = preOrder.rbegin(); it != preOrder.rend(); ++it)
    if (LayoutGroup* g = (*it)->layoutGroup(); g && g->isLive()) g->calculate(a);
}

// Parents go first, because a child group divides the size its parent has just given it.
void setAxis(const std::vector<RectTransform*>& preOrder, Axis a) {
  for (RectTransform* r : preOrder) {
    // The fitter runs before the group on the same object, since it sets the size that the group
    // then distributes.
    if (ContentSizeFitter* f = r->sizeFitter(); f && f->isLive()) f->setLayout(a);
    if (LayoutGroup* g = r->layoutGroup(); g && g->isLive()) g->setLayout(a);
  }
}
}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rect) {
  UiModule* m = UiModule::find();
  if (!m) return;
  UiModule::RebuildScope scope(*m);
  std::vector<RectTransform*> nodes;
  collect(rect, nodes);
  calcAxis(nodes, Axis::Horizontal);
  setAxis(nodes, Axis::Horizontal);
  // Heights wait until widths are final because they can depend on them: a flexible grid derives
  // its row count from its current width.
  calcAxis(nodes, Axis::Vertical);
  setAxis(nodes, Axis::Vertical);
}

// ---- LayoutGroup -------------------------------------------------------------------------------

void LayoutGroup::markDirty() { LayoutRebuilder::markLayoutForRebuild(rectTransform()); }
void LayoutGroup::engineAwake() {
  if (RectTransform* r = rectOf(object())) r->layoutGroup_ = this;
  if (UiModule* m = UiModule::find()) m->addLayoutGroup(*this);
}
void LayoutGroup::engineEnable() { markDirty(); }
void LayoutGroup::engineDisable() {
  // A parent group may have used this group's computed sizes, so the mark starts at the parent.
  if (RectTransform* p = rectTransform().parentRect()) LayoutRebuilder::markLayoutForRebuild(*p);
}
void LayoutGroup::engineDestroy() {
  // Cleared only while it still points here, so a group that registered later on the same object
  // keeps its place.
  if (RectTransform* r = rectOf(object()); r && r->layoutGroup_ == this) r->layoutGroup_ = nullptr;
  if (UiModule* m = UiModule::find()) m->forgetLayoutGroup(*this);
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform().children()) {
    RectTransform* r = rectOf(*c);
    // Pending objects are left out too. childrenChanged repeats this test and has to stay in step
    // with it, or it would compare against a differently filtered list.
    if (!r || !r->object().activeInHierarchy() || r->object().isPending() || LayoutUtility::ignoresLayout(*r)) continue;
    out.push_back(r);
  }
  return out;
}

// Compares the current children with those stored at the last change, in order, so a reordering
// counts as a change too. Storing the new list means each change is reported once.
bool LayoutGroup::childrenChanged() {
  // Compared in place, so a frame where nothing changed allocates nothing.
  std::size_t n = 0;
  bool same = true;
  for (Transform* c : transform().children()) {
    RectTransform* r = rectOf(*c);
    if (!r || !r->object().activeInHierarchy() || r->object().isPending() || LayoutUtility::ignoresLayout(*r)) continue;
    if (n >= lastChildren_.size() || lastChildren_[n] != r) {
      same = false;
      break;
    }
    ++n;
  }
  // Catches children lost from the end: with A, B, C stored and A, B present, every comparison
  // matches but n is 2, not 3.
  if (same && n == lastChildren_.size()) return false;
  lastChildren_ = layoutChildren();
  return true;
}

// Treats the anchor as a cell of a 3 by 3 table counted row by row: value 5 gives 5 % 3 = 2, so
// 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically.
float LayoutGroup::alignmentFraction(Axis a) const {
  int i = static_cast<int>(alignment_);
  return a == Axis::Horizontal ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

// Collapses the anchors on this axis to the parent's left or top edge, so sizeDelta equals the
// size and pos counts from that edge. The other axis keeps its values.
void LayoutGroup::setChildAlongAxis(RectTransform& child, Axis a, float pos, float size) {
  if (a == Axis::Horizontal) {
    child.setAnchors({0, child.anchorMin().y}, {0, child.anchorMax().y});
    child.setSizeDelta({size, child.sizeDelta().y});
    child.setAnchoredPosition({pos + size * child.pivot().x, child.anchoredPosition().y});
  } else {
    child.setAnchors({child.anchorMin().x, 1}, {child.anchorMax().x, 1});
    child.setSizeDelta({child.sizeDelta().x, size});
    // y grows upwards while pos counts down from the top, hence the signs: pos 10, size 50 and
    // pivot 0.5 give -10 - 25 = -35.
    child.setAnchoredPosition({child.anchoredPosition().x, -pos - size * (1 - child.pivot().y)});
  }
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, Axis a, float pos) {
  // The size is read before the anchors collapse, so a stretched child keeps the size it has now
  // as a fixed one.
  setChildAlongAxis(child, a, pos, at(child.size(), a == Axis::Horizontal ? 0 : 1));
}

// ---- horizontal and vertical -------------------------------------------------------------------

LayoutSizes HorizontalOrVerticalLayoutGroup::calculate(Axis a) {
  const int i = ax(a);
  // True when the axis asked about is the one the children are lined up on; otherwise they lie
  // side by side across it.
  const bool along = (a == Axis::Vertical) == vertical_;
  Padding p = padding();
  float pad = a == Axis::Horizontal ? p.left + p.right : p.top + p.bottom;
  LayoutSizes total{pad, pad, 0};
  auto kids = layoutChildren();
  for (RectTransform* c : kids) {
    LayoutSizes s = LayoutUtility::sizes(*c, a);
    // A child whose size the group does not control counts with its current size, as it will not
    // shrink or grow.
    if (!control_[i]) s.min = s.preferred = at(c->size(), i);
    if (expand_[i]) s.flexible = std::max(s.flexible, 1.f);
    // Along the axis sizes add up, across it the largest child decides. Children preferring 30 and
    // 50 with padding 10 and spacing 5 give 95 along and 60 across.
    if (along) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  // Spacing lies only between children. The empty test matters because size() - 1 is unsigned and
  // would wrap around.
  if (along && !kids.empty()) {
    total.min += spacing_ * static_cast<float>(kids.size() - 1);
    total.preferred += spacing_ * static_cast<float>(kids.size() - 1);
  }
  total.preferred = std::max(total.preferred, total.min);
  computed_[i] = total;
  return total;
}

void HorizontalOrVerticalLayoutGroup::setLayout(Axis a) {
  const int i = ax(a);
  const bool along = (a == Axis::Vertical) == vertical_;
  Padding p = padding();
  float size = at(rectTransform().size(), i);
  float startPad = a == Axis::Horizontal ? p.left : p.top;
  float pad = a == Axis::Horizontal ? p.left + p.right : p.top + p.bottom;
  auto kids = layoutChildren();
  if (reverse_) std::reverse(kids.begin(), kids.end());
  float frac = alignmentFraction(a);
  if (!along) {
    float inner = size - pad;
    for (RectTransform* c : kids) {
      LayoutSizes s = LayoutUtility::sizes(*c, a);
      if (expand_[i]) s.flexible = std::max(s.flexible, 1.f);
      // The child gets the inner size, held between its min and preferred; a flexible child may
      // exceed preferred. With inner 80, min 20 and preferred 50 it gets 50, or 80 if flexible. A
      // min of 100 wins over inner and the child overflows.
      float childSize = control_[i] ? std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred)
                                    : at(c->size(), i);
      float pos = startPad + (inner - childSize) * frac;
      if (control_[i])
        setChildAlongAxis(*c, a, pos, childSize);
      else
        setChildAlongAxis(*c, a, pos);
    }
    return;
  }
  LayoutSizes total = computed_[i];
  float pos = startPad;
  float surplus = size - total.preferred;
  // Alignment applies only when no child takes up the surplus. If space is short, the children
  // start at the padding and run over the far edge.
  if (total.flexible == 0 && surplus > 0) pos += surplus * frac;
  float lerp = 0;
  // Shows how far children grow from min towards preferred: totals of 100 and 200 in a size of 150
  // give 0.5. Equal totals are skipped to avoid dividing by zero.
  if (total.min != total.preferred) lerp = Mathf::clamp01((size - total.min) / (total.preferred - total.min));
  // Surplus per unit of flexible: 60 spare with weights 1 and 2 gives 20 per unit, so shares of 20
  // and 40.
  float flexMul = surplus > 0 && total.flexible > 0 ? surplus / total.flexible : 0;
  for (RectTransform* c : kids) {
    LayoutSizes s = LayoutUtility::sizes(*c, a);
    // The same floor as in calculate; without it the shares would not add up to total.flexible.
    if (expand_[i]) s.flexible = std::max(s.flexible, 1.f);
    float childSize;
    if (control_[i]) {
      childSize = Mathf::lerpUnclamped(s.min, s.preferred, lerp) + s.flexible * flexMul;
      setChildAlongAxis(*c, a, pos, childSize);
    } else {
      childSize = at(c->size(), i);
      float offset = (s.flexible * flexMul) * frac;  // uncontrolled children sit aligned in their share
      setChildAlongAxis(*c, a, pos + offset);
      // Advances past the whole share although the child keeps its size: size 40 with a share of
      // 20, centred, is offset by 10 and the next child starts 60 plus spacing later.
      childSize += s.flexible * flexMul;
    }
    pos += childSize + spacing_;
  }
}

// ---- grid --------------------------------------------------------------------------------------

void GridLayoutGroup::cellCounts(int n, int& cols, int& rows) const {
  Padding p = padding();
  if (constraint_ == Constraint::FixedColumnCount) {
    cols = count_;
    // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    // setConstraint keeps count_ at 1 or more, so the divisor is never zero.
    rows = (n + cols - 1) / cols;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = count_;
    cols = (n + rows - 1) / rows;
  } else {
    float width = rectTransform().size().x;
    // A row has one spacing fewer than cells, so one is added before dividing: width 320, cell 100
    // and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding errors from losing a column that
    // just fits.
    cols = std::max(1, static_cast<int>(std::floor((width - p.left - p.right + spacing_.x + 0.001f) / (cell_.x + spacing_.x))));
    if (n > 0) cols = std::min(cols, n);
    rows = n > 0 ? (n + cols - 1) / cols : 0;
  }
  if (n == 0) rows = cols = 0;
}

LayoutSizes GridLayoutGroup::calculate(Axis a) {
  Padding p = padding();
  int n = static_cast<int>(layoutChildren().size());
  LayoutSizes s;
  if (a == Axis::Horizontal) {
    int minCols = 1, prefCols = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      minCols = prefCols = count_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minCols = prefCols = (n + count_ - 1) / count_;
    } else {
      // Prefers a roughly square block: 10 children give ceil(3.16) = 4 columns. The min stays at
      // one column, as a flexible grid can wrap that far.
      prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    s.min = p.left + p.right + (cell_.x + spacing_.x) * static_cast<float>(minCols) - spacing_.x;
    s.preferred = p.left + p.right + (cell_.x + spacing_.x) * static_cast<float>(prefCols) - spacing_.x;
  } else {
    int cols, rows;
    cellCounts(n, cols, rows);
    // With no rows there is no trailing spacing to take off, so an empty grid asks for its padding
    // alone.
    s.min = s.preferred = p.top + p.bottom + (cell_.y + spacing_.y) * static_cast<float>(rows) - (rows > 0 ? spacing_.y : 0);
  }
  s.preferred = std::max(s.preferred, s.min);
  computed_[ax(a)] = s;
  return s;
}

void GridLayoutGroup::setLayout(Axis a) {
  auto kids = layoutChildren();
  int n = static_cast<int>(kids.size());
  int cols, rows;
  cellCounts(n, cols, rows);
  // Must precede the divisions below, since cellCounts returns zero rows and columns for an empty
  // grid.
  if (n == 0) return;
  if (constraint_ == Constraint::Flexible && startAxis_ == StartAxis::Vertical) {
    // Filling columns first, a column holds as many cells as the height fits.
    const Padding pv = padding();
    const float stepY = cell_.y + spacing_.y;
    const float fit = stepY > 0 ? (rectTransform().size().y - pv.top - pv.bottom + spacing_.y + 0.001f) / stepY : static_cast<float>(n);
    // fit is compared with n before the cast, so a very large value is never converted to int. At
    // least one row remains even if the height fits none.
    rows = std::clamp(fit >= static_cast<float>(n) ? n : static_cast<int>(std::floor(fit)), 1, n);
  }
  int along = startAxis_ == StartAxis::Horizontal ? cols : rows;
  // Counts the cells really occupied, so alignment moves the visible block: 2 children in 5 fixed
  // columns are centred as a block of 2.
  int usedCols = startAxis_ == StartAxis::Horizontal ? std::min(cols, n) : (n + rows - 1) / rows;
  int usedRows = startAxis_ == StartAxis::Horizontal ? (n + cols - 1) / cols : std::min(rows, n);
  Padding p = padding();
  Vector2 size = rectTransform().size();
  float blockW = usedCols * cell_.x + (usedCols - 1) * spacing_.x;
  float blockH = usedRows * cell_.y + (usedRows - 1) * spacing_.y;
  float startX = p.left + (size.x - p.left - p.right - blockW) * alignmentFraction(Axis::Horizontal);
  float startY = p.top + (size.y - p.top - p.bottom - blockH) * alignmentFraction(Axis::Vertical);
  bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
  bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
  for (int k = 0; k < n; ++k) {
    int x, y;
    // along is the number of cells before wrapping. With along 3, child 5 lands at x 2, y 1 when
    // filling rows and at x 1, y 2 when filling columns.
    if (startAxis_ == StartAxis::Horizontal) {
      x = k % along;
      y = k / along;
    } else {
      y = k % along;
      x = k / along;
    }
    // Mirrors within the occupied block, so an incomplete last row gathers at the right edge
    // instead of the left.
    if (fromRight) x = usedCols - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    if (a == Axis::Horizontal)
      setChildAlongAxis(*kids[static_cast<std::size_t>(k)], a, startX + (cell_.x + spacing_.x) * static_cast<float>(x), cell_.x);
    else
      setChildAlongAxis(*kids[static_cast<std::size_t>(k)], a, startY + (cell_.y + spacing_.y) * static_cast<float>(y), cell_.y);
  }
}

// ---- fitter and element ------------------------------------------------------------------------

void ContentSizeFitter::setHorizontalFit(FitMode m) {
  fit_[0] = m;
  if (RectTransform* r = rectOf(object())) LayoutRebuilder::markLayoutForRebuild(*r);
}
void ContentSizeFitter::setVerticalFit(FitMode m) {
  fit_[1] = m;
  if (RectTransform* r = rectOf(object())) LayoutRebuilder::markLayoutForRebuild(*r);
}
void ContentSizeFitter::engineAwake() {
  if (RectTransform* r = rectOf(object())) r->fitter_ = this;
}
void ContentSizeFitter::engineDestroy() {
  if (RectTransform* r = rectOf(object()); r && r->fitter_ == this) r->fitter_ = nullptr;
}
void ContentSizeFitter::engineEnable() {
  if (RectTransform* r = rectOf(object())) LayoutRebuilder::markLayoutForRebuild(*r);
}
void ContentSizeFitter::setLayout(Axis a) {
  FitMode m = fit_[ax(a)];
  RectTransform* r = rectOf(object());
  if (m == FitMode::Unconstrained || !r) return;
  // Groups on this object were calculated for this axis already (bottom-up pass).
  LayoutSizes s = LayoutUtility::sizes(*r, a);
  // Runs top-down before the group on this object, which then lays out its children in the new
  // size. Flexible plays no part here.
  r->setSizeWithCurrentAnchors(a, m == FitMode::MinSize ? s.min : s.preferred);
}

// Starts at the element's own rect; an element is no controller itself, so it is the climb to a
// parent group that finds the root.
void LayoutElement::dirty() {
  if (RectTransform* r = rectOf(object())) LayoutRebuilder::markLayoutForRebuild(*r);
}
void LayoutElement::setIgnoreLayout(bool on) {
  ignore_ = on;
  dirty();
}
void LayoutElement::setMinSize(float w, float h) {
  min_[0] = w;
  min_[1] = h;
  dirty();
}
void LayoutElement::setPreferredSize(float w, float h) {
  pref_[0] = w;
  pref_[1] = h;
  dirty();
}
void LayoutElement::setFlexibleSize(float w, float h) {
  flex_[0] = w;
  flex_[1] = h;
  dirty();
}
void LayoutElement::engineAwake() {
  if (RectTransform* r = rectOf(object())) r->element_ = this;
}
void LayoutElement::engineDestroy() {
  if (RectTransform* r = rectOf(object()); r && r->element_ == this) r->element_ = nullptr;
}
void LayoutElement::engineEnable() { dirty(); }
// Switching the element off changes what sizes() and ignoresLayout() answer, so it needs a rebuild
// just as enabling does.
void LayoutElement::engineDisable() { dirty(); }

}  // namespace engine

#pragma once
// Layout components: groups that place their children, a fitter that sizes its own rect, and an
// element that overrides what a child asks for.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// What a rect asks for along one axis.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

/// Base of the layout groups.
class LayoutGroup : public Behaviour {
 public:
  Padding padding() const { return padding_; }
  void setPadding(Padding p) { padding_ = p; markDirty(); }
  TextAnchor childAlignment() const { return alignment_; }
  void setChildAlignment(TextAnchor a) { alignment_ = a; markDirty(); }
  RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }

  /// Children taking part: active, RectTransform, not ignoring layout, in sibling order.
  std::vector<RectTransform*> layoutChildren() const;
  bool childrenChanged();

  virtual LayoutSizes calculate(Axis axis) = 0;
  virtual void setLayout(Axis axis) = 0;
  LayoutSizes computed(Axis a) const { return computed_[static_cast<int>(a)]; }

 protected:
  void markDirty();
  void engineAwake() override;
  void engineEnable() override;
  void engineDisable() override;
  void engineDestroy() override;
  /// Places child along axis at pos (from the left or the top) with size.
  static void setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
  static void setChildAlongAxis(RectTransform& child, Axis axis, float pos);
  float alignmentFraction(Axis axis) const;
  LayoutSizes computed_[2];

 private:
  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> lastChildren_;
};

/// Rows (horizontal) or columns (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float s) { spacing_ = s; markDirty(); }
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void setChildControlSize(bool width, bool height) { control_[0] = width; control_[1] = height; markDirty(); }
  bool childForceExpandWidth() const { return expand_[0]; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void setChildForceExpand(bool width, bool height) { expand_[0] = width; expand_[1] = height; markDirty(); }
  bool reverseArrangement() const { return reverse_; }
  void setReverseArrangement(bool r) { reverse_ = r; markDirty(); }

  LayoutSizes calculate(Axis axis) override;
  void setLayout(Axis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis : std::uint8_t { Horizontal, Vertical };
  enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize() const { return cell_; }
  void setCellSize(Vector2 c) { cell_ = c; markDirty(); }
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 s) { spacing_ = s; markDirty(); }
  void setStartCorner(Corner c) { corner_ = c; markDirty(); }
  void setStartAxis(StartAxis a) { startAxis_ = a; markDirty(); }
  void setConstraint(Constraint c, int count = 2) { constraint_ = c; count_ = count < 1 ? 1 : count; markDirty(); }

  LayoutSizes calculate(Axis axis) override;
  void setLayout(Axis axis) override;

 private:
  void cellCounts(int n, int& cols, int& rows) const;
  Vector2 cell_{100, 100};
  Vector2 spacing_{};
  Corner corner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int count_ = 2;
};

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rect to what its content asks for.
class ContentSizeFitter : public Behaviour {
 public:
  FitMode horizontalFit() const { return fit_[0]; }
  FitMode verticalFit() const { return fit_[1]; }
  void setHorizontalFit(FitMode m);
  void setVerticalFit(FitMode m);
  void setLayout(Axis axis);

 protected:
  void engineAwake() override;
  void engineDestroy() override;
  void engineEnable() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

/// Overrides the sizes a rect asks for; negative values mean "not set".
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout() const { return ignore_; }
  void setIgnoreLayout(bool on);
  float minWidth() const { return min_[0]; }
  float minHeight() const { return min_[1]; }
  float preferredWidth() const { return pref_[0]; }
  float preferredHeight() const { return pref_[1]; }
  float flexibleWidth() const { return flex_[0]; }
  float flexibleHeight() const { return flex_[1]; }
  void setMinSize(float w, float h);
  void setPreferredSize(float w, float h);
  void setFlexibleSize(float w, float h);
  float minSize(Axis a) const { return min_[static_cast<int>(a)]; }
  float preferredSize(Axis a) const { return pref_[static_cast<int>(a)]; }
  float flexibleSize(Axis a) const { return flex_[static_cast<int>(a)]; }

 protected:
  void engineAwake() override;
  void engineDestroy() override;
  void engineEnable() override;
  void engineDisable() override;

 private:
  void dirty();
  bool ignore_ = false;
  float min_[2] = {-1, -1}, pref_[2] = {-1, -1}, flex_[2] = {-1, -1};
};

namespace LayoutUtility {
/// What rect asks for along axis: a LayoutElement's set values, else the largest of its group,
/// text and image sizes.
LayoutSizes sizes(RectTransform& rect, Axis axis);
bool ignoresLayout(RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine

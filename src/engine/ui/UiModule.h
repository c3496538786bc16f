#pragma once
// The UI facility: per-frame walks of the canvases (draw list and hit testing), pointer dispatch,
// cross-fades and reveals, scroll inertia, animators, dirty-layout rebuilds and the immediate GUI.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

class Graphic;
class RichText;
class Canvas;
class ScrollRect;
class Selectable;
class Animator;
class Sprite;
class Material;
class Gui;

/// One thing to draw, in draw order. Rects are screen pixels, origin bottom-left.
struct UiDrawItem {
  enum class Kind : std::uint8_t { Image, Text, Gui };
  Kind kind = Kind::Image;
  Rect rect;
  Color color;  // after the renderer colour and group alphas
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Material> material;
  int imageType = 0, fillMethod = 0, fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true, preserveAspect = false;
  std::string text;  // marked-up when richText
  std::string font;
  int fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = false, wrap = true;
  int maxVisibleCharacters = -1;
  float lineHeight = 0;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
  InstanceId source = 0;
};

/// A graphic as the walk saw it: where it is on screen and what it takes part in.
struct UiWalkEntry {
  Graphic* graphic;
  Rect screenRect;
  Color color;
  bool clipped;
  Rect clip;
  bool raycast;  // raycast target, not taken out by a group
  bool drawn;    // false for a hidden mask graphic
};

class UiModule final : public Module {
 public:
  UiModule();
  ~UiModule() override;
  static UiModule* find();

  void phase(Phase p) override;
  void objectTearingDown(SceneObject&) override;

  /// The draw list of the last render phase.
  const std::vector<UiDrawItem>& drawList() const { return drawList_; }
  /// Every live graphic of every live canvas, in draw order, as things stand now.
  void walk(std::vector<UiWalkEntry>& out);
  /// The topmost raycast-target graphic at a screen point; nullptr when none.
  Graphic* raycast(Vector2 screen);

  // Registries of the built-in components.
  void addFade(Graphic& g);
  void forgetFade(Graphic& g);
  void addReveal(RichText& t);
  void forgetReveal(RichText& t);
  void addScroll(ScrollRect& s);
  void forgetScroll(ScrollRect& s);
  void addSelectable(Selectable& s);
  void forgetSelectable(Selectable& s);
  void addAnimator(Animator& a);
  void forgetAnimator(Animator& a);
  void addCanvas(Canvas& c);
  void forgetCanvas(Canvas& c);
  void addLayoutGroup(Behaviour& g);
  void forgetLayoutGroup(Behaviour& g);
  void markLayoutRoot(RectTransform& r);
  void rebuildDirtyLayouts();
  bool rebuildingLayout() const { return rebuilding_ > 0; }
  struct RebuildScope {
    UiModule& m;
    explicit RebuildScope(UiModule& mm) : m(mm) { ++m.rebuilding_; }
    ~RebuildScope() { --m.rebuilding_; }
  };

  /// The selectable last clicked (Selected state) and the focused input field's object.
  Ref<SceneObject> selected() const { return selected_; }
  void setSelected(SceneObject* o);
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float px) { dragThreshold_ = px; }
  /// Hook for world colliders: called when no UI graphic is hit.
  using WorldRaycast = SceneObject* (*)(Vector2 screen);
  void setWorldRaycast(WorldRaycast f) { worldRaycast_ = f; }

  Gui& gui() { return *gui_; }

 private:
  void dispatchPointers();
  void render();
  struct PointerState;
  PointerState& pointer(int id);

  std::vector<UiDrawItem> drawList_;
  std::vector<UiWalkEntry> scratch_;
  struct SortedCanvas {
    Canvas* canvas;
    float depth;
  };
  std::vector<SortedCanvas> sorted_;
  std::vector<Canvas*> canvases_;
  std::vector<Behaviour*> groups_;
  std::vector<Graphic*> fades_;
  std::vector<RichText*> reveals_;
  std::vector<ScrollRect*> scrolls_;
  std::vector<Selectable*> selectables_;
  std::vector<Animator*> animators_;
  std::vector<Ref<RectTransform>> dirtyLayouts_;
  std::vector<std::unique_ptr<PointerState>> pointers_;
  Ref<SceneObject> selected_;
  Ref<SceneObject> hovered_;
  WorldRaycast worldRaycast_ = nullptr;
  float dragThreshold_ = 10.f;
  int rebuilding_ = 0;
  std::unique_ptr<Gui> gui_;
};

/// Screen rect of a UI object, origin bottom-left (nullopt without a canvas).
std::optional<Rect> screenRectOf(SceneObject& o);
/// The same from the top-left, as tree dumps and input scripts read it.
std::optional<Rect> screenRectTopLeft(SceneObject& o);

}  // namespace engine

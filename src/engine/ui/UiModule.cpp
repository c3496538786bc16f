/*
 * Runs the UI's share of each frame, with phase() sending input, tweens, scrolling, animators and
 * rendering to their own steps. One traversal, walk(), serves both drawing and hit testing, so
 * both agree on order, clipping and group effects; render() reads its entries forwards and
 * raycast() backwards. Pointer changes are hit tested, then sent to the nearest ancestor with a
 * matching handler, with press and drag targets remembered per pointer. Components register as raw
 * pointers, so they must be forgotten before they go away. Rendering places canvases and rebuilds
 * layouts before it walks, since the walk reads the resulting rects.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/ScreenSize.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"
#include "engine/world/SkeletonGraphic.h"

namespace engine {

// What one finger or mouse carries from its press to its release. The targets are Refs because a
// handler may destroy them between two changes.
struct UiModule::PointerState {
  int id = 0;
  bool down = false;
  bool dragging = false;
  Vector2 pressPosition, last;
  Ref<SceneObject> press, drag;
};

UiModule::UiModule() : gui_(std::make_unique<Gui>()) {}
UiModule::~UiModule() = default;

UiModule* UiModule::find() {
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<UiModule>() : nullptr;
}

// ---- registries --------------------------------------------------------------------------------

namespace {
// Registering twice is harmless: a linear search keeps one entry per object, so nothing is
// advanced twice in a phase.
template <class T>
void addOnce(std::vector<T*>& v, T& x) {
  if (std::find(v.begin(), v.end(), &x) == v.end()) v.push_back(&x);
}
}  // namespace

void UiModule::addCanvas(Canvas& c) { addOnce(canvases_, c); }
void UiModule::forgetCanvas(Canvas& c) { std::erase(canvases_, &c); }
void UiModule::addLayoutGroup(Behaviour& g) { addOnce(groups_, g); }
void UiModule::forgetLayoutGroup(Behaviour& g) { std::erase(groups_, &g); }
void UiModule::addFade(Graphic& g) { addOnce(fades_, g); }
// The slot is nulled, not erased, so forgetting a graphic from inside the Tweens loop does not
// shift the entries still to be visited. phase() erases the nulls after its loop. Reveals,
// scrolls, selectables and animators follow the same scheme, and their loops must test for null.
void UiModule::forgetFade(Graphic& g) { std::replace(fades_.begin(), fades_.end(), &g, static_cast<Graphic*>(nullptr)); }
void UiModule::addReveal(RichText& t) { addOnce(reveals_, t); }
void UiModule::forgetReveal(RichText& t) {
  std::replace(reveals_.begin(), reveals_.end(), &t, static_cast<RichText*>(nullptr));
}
void UiModule::addScroll(ScrollRect& s) { addOnce(scrolls_, s); }
void UiModule::forgetScroll(ScrollRect& s) {
  std::replace(scrolls_.begin(), scrolls_.end(), &s, static_cast<ScrollRect*>(nullptr));
}
void UiModule::addSelectable(Selectable& s) { addOnce(selectables_, s); }
void UiModule::forgetSelectable(Selectable& s) {
  std::replace(selectables_.begin(), selectables_.end(), &s, static_cast<Selectable*>(nullptr));
}
void UiModule::addAnimator(Animator& a) { addOnce(animators_, a); }
void UiModule::forgetAnimator(Animator& a) {
  std::replace(animators_.begin(), animators_.end(), &a, static_cast<Animator*>(nullptr));
}

void UiModule::markLayoutRoot(RectTransform& r) {
  // Marks made while a RebuildScope is open are dropped, so a rebuild cannot queue itself again.
  if (rebuilding_ > 0) return;
  for (auto& d : dirtyLayouts_)
    if (d.get() == &r) return;
  dirtyLayouts_.push_back(refOf(r));
}

void UiModule::setSelected(SceneObject* o) {
  SceneObject* old = selected_.get();
  if (old == o) return;
  // Updated before deselected() runs, so code called from there already finds the new selection.
  selected_ = o ? refOf(*o) : Ref<SceneObject>();
  if (old)
    for (auto& c : old->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get())) s->deselected();
}

// Lets go of an object as it is torn down. Clearing dragging along with the drag target stops
// further drag events, while down stays set so that the release still ends the press normally.
void UiModule::objectTearingDown(SceneObject& o) {
  for (auto& p : pointers_) {
    if (p->press.get() == &o) p->press = nullptr;
    if (p->drag.get() == &o) {
      p->drag = nullptr;
      p->dragging = false;
    }
  }
}

// ---- the walk ----------------------------------------------------------------------------------

namespace {
Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not overlap give an empty rect, never a negative size: x spans 0..10 and 20..30
  // give x0 = 20 and x1 = 10, which becomes 20..20.
  return Rect::minMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

/// A local-to-world transform as three axis columns and a translation.
struct Affine {
  Vector3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1}, t{};
  Vector3 apply(Vector3 p) const { return c0 * p.x + c1 * p.y + c2 * p.z + t; }
  Vector3 linear(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
  static Affine trs(Vector3 pos, Quaternion q, Vector3 s) {
    Affine a;
    // Without rotation the axes are just the scale on the diagonal, which saves three quaternion
    // products.
    if (q == Quaternion::identity()) {
      a.c0 = {s.x, 0, 0};
      a.c1 = {0, s.y, 0};
      a.c2 = {0, 0, s.z};
    } else {
      a.c0 = q * Vector3{s.x, 0, 0};
      a.c1 = q * Vector3{0, s.y, 0};
      a.c2 = q * Vector3{0, 0, s.z};
    }
    a.t = pos;
    return a;
  }
  // Applies b first, then this. The axes of b are directions and go through linear(); its
  // translation is a point and so also picks up this transform's own translation.
  Affine operator*(const Affine& b) const { return {linear(b.c0), linear(b.c1), linear(b.c2), apply(b.t)}; }
};

// What a node hands down to its children. It is passed by value, so a mask or group in one branch
// does not affect its siblings. The clip has meaning only while clipped is true.
struct WalkState {
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

// The upright box around the four transformed corners, so a rotated rect yields a larger box than
// its own area. Without a camera, world units are taken as screen pixels directly.
Rect screenRectFrom(const Affine& world, const Rect& lr, Camera* cam) {
  Vector3 corners[4] = {world.apply({lr.xMin(), lr.yMin(), 0}), world.apply({lr.xMin(), lr.yMax(), 0}),
                        world.apply({lr.xMax(), lr.yMax(), 0}), world.apply({lr.xMax(), lr.yMin(), 0})};
  if (!cam) {
    float x0 = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    float x1 = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    float y0 = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    float y1 = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return Rect::minMax(x0, y0, x1, y1);
  }
  // Starts inside out, with the minimum at the largest float and the maximum at the lowest, so the
  // first corner sets all four bounds.
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vector3 c : corners) {
    Vector3 s = cam->worldToScreenPoint(c);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return Rect::minMax(x0, y0, x1, y1);
}

// The same box computed from the rect's own world corners, for callers that have no accumulated
// transform at hand.
Rect screenRect(RectTransform& r, Camera* cam) {
  auto corners = r.worldCorners();
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vector3 c : corners) {
    Vector3 s = cam ? cam->worldToScreenPoint(c) : c;
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return Rect::minMax(x0, y0, x1, y1);
}

void applyGroup(RectTransform& r, WalkState& st) {
  CanvasGroup* g = r.canvasGroup();
  if (!g || !g->isLive()) return;
  // A group that ignores its parents replaces the inherited values instead of combining with them.
  // With 0.5 inherited and an alpha of 0.5, a normal group gives 0.25 and an ignoring one 0.5.
  // Likewise, blocking switched off by an outer group stays off further down until an ignoring
  // group sets it anew.
  if (g->ignoreParentGroups()) {
    st.alpha = g->alpha();
    st.blocks = g->blocksRaycasts();
  } else {
    st.alpha *= g->alpha();
    st.blocks = st.blocks && g->blocksRaycasts();
  }
}

// Extends the parent's transform by one level. For a parent at (100, 50) with scale 2, a plain
// child at local (10, 0) keeps the parent's axes and lands at (120, 50).
Affine childWorld(const Affine& parent, const Transform& t) {
  Vector3 s = t.localScale();
  if (t.localRotation() == Quaternion::identity() && s == Vector3{1, 1, 1}) {
    Affine w = parent;  // the common case: a plain offset
    w.t = parent.apply(t.localPosition());
    return w;
  }
  return parent * Affine::trs(t.localPosition(), t.localRotation(), s);
}

/// This rect in local space, given the parent's rect size (saves walking up for it).
Rect localRect(const RectTransform& r, Vector2 parentSize) {
  // The anchors take a share of the parent's size and sizeDelta is added to it; the pivot is the
  // local origin. In a 200 x 100 parent, anchors from 0 to 1, a sizeDelta of (-20, -20) and a
  // centred pivot give a size of 180 x 80 starting at (-90, -40).
  Vector2 span = r.anchorMax() - r.anchorMin();
  Vector2 sd = r.sizeDelta();
  Vector2 size{parentSize.x * span.x + sd.x, parentSize.y * span.y + sd.y};
  Vector2 pv = r.pivot();
  return {-pv.x * size.x, -pv.y * size.y, size.x, size.y};
}

// Visits a node before its children, so children come later in the list and draw on top. For the
// entry root, parentWorld is already the node's own world transform and parentSize is not used.
void walkNode(RectTransform& r, const Affine& parentWorld, Vector2 parentSize, WalkState st, Camera* cam,
              bool isEntryRoot, std::vector<UiWalkEntry>& out) {
  // Returning here leaves out the whole subtree, not just this node.
  if (!r.object().activeInHierarchy() || r.object().isPending()) return;
  Affine world = isEntryRoot ? parentWorld : childWorld(parentWorld, r);
  const Rect lr = isEntryRoot ? r.rect() : localRect(r, parentSize);
  if (!isEntryRoot)
    if (Canvas* c = r.canvas(); c && c->isLive() && c->overrideSorting()) return;  // sorted on its own
  applyGroup(r, st);
  Graphic* g = r.graphic();
  Mask* m = r.mask();
  bool maskLive = m && m->isLive();
  // Projecting the corners is skipped for plain containers, which neither draw nor clip.
  bool needRect = (g && g->isLive()) || maskLive;
  Rect sr = needRect ? screenRectFrom(world, lr, cam) : Rect{};
  if (g && g->isLive()) {
    Color c = g->color() * g->rendererColor();
    c.a *= st.alpha;
    // Pushed before the mask below narrows the clip, so a mask's own graphic is clipped only by
    // masks further up. A hidden mask graphic is still listed because it can be a raycast target.
    out.push_back({g, sr, c, st.clipped, st.clip, g->raycastTarget() && st.blocks, !(maskLive && !m->showMaskGraphic())});
  }
  if (maskLive) {
    // Nested masks can only shrink the visible area, as each one intersects with the clip handed
    // down.
    st.clip = st.clipped ? intersect(st.clip, sr) : sr;
    st.clipped = true;
  }
  // A child without a RectTransform ends the walk for its branch, even if there are rects deeper
  // down.
  for (Transform* ch : r.children())
    if (RectTransform* cr = rectOf(*ch)) walkNode(*cr, world, lr.size(), st, cam, false, out);
}

/// Group alphas, raycast blocking and masks above a nested canvas that sorts on its own.
WalkState inherited(RectTransform& r, Camera* cam) {
  // Parents are collected from the inside out but applied from the outermost in, because a group
  // that ignores its parents must override what came before it. The node itself is left out, since
  // walkNode() applies its own group and mask.
  std::vector<RectTransform*> chain;
  for (Transform* p = r.parent(); p; p = p->parent())
    if (RectTransform* pr = rectOf(*p)) chain.push_back(pr);
  WalkState st;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    applyGroup(**it, st);
    if (Mask* m = (*it)->mask(); m && m->isLive()) {
      Rect sr = screenRect(**it, cam);
      st.clip = st.clipped ? intersect(st.clip, sr) : sr;
      st.clipped = true;
    }
  }
  return st;
}
}  // namespace

void UiModule::walk(std::vector<UiWalkEntry>& out) {
  out.clear();
  using Entry = SortedCanvas;
  std::vector<Entry>& list = sorted_;
  list.clear();
  for (Canvas* c : canvases_) {
    if (!c->isLive() || !c->sortsOnItsOwn()) continue;
    Camera* cam = c->drawingCamera();
    // Overlay canvases, and those with no camera, get the greatest depth and therefore sort after
    // the camera canvases, on top of them.
    float depth = c->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay || !cam
                      ? std::numeric_limits<float>::max()
                      : cam->depth();
    list.push_back({c, depth});
  }
  // The creation index settles every tie, so the order is total: a plain sort gives the stable
  // order without the temporary buffer a stable sort allocates each frame.
  std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    // Camera depth decides first, then the sorting layer, then the order within the layer. Later
    // entries draw over earlier ones.
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.canvas->sortingLayerIndex() != b.canvas->sortingLayerIndex())
      return a.canvas->sortingLayerIndex() < b.canvas->sortingLayerIndex();
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    return a.canvas->creationIndex() < b.canvas->creationIndex();
  });
  for (const Entry& e : list) {
    RectTransform* r = rectOf(e.canvas->object());
    if (!r) continue;
    Camera* cam = e.canvas->drawingCamera();
    // A nested canvas is walked apart from its ancestors, so their alpha, blocking and clip have
    // to be gathered for it; a root canvas starts fresh.
    WalkState st = e.canvas->isRootCanvas() ? WalkState{} : inherited(*r, cam);
    walkNode(*r, Affine::trs(r->position(), r->rotation(), r->lossyScale()), {}, st, cam, true, out);
  }
}

Graphic* UiModule::raycast(Vector2 p) {
  // Walks afresh so that the answer reflects changes made by handlers since the last walk. This
  // overwrites scratch_, which render() also uses.
  walk(scratch_);
  // Goes backwards, because the last graphic drawn is the topmost. Colour is not looked at, so a
  // fully transparent raycast target still takes the hit.
  for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
    if (!it->raycast || !it->screenRect.contains(p)) continue;
    if (it->clipped && !it->clip.contains(p)) continue;
    return it->graphic;
  }
  return nullptr;
}

std::optional<Rect> screenRectOf(SceneObject& o) {
  RectTransform* r = rectOf(o);
  if (!r) return std::nullopt;
  Canvas* canvas = nullptr;
  // The nearest canvas going up, starting with the object itself, supplies the camera for the
  // projection.
  for (Transform* t = r; t; t = t->parent())
    if (RectTransform* x = rectOf(*t); x && x->canvas()) {
      canvas = x->canvas();
      break;
    }
  if (!canvas) return std::nullopt;
  return screenRect(*r, canvas->drawingCamera());
}

std::optional<Rect> screenRectTopLeft(SceneObject& o) {
  auto r = screenRectOf(o);
  if (!r) return r;
  float h = detail::virtualScreenSize().y;
  // Turns the y axis over: on a screen 720 high, a rect with y 100 and height 50 has its top edge
  // at 150, so it starts 570 from the top.
  return Rect{r->x, h - r->yMax(), r->width, r->height};
}

// ---- pointer dispatch --------------------------------------------------------------------------

namespace {
template <class I>
bool hasHandler(SceneObject& o) {
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isLive() && !b->isPending() && dynamic_cast<I*>(c.get()))
      return true;
  return false;
}

// Finds who receives an event: the object itself or its closest ancestor with a live handler. This
// is how a press on a label inside a button reaches the button.
template <class I>
SceneObject* handlerUp(SceneObject* o) {
  for (; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
    if (!o->isPending() && hasHandler<I>(*o)) return o;
  return nullptr;
}

template <class I>
void send(SceneObject* o, void (I::*method)(PointerEvent&), PointerEvent& ev, const char* kind) {
  if (!o || o->isPending()) return;
  // The receivers are gathered as Refs before the first call, since a handler may add or destroy
  // components. Each is checked again just before its turn, so one disabled by an earlier handler
  // is skipped.
  std::vector<Ref<Behaviour>> targets;
  for (auto& c : o->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isLive() && dynamic_cast<I*>(c.get()))
      targets.push_back(refOf(*b));
  for (auto& t : targets) {
    Behaviour* b = t.get();
    if (!b || !b->isLive() || b->isPending()) continue;
    I* h = dynamic_cast<I*>(b);
    detail::guardCall(kind, b, [&] { (h->*method)(ev); });
  }
}
}  // namespace

UiModule::PointerState& UiModule::pointer(int id) {
  for (auto& p : pointers_)
    if (p->id == id) return *p;
  // States are held by pointer so that references returned earlier stay valid when the vector
  // grows.
  pointers_.push_back(std::make_unique<PointerState>());
  pointers_.back()->id = id;
  return *pointers_.back();
}

void UiModule::dispatchPointers() {
  InputModule* in = Engine::current().findModule<InputModule>();
  if (!in) return;
  // Each change gets its own hit test, so a panel opened by one change can catch the next one in
  // the same frame.
  for (const PointerChange& ch : in->pointerChanges()) {
    SceneObject* hit = nullptr;
    if (Graphic* g = raycast(ch.position)) hit = &g->object();
    if (!hit && worldRaycast_) hit = worldRaycast_(ch.position);
    PointerState& ps = pointer(ch.finger);
    PointerEvent ev;
    ev.pointerId = ch.finger;
    ev.position = ch.position;
    ev.delta = ch.position - ps.last;
    // The event starts out with the state from before this change; the cases below overwrite what
    // the change itself alters.
    ev.pressPosition = ps.pressPosition;
    ev.hit = hit ? refOf(*hit) : Ref<SceneObject>();
    ev.pointerPress = ps.press;
    ev.pointerDrag = ps.drag;
    ev.dragging = ps.dragging;
    using K = PointerChange::Kind;
    // There is a single hovered object, driven by hover changes and finger 0. Other fingers do not
    // move it, and a cancel leaves it as it is.
    if (ch.kind == K::Hover || (ch.finger == 0 && ch.kind != K::Cancel)) {
      SceneObject* enter = handlerUp<IPointerEnterHandler>(hit);
      // Compares handler owners, not hit graphics, so moving between two children of the same
      // handler sends neither exit nor enter.
      if (enter != hovered_.get()) {
        if (SceneObject* old = hovered_.get()) send<IPointerExitHandler>(old, &IPointerExitHandler::onPointerExit, ev, "onPointerExit");
        hovered_ = enter ? refOf(*enter) : Ref<SceneObject>();
        if (enter) send<IPointerEnterHandler>(enter, &IPointerEnterHandler::onPointerEnter, ev, "onPointerEnter");
      }
    }
    switch (ch.kind) {
      case K::Hover:
        break;
      case K::Down: {
        ps.down = true;
        ps.dragging = false;
        ps.pressPosition = ch.position;
        ev.pressPosition = ch.position;
        SceneObject* press = handlerUp<IPointerDownHandler>(hit);
        // Without a down handler the click handler's object is remembered instead, so that a
        // release over it can still count as a click.
        if (!press) press = handlerUp<IPointerClickHandler>(hit);
        SceneObject* sel = handlerUp<Selectable>(hit);
        // A press that lands on no selectable passes null here and so clears the selection.
        setSelected(sel);
        ps.press = press ? refOf(*press) : Ref<SceneObject>();
        ev.pointerPress = ps.press;
        if (press) send<IPointerDownHandler>(press, &IPointerDownHandler::onPointerDown, ev, "onPointerDown");
        SceneObject* drag = handlerUp<IDragHandler>(hit);
        // The drag target is fixed at the press, so later moves reach it even when the pointer has
        // left it.
        ps.drag = drag ? refOf(*drag) : Ref<SceneObject>();
        ev.pointerDrag = ps.drag;
        if (drag)
          send<IInitializePotentialDragHandler>(drag, &IInitializePotentialDragHandler::onInitializePotentialDrag, ev,
                                                "onInitializePotentialDrag");
        break;
      }
      case K::Move: {
        if (!ps.down) break;
        SceneObject* drag = ps.drag.get();
        // Small movements within the threshold do not start a drag. With the default of 10, a
        // press at (100, 100) moved to (106, 108) has gone exactly 10 and begins one.
        if (drag && !ps.dragging && Vector2::distance(ch.position, ps.pressPosition) >= dragThreshold_) {
          ps.dragging = true;
          ev.dragging = true;
          send<IBeginDragHandler>(drag, &IBeginDragHandler::onBeginDrag, ev, "onBeginDrag");
          // When a drag begins on another object, such as a scroll area around a button, the
          // pressed object gets its up event now and is dropped, so the release will not click it.
          // If both are the same object the press is kept.
          if (SceneObject* press = ps.press.get(); press && press != drag) {
            send<IPointerUpHandler>(press, &IPointerUpHandler::onPointerUp, ev, "onPointerUp");
            ps.press = nullptr;
            ev.pointerPress = nullptr;
          }
        }
        // The target is read again because onBeginDrag may have destroyed it.
        if (ps.dragging && (drag = ps.drag.get()))
          send<IDragHandler>(drag, &IDragHandler::onDrag, ev, "onDrag");
        break;
      }
      case K::Up:
      case K::Cancel: {
        if (!ps.down) break;
        SceneObject* press = ps.press.get();
        if (press) {
          send<IPointerUpHandler>(press, &IPointerUpHandler::onPointerUp, ev, "onPointerUp");
          // A click needs a real release whose nearest click handler is the object that was
          // pressed. Sliding off it, or a cancel, sends only the up event.
          if (ch.kind == K::Up && handlerUp<IPointerClickHandler>(hit) == press)
            send<IPointerClickHandler>(press, &IPointerClickHandler::onPointerClick, ev, "onPointerClick");
        }
        // Runs for a cancel too, so a begun drag gets its end event as long as its target still
        // exists.
        if (ps.dragging)
          if (SceneObject* drag = ps.drag.get()) send<IEndDragHandler>(drag, &IEndDragHandler::onEndDrag, ev, "onEndDrag");
        ps.down = false;
        ps.dragging = false;
        ps.press = nullptr;
        ps.drag = nullptr;
        break;
      }
    }
    ps.last = ch.position;
  }
}

// ---- phases ------------------------------------------------------------------------------------

void UiModule::phase(Phase p) {
  const TimeState& t = Engine::current().timeState();
  switch (p) {
    case Phase::Input: {
      // Typed text goes to the field focused as the frame began, before a press can end its edit.
      if (SceneObject* sel = selected_.get())
        if (auto* field = sel->getComponent<InputField>()) field->processTyping();
      dispatchPointers();
      // Comes after the dispatch, so states reflect this frame's presses and hovering. The count
      // is taken up front and access is by index: selectables added during the loop may move the
      // storage, and wait for the next frame.
      for (std::size_t i = 0, n = selectables_.size(); i < n; ++i)
        if (Selectable* s = selectables_[i]) s->refreshState();
      std::erase(selectables_, nullptr);
      break;
    }
    case Phase::Tweens: {
      for (std::size_t i = 0, n = fades_.size(); i < n; ++i)
        if (Graphic* g = fades_[i]) {
          // Both clocks are passed in, so the choice between scaled and unscaled time is left to
          // the fade.
          g->advanceFade(t.deltaTime, t.unscaledDeltaTime);
          if (!g->isCrossFading()) fades_[i] = nullptr;
        }
      std::erase(fades_, nullptr);
      for (std::size_t i = 0, n = reveals_.size(); i < n; ++i)
        if (RichText* r = reveals_[i]) {
          // A pending reveal keeps its slot without advancing.
          if (r->isPending()) continue;
          r->advanceReveal(t.deltaTime);
          if (!r->isRevealing() && reveals_[i] == r) reveals_[i] = nullptr;
        }
      std::erase(reveals_, nullptr);
      break;
    }
    case Phase::LateUpdate: {
      // Scrolling runs on unscaled time, unlike animators and reveals, so slowing the game does
      // not slow it.
      for (std::size_t i = 0, n = scrolls_.size(); i < n; ++i)
        if (ScrollRect* s = scrolls_[i]; s && s->isLive() && !s->isPending()) s->engineLateUpdate(t.unscaledDeltaTime);
      std::erase(scrolls_, nullptr);
      break;
    }
    case Phase::Animation: {
      for (std::size_t i = 0, n = animators_.size(); i < n; ++i)
        if (Animator* a = animators_[i]; a && a->isLive() && !a->isPending()) a->advance(t.deltaTime);
      std::erase(animators_, nullptr);
      break;
    }
    case Phase::Render:
      render();
      break;
    default:
      break;
  }
}

void UiModule::rebuildDirtyLayouts() {
  // Groups whose children changed are queued here first, so they are rebuilt in this same pass.
  for (Behaviour* g : groups_)
    if (auto* lg = dynamic_cast<LayoutGroup*>(g); lg && lg->isLive() && lg->childrenChanged())
      markLayoutRoot(lg->rectTransform());
  // The list is taken over before the rebuild, so a new mark goes into a fresh list and not into
  // the one being looped over.
  auto dirty = std::move(dirtyLayouts_);
  dirtyLayouts_.clear();
  for (auto& r : dirty)
    if (RectTransform* rt = r.get(); rt && rt->object().activeInHierarchy())
      LayoutRebuilder::forceRebuildLayoutImmediate(*rt);
}

void UiModule::render() {
  for (std::size_t i = 0, n = canvases_.size(); i < n; ++i)
    if (Canvas* c = canvases_[i]; c->isLive()) c->updatePlacement();
  // Has to precede the walk, which would otherwise record rects from before the rebuild.
  rebuildDirtyLayouts();
  gui_->runPass();
  walk(scratch_);
  // Items are reused frame to frame, so their strings keep their capacity.
  std::size_t n = 0;
  for (const UiWalkEntry& e : scratch_) {
    if (!e.drawn) continue;
    auto* img = dynamic_cast<Image*>(e.graphic);
    auto* txt = img ? nullptr : dynamic_cast<Text*>(e.graphic);
    auto* skel = img || txt ? nullptr : dynamic_cast<SkeletonGraphic*>(e.graphic);
    // Other kinds of graphic put nothing on screen, though they still take part in hit testing.
    if (!img && !txt && !skel) continue;
    // A reused item may have held another kind last frame, so fields that matter for the new kind
    // must be written again. Some fields of other kinds keep old values, so readers have to go by
    // kind.
    if (n == drawList_.size()) drawList_.emplace_back();
    UiDrawItem& d = drawList_[n++];
    d.rect = e.screenRect;
    d.color = e.color;
    d.clipped = e.clipped;
    d.clip = e.clip;
    d.source = e.graphic->instanceId();
    d.material = e.graphic->material();
    d.maxVisibleCharacters = -1;
    d.skeleton = nullptr;
    if (skel) {
      d.kind = UiDrawItem::Kind::Skeleton;
      d.skeleton = &skel->skeleton();
      d.sprite = nullptr;
      d.text.clear();
      d.fontSize = 0;
    } else if (img) {
      d.kind = UiDrawItem::Kind::Image;
      d.sprite = img->sprite();
      d.imageType = static_cast<int>(img->type());
      d.fillMethod = static_cast<int>(img->fillMethod());
      d.fillOrigin = img->fillOrigin();
      d.fillAmount = img->fillAmount();
      d.fillClockwise = img->fillClockwise();
      d.preserveAspect = img->preserveAspect();
      d.text.clear();
      d.fontSize = 0;
    } else {
      d.kind = UiDrawItem::Kind::Text;
      d.sprite = nullptr;
      // The raw text with its tags is passed on, together with the richText flag that says how to
      // read it.
      d.text = txt->text();
      d.font = txt->font();
      d.fontSize = txt->fontSize();
      d.alignment = txt->alignment();
      d.richText = txt->richText();
      d.wrap = txt->horizontalOverflow() == HorizontalWrapMode::Wrap;
      d.lineHeight = txt->lineHeight();
      if (auto* rt = dynamic_cast<RichText*>(txt)) d.maxVisibleCharacters = rt->maxVisibleCharacters();
    }
  }
  // Cuts off what is left of a longer previous frame, including items the GUI had added, before
  // the GUI appends this frame's on top.
  drawList_.resize(n);
  gui_->appendDrawItems(drawList_);
}

}  // namespace engine

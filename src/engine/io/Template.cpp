/*
 * Builds object trees by running a template's builder on a new root under an inactive holder. A
 * prototype stays under its holder and is reused, while an instantiated copy is placed, moved to
 * its parent or scene and then activated if asked.
 */
#include "engine/io/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/ResourceStore.h"

namespace engine {

namespace {
std::string lastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// rootName_ is computed from path_ because the parameter has been moved from by then; this relies
// on path_ being declared before rootName_.
Template::Template(std::string path, std::function<void(SceneObject& root)> builder, TemplateOptions options)
    : path_(std::move(path)), rootName_(lastSegment(path_)), builder_(std::move(builder)), options_(options) {}

Template::~Template() = default;

Ref<SceneObject> Template::build(Transform& holder) const {
  auto* store = detail::resourceStore("instantiate");
  if (!store) return {};
  std::unique_ptr<Transform> t = options_.ui ? store->makeUiTransform() : std::make_unique<Transform>();
  Ref<SceneObject> root = SceneObject::createWithTransform(rootName_, &holder, std::move(t));
  if (!root) return {};
  const std::string kind = "template builder of '" + path_ + "'";
  SceneObject& r = *root;
  bool ok = detail::guardCall(kind.c_str(), nullptr, [&] { builder_(r); });
  if (!ok) {
    // The builder may have destroyed its own root before failing, so the reference is tested again
    // before the partial tree is removed.
    if (root) destroyImmediate(*root);
    return {};
  }
  return root;
}

SceneObject* Template::prototype() const {
  if (SceneObject* p = prototype_.get()) return p;
  if (prototypeFailed_) return nullptr;
  auto* store = detail::resourceStore("Template.prototype");
  if (!store) return nullptr;
  prototype_ = build(store->prototypeHolder());
  // A failed build is remembered, so the builder is not run again on later calls. A missing store
  // returns earlier and leaves the flag unset.
  prototypeFailed_ = !prototype_;
  return prototype_.get();
}

Ref<SceneObject> instantiate(const Asset<Template>& tpl, Transform* parent, const InstantiateOptions& options) {
  if (!tpl) {
    log::error("instantiate: the template is empty (missing, or it failed to load)");
    return {};
  }
  auto* store = detail::resourceStore("instantiate");
  if (!store) return {};
  if (parent && (parent->isTornDown() || parent->object().isTornDown())) {
    log::error("instantiate: the parent of '" + tpl->path() + "' was destroyed");
    return {};
  }
  Ref<SceneObject> copy = tpl->build(store->stagingHolder());
  if (!copy) return {};
  SceneObject& root = *copy;
  Transform& t = root.transform();
  // Under the inactive holder nothing runs; the placement below is done before the copy can go live,
  // so awake and onEnable see the final position.
  if (options.position) t.setLocalPosition(parent ? parent->inverseTransformPoint(*options.position) : *options.position);
  // World rotation is converted to local, as setParent below keeps local values: with the parent
  // turned 90 degrees about Y and 120 requested about the same axis, the local turn is 30.
  if (options.rotation) t.setLocalRotation(parent ? parent->rotation().inverse() * *options.rotation : *options.rotation);
  if (parent) {
    // Set while the copy is still under the inactive holder, so an inactive copy cannot go live on
    // reaching its parent.
    root.setActive(options.active);
    t.setParent(parent, false);  // runs the activation walk when the copy goes live
  } else {
    auto& scenes = Engine::current().scenes();
    // Without a parent no inactive ancestor holds the copy back, so it is switched off before
    // leaving the holder and gets its requested state once it is in the target scene.
    root.setActive(false);
    t.setParent(nullptr, false);
    scenes.moveRoot(root, *scenes.sceneForNewObjects());
    root.setActive(options.active);
  }
  return copy;
}

}  // namespace engine

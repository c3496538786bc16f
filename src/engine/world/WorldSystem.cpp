/*
 * Runs the per-frame ticks of world components and supplies the list of renderers to draw.
 * Components register in one list per phase, and phase() walks a copy of that list, so a tick may
 * add or remove entries while the pass runs. The Render pass ends by marking the draw list stale,
 * and drawList() rebuilds it at the next read. The constructor hooks up the asset loaders by file
 * extension.
 */
#include "engine/world/WorldSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/world/Material.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "engine/world/Renderer.h"
#include "engine/world/SortingLayers.h"

namespace engine {

bool drawsBefore(const WorldDrawItem& a, const WorldDrawItem& b, Vector3 cam) {
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  // With the camera at z -10, items at z 5 and 0 get distances 15 and 10, so the one at 5 is drawn
  // first.
  float da = a.position.z - cam.z, db = b.position.z - cam.z;
  if (da != db) return da > db;  // farther first
  // The id settles ties, so the unstable std::sort in sortForCamera() still gives the same order
  // every frame.
  return a.id < b.id;
}

void sortForCamera(std::vector<WorldDrawItem>& items, Vector3 cam) {
  std::sort(items.begin(), items.end(), [&](const WorldDrawItem& a, const WorldDrawItem& b) { return drawsBefore(a, b, cam); });
}

namespace detail {

WorldSystem::WorldSystem() {
  for (const char* ext : {".png", ".jpg"}) {
    Resources::registerLoader<Sprite>(ext, [](const AssetFile& f) -> std::shared_ptr<const Sprite> {
      return Sprite::fromFile(f.file);  // with its .sprite.json sidecar, when present
    });
    Resources::registerLoader<Texture>(ext, [](const AssetFile& f) -> std::shared_ptr<const Texture> {
      return Texture::fromFile(f.file);
    });
  }
  Resources::registerLoader<SkeletonData>(".skel.json", [](const AssetFile& f) -> std::shared_ptr<const SkeletonData> {
    return SkeletonData::fromFile(f.file);
  });
  Resources::registerLoader<Material>(".mat.json", [](const AssetFile& f) -> std::shared_ptr<const Material> {
    auto m = Material::fromFile(f.file);
    if (m) m->setName(f.path);
    return m;
  });
  Image::setSpriteSizeReader([](const Sprite& s) { return Vector2{s.rect().width, s.rect().height}; });
}

// slot() must split the phases the same way, since phase() pairs this list with the copy, depth
// and change count at that index.
std::vector<WorldSystem::Entry>& WorldSystem::list(Phase p) {
  if (p == Phase::Tweens) return tweens_;
  if (p == Phase::Animation) return animation_;
  return render_;
}

std::size_t WorldSystem::slot(Phase p) {
  if (p == Phase::Tweens) return 0;
  if (p == Phase::Animation) return 1;
  return 2;
}

void WorldSystem::addTicked(Phase p, Behaviour& b, WorldTicked& t) {
  // Registering again leaves a single entry, moved to the end of the list.
  removeTicked(p, b);
  list(p).push_back({Ref<Behaviour>(b), &t});
  ++listChanges_[slot(p)];
}

void WorldSystem::removeTicked(Phase p, const Behaviour& b) {
  auto& l = list(p);
  // Entries whose behaviour no longer exists are swept out here too.
  std::erase_if(l, [&](const Entry& e) { return e.ref.get() == &b || !e.ref; });
  ++listChanges_[slot(p)];
}

void WorldSystem::addRenderer(Renderer& r) {
  removeRenderer(r);
  renderers_.emplace_back(r);
}

void WorldSystem::removeRenderer(const Renderer& r) {
  std::erase_if(renderers_, [&](const Ref<Renderer>& e) { return e.get() == &r || !e; });
}

void WorldSystem::phase(Phase p) {
  const std::size_t i = slot(p);
  std::vector<Entry> nestedCopy;
  // The depth is read before the guard raises it: 0 means the kept copy is free, while a pass
  // started from inside a tick must not overwrite the copy that the outer loop is still walking.
  std::vector<Entry>& snapshot = passDepth_[i] == 0 ? passCopies_[i] : nestedCopy;
  struct PassGuard {
    int& depth;
    std::vector<Entry>& copy;
    ~PassGuard() {
      copy.clear();  // drops the copied refs; the capacity stays for the next pass
      --depth;
    }
  } guard{++passDepth_[i], snapshot};
  const std::vector<Entry>& listed = list(p);
  snapshot.assign(listed.begin(), listed.end());
  const std::uint64_t changesAtStart = listChanges_[i];
  for (Entry& e : snapshot) {
    Behaviour* b = e.ref.get();
    if (!b || !b->isLive() || b->isPending()) continue;
    // Still registered (a callback earlier in this pass may have removed it).
    if (listChanges_[i] != changesAtStart) {
      auto& l = list(p);
      if (std::none_of(l.begin(), l.end(), [&](const Entry& x) { return x.ref.get() == b; })) continue;
    }
    e.ticked->worldTick();
  }
  if (p == Phase::Render) drawListStale_ = true;
}

// Positions and sorting values are those at the first read after a Render pass; later reads return
// the same list until the next such pass marks it stale.
const std::vector<WorldDrawItem>& WorldSystem::drawList() const {
  if (!drawListStale_) return drawList_;
  drawListStale_ = false;
  drawList_.clear();
  for (const Ref<Renderer>& ref : renderers_) {
    Renderer* r = ref.get();
    if (!r || !r->isLive() || r->isPending()) continue;
    drawList_.push_back({r, r->sortingLayerIndex(), r->sortingOrder(), r->worldPosition(), r->object().layer(),
                         r->instanceId()});
  }
  return drawList_;
}

}  // namespace detail
}  // namespace engine

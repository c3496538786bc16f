#pragma once
// Engine-internal: the per-engine state behind Resources (templates, added assets, loaders, the
// cache) and the inactive holders template copies are built under.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Module.h"
#include "engine/io/Resources.h"

namespace engine::detail {

class ResourceStore final : public Module {
 public:
  ResourceStore();
  ~ResourceStore() override;

  void registerTemplate(std::string path, std::function<void(SceneObject&)> builder, TemplateOptions options);
  void add(const AssetKind& kind, std::string path, ErasedAsset asset);
  void registerLoader(const AssetKind& kind, std::string extension, ErasedLoader loader);
  ErasedAsset load(const AssetKind& kind, std::string_view path);

  void setUiTransformFactory(std::function<std::unique_ptr<Transform>()> f) { uiFactory_ = std::move(f); }
  std::unique_ptr<Transform> makeUiTransform();

  /// Inactive holder copies are built under before they move to their parent.
  Transform& stagingHolder() { return holder(staging_, "TemplateStaging"); }
  /// Holder of template prototypes; never active.
  Transform& prototypeHolder() { return holder(prototypes_, "TemplatePrototypes"); }

 private:
  struct Added {
    AssetKind kind;
    ErasedAsset asset;
  };
  struct Loader {
    AssetKind kind;
    std::string extension;
    ErasedLoader load;
  };
  Transform& holder(Ref<SceneObject>& slot, const char* name);
  std::string otherKindAt(const AssetKind& kind, const std::string& path) const;
  std::string fileFor(const std::string& path, const std::string& extension) const;

  std::map<std::string, Asset<Template>, std::less<>> templates_;
  std::map<std::string, std::vector<Added>, std::less<>> added_;
  std::vector<Loader> loaders_;
  std::map<std::pair<std::type_index, std::string>, ErasedAsset> cache_;
  std::function<std::unique_ptr<Transform>()> uiFactory_;
  bool warnedUiFactory_ = false;
  Ref<SceneObject> staging_;
  Ref<SceneObject> prototypes_;
};

/// The store of the current engine; nullptr (with an error line naming the caller) without one.
ResourceStore* resourceStore(const char* caller);

}  // namespace engine::detail

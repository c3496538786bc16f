#pragma once
// Popup templates: where they lie among the resources, and the common make-up of a popup root
// (a full-screen rect, an alpha group and the open/close animator), so that every popup's template
// reads as its own layout only.
//   PopupTemplate::registerPopup<PopupSetting>({}, [](PopupSetting& popup) { ...children... });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ResourceLoader.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"

namespace engine {
struct AnimatorController;
}

namespace game::PopupTemplate {

/// The popup folder joined with the custom id, or with the class's short name when there is none.
template <class T>
std::string pathFor(std::string_view customId = {}) {
  return ResourceLoader::getPathPopup<T>(customId.empty() ? std::nullopt : std::optional<std::string_view>(customId));
}

/// The open and close states every popup plays (0.3 s each).
std::shared_ptr<const engine::AnimatorController> animatorController();

/// Stretches root over its parent and adds the alpha group and the animator.
void prepareRoot(engine::SceneObject& root);

template <class T>
T& setUp(engine::SceneObject& root) {
  prepareRoot(root);
  return root.addComponent<T>();
}

/// Registers the template of popup class T under its class name or under customId; build fills in
/// the popup's own fields and children.
template <class T>
void registerPopup(std::string_view customId, std::function<void(T&)> build = nullptr) {
  engine::TemplateOptions options;
  options.ui = true;
  engine::Resources::registerTemplate(
      pathFor<T>(customId),
      [build = std::move(build)](engine::SceneObject& root) {
        T& popup = setUp<T>(root);
        if (build) build(popup);
      },
      options);
}

}  // namespace game::PopupTemplate

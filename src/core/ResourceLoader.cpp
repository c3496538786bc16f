/*
 * Turns folder names and identifiers into resource paths and asks the engine for the template at
 * each. The loaders share joinPath and loadTemplate, so separators and empty parts are handled in
 * one place.
 */
#include "core/ResourceLoader.h"

#include "engine/text/Format.h"

namespace game::ResourceLoader {

namespace {

template <class Parts>
std::string joinParts(const Parts& parts) {
  std::string path;
  for (const auto& part : parts) {
    // Skipping before the separator is added keeps an empty part from leaving a stray slash:
    // "Previews/Maps", "", "7" gives "Previews/Maps/7".
    if (part.empty()) continue;
    if (!path.empty() && path.back() != '/') path += '/';
    path += part;
  }
  return path;
}

Asset<Template> loadTemplate(const std::string& path) { return engine::Resources::load<Template>(path); }

}  // namespace

std::string joinPath(std::initializer_list<std::string_view> parts) { return joinParts(parts); }
std::string joinPath(std::span<const std::string> parts) { return joinParts(parts); }

std::string detail::stageMapName(int stageId) { return engine::format(ResourcePaths::stageMapNameFormat, stageId); }

Asset<Template> getTemplateHeroPreviewCanvas(int heroId, int skinId) {
  // Hero 3 with skin 1 gives "Previews/HeroCanvases/3/1".
  return loadTemplate(joinPath({ResourcePaths::heroPreviewCanvases, detail::number(heroId), detail::number(skinId)}));
}

Asset<Template> getTemplateMapPreview(int mapId) {
  return loadTemplate(joinPath({ResourcePaths::mapPreviews, detail::number(mapId)}));
}

Asset<Template> getTemplateFence(int level) {
  return loadTemplate(joinPath({ResourcePaths::fences, detail::number(level)}));
}

Asset<Template> getTemplateWeapon(int level) {
  return loadTemplate(joinPath({ResourcePaths::weapons, detail::number(level)}));
}

Asset<Template> getKnockBackStep(int value) {
  return loadTemplate(joinPath({ResourcePaths::knockBackSteps, detail::number(value)}));
}

Asset<Template> getTemplateSkillVisualEffect(std::string_view key) {
  // An empty key drops out of the join, so the path asked for is then the bare folder.
  return loadTemplate(joinPath({ResourcePaths::skillVisualEffects, key}));
}

// No folder is put in front here, so the parts must spell the whole path from the resources root.
Asset<Template> load(std::span<const std::string> paths) { return loadTemplate(joinPath(paths)); }
Asset<Template> load(std::initializer_list<std::string_view> paths) { return loadTemplate(joinPath(paths)); }

}  // namespace game::ResourceLoader

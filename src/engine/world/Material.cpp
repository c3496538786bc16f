/*
 * Builds materials from JSON text or a file and looks up their named values. Loading a file passes
 * its whole text on to the JSON reader with the path as the material's name, so errors name the
 * file. A load that fails logs an error and returns null, never a half-filled material.
 */
#include "engine/world/Material.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonNumbers.h"

namespace engine {

Color Material::color(std::string_view name) const {
  auto it = colors_.find(name);
  // A name that was never set reads as white; hasColor tells that apart from a colour stored as
  // white.
  return it == colors_.end() ? Color::white() : it->second;
}

float Material::getFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

std::shared_ptr<Material> Material::fromJson(std::string_view text, std::string name) {
  // The last argument turns exceptions off for syntax errors, which come back as a discarded value
  // and are tested below.
  auto j = nlohmann::json::parse(text, nullptr, false);
  auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
    log::error("Material '" + name + "': " + why);
    return nullptr;
  };
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto m = std::make_shared<Material>();
  m->name_ = name;
  // The typed reads inside throw when a value has the wrong type, and the catch below turns that
  // into the same null result as the other failures.
  try {
    if (j.contains("shader")) {
      std::string s = j["shader"].get<std::string>();
      if (s == "Default")
        m->shader_ = Shader::Default;
      else if (s == "Greyscale")
        m->shader_ = Shader::Greyscale;
      else if (s == "Additive")
        m->shader_ = Shader::Additive;
      else
        return fail("unknown shader '" + s + "'");
    }
    if (j.contains("colors"))
      for (auto& [k, v] : j["colors"].items()) {
        if (!v.is_array() || v.size() < 3) return fail("colour '" + k + "' needs [r, g, b(, a)]");
        // Alpha is optional and falls back to 1, so [1, 0, 0] is stored as an opaque red.
        m->colors_[k] = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.f);
      }
    if (j.contains("floats"))
      for (auto& [k, v] : j["floats"].items()) m->floats_[k] = v.get<float>();
    auto vec2 = [&](const char* key, Vector2& out) {
      // A missing key leaves the default as it is, while an array with fewer than two entries
      // makes at() throw and fails the whole load.
      if (j.contains(key)) out = {j[key].at(0).get<float>(), j[key].at(1).get<float>()};
    };
    vec2("textureOffset", m->offset_);
    vec2("textureScale", m->scale_);
    if (j.contains("renderQueue")) m->renderQueue_ = jsonIntOr(j["renderQueue"], m->renderQueue_, "renderQueue", name);
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("bad value: ") + e.what());
  }
  return m;
}

std::shared_ptr<Material> Material::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("Material: cannot read '" + path + "'");
    return nullptr;
  }
  std::string text((std::istreambuf_iterator<char>(in)), {});
  return fromJson(text, path);
}

}  // namespace engine

/*
 * Builds sprites from a texture, from encoded image bytes or from an image file. fromFile reads
 * the image and its optional sidecar and hands both to fromEncoded, which first makes a sprite
 * covering the full texture and then overwrites the fields the sidecar names. A sidecar that is
 * present but malformed fails the whole load, so no half-configured sprite gets out.
 */
#include "engine/world/Sprite.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/world/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  // The size is read before the move below, which leaves texture empty.
  Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return create(std::move(texture), r);
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float ppu,
                                       Vector4 border) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // worldSize divides by this value, so zero, negative and NaN scales become 100.
  s->pixelsPerUnit_ = ppu > 0 ? ppu : 100;
  s->border_ = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::fromEncoded(std::span<const std::uint8_t> bytes, std::string name,
                                            std::string_view sidecarJson) {
  auto texture = Texture::fromEncoded(bytes, name);
  if (!texture) return nullptr;
  auto s = create(texture);
  if (sidecarJson.empty()) return s;
  // With exceptions off, bad syntax gives a discarded value; wrong types and short arrays throw
  // later and reach the catch.
  auto j = nlohmann::json::parse(sidecarJson, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log::error("Sprite '" + name + "': the sidecar is not a JSON object");
    return nullptr;
  }
  try {
    if (j.contains("rect"))
      s->rect_ = Rect(j["rect"].at(0).get<float>(), j["rect"].at(1).get<float>(), j["rect"].at(2).get<float>(),
                      j["rect"].at(3).get<float>());
    if (j.contains("pivot")) s->pivot_ = {j["pivot"].at(0).get<float>(), j["pivot"].at(1).get<float>()};
    if (j.contains("pixelsPerUnit")) s->pixelsPerUnit_ = j["pixelsPerUnit"].get<float>();
    if (j.contains("border"))
      s->border_ = {j["border"].at(0).get<float>(), j["border"].at(1).get<float>(), j["border"].at(2).get<float>(),
                    j["border"].at(3).get<float>()};
  } catch (const nlohmann::json::exception& e) {
    log::error("Sprite '" + name + "': bad sidecar value: " + e.what());
    return nullptr;
  }
  // The sidecar value went around the check in create, so it is repeated here.
  if (!(s->pixelsPerUnit_ > 0)) s->pixelsPerUnit_ = 100;
  return s;
}

std::shared_ptr<Sprite> Sprite::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("Sprite: cannot read '" + path + "'");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::string sidecar;
  // A sidecar that cannot be opened leaves the string empty, which fromEncoded takes as none.
  if (std::ifstream side(path + ".sprite.json", std::ios::binary); side)
    sidecar.assign(std::istreambuf_iterator<char>(side), {});
  return fromEncoded(bytes, path, sidecar);
}

}  // namespace engine

/*
 * Draws the world and the UI draw list with an SDL renderer. beginFrame must come first, because
 * it stores the target size that the y flips and the off-screen test use. drawWorld then goes
 * camera by camera through sorted items, and drawUi goes through its items in list order. Both end
 * in a few primitives: quad for rectangles, worldQuad and strip for projected shapes, polygon for
 * radial fills and drawText for text. Engine coordinates count y upwards and SDL's downwards, so
 * positions are flipped on the way, while decoded images are cached in textures_ across frames.
 */
#include "engine/backend/sdl/SdlDraw.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TrailRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Texture.h"
#include "engine/world/WorldSystem.h"
#include "engine/world/WorldText.h"

namespace engine {

namespace {
// Clamping first keeps bright colours from wrapping round: 1.5 gives 255, and 0.5 gives 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
std::uint32_t rgbOf(Color c) {
  return (std::uint32_t(byte(c.r)) << 16) | (std::uint32_t(byte(c.g)) << 8) | std::uint32_t(byte(c.b));
}
SDL_FRect frect(Rect r) { return {r.x, r.y, r.width, r.height}; }

constexpr float kPi = 3.14159265358979f;

// Where a ray from c (unit square) at angle a (degrees, counter-clockwise from +x) leaves the square.
Vector2 rayToEdge(Vector2 c, float a) {
  float dx = std::cos(a * kPi / 180.f), dy = std::sin(a * kPi / 180.f);
  // t becomes the distance to the nearest side the ray is heading for. Directions almost parallel
  // to a side are passed over to avoid dividing by nearly zero: from corner (0, 0) at 90 degrees
  // the cosine is tiny, only the top side counts, t is 1 and the ray leaves at (0, 1).
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  return {c.x + dx * t, c.y + dy * t};
}

// The filled part of a radial fill, as a fan around its centre, in unit-square coordinates.
std::vector<Vector2> radialFan(int method, int origin, float amount, bool clockwise) {
  Vector2 c;
  // mid is the direction halfway through a complete fill and range is its full angle, both in
  // degrees. y counts upwards here.
  float mid = 0, range = 0;
  if (method == static_cast<int>(FillMethod::Radial90)) {
    // Origins run bottom left, top left, top right, bottom right, and each entry of mids points
    // from its corner to the opposite one. The & 3 keeps the index inside the tables.
    static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float mids[4] = {45, -45, -135, 135};
    c = corners[origin & 3];
    mid = mids[origin & 3];
    range = 90;
  } else if (method == static_cast<int>(FillMethod::Radial180)) {
    static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static constexpr float mids[4] = {90, 0, -90, 180};
    c = edges[origin & 3];
    mid = mids[origin & 3];
    range = 180;
  } else {
    static constexpr float starts[4] = {-90, 180, 90, 0};  // bottom, left, top, right
    c = {0.5f, 0.5f};
    // Half a turn is added here so that taking half the range off below lands on the start again:
    // from the bottom and clockwise, mid is -270 and from is -270 + 180 = -90.
    mid = starts[origin & 3] + (clockwise ? -180.f : 180.f);
    range = 360;
  }
  // For a clockwise Radial90 from the bottom left with amount 0.5, mid is 45, so from is 90 and
  // sweep is -45: the fill runs from the left side to the diagonal.
  float from = clockwise ? mid + range / 2 : mid - range / 2;
  float sweep = (clockwise ? -range : range) * amount;
  std::vector<float> angles{from, from + sweep};
  static constexpr Vector2 squareCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Corners of the square inside the sweep become points of the fan; without them its outline
  // would cut straight across the corner.
  for (Vector2 k : squareCorners) {
    if (k.x == c.x && k.y == c.y) continue;
    float a = std::atan2(k.y - c.y, k.x - c.x) * 180.f / kPi;
    // Bring the corner's angle into the swept interval, if it lies there.
    for (float turn : {-720.f, -360.f, 0.f, 360.f, 720.f}) {
      float v = a + turn;
      float lo = std::min(from, from + sweep), hi = std::max(from, from + sweep);
      // The comparison is strict because both ends of the sweep are in the list already.
      if (v > lo && v < hi) angles.push_back(v);
    }
  }
  // Sorted in the direction of the sweep, so that neighbouring points form the triangles of the
  // fan.
  std::sort(angles.begin(), angles.end(), [&](float x, float y) { return clockwise ? x > y : x < y; });
  std::vector<Vector2> fan{c};
  for (float a : angles) fan.push_back(rayToEdge(c, a));
  return fan;
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {}

SdlDraw::~SdlDraw() {
  for (auto& [key, d] : textures_)
    if (d.texture) SDL_DestroyTexture(d.texture);
}

void SdlDraw::beginFrame(int screenWidth, int screenHeight) {
  width_ = screenWidth;
  height_ = screenHeight;
  // UI font sizes are canvas units; canvases scale from the 1080 x 1920 reference (Expand).
  uiTextScale_ = std::min(float(screenWidth) / 1080.f, float(screenHeight) / 1920.f);
  // Images no one holds any more are let go.
  if (++frame_ % 120 == 0)
    for (auto it = textures_.begin(); it != textures_.end();) {
      // owner does not keep the image alive, so an expired one means that nothing else uses it and
      // its SDL texture can go.
      if (it->second.owner.expired()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
}

// Returns the cached SDL texture for an image, decoding it on first use, or null when there is no
// image or it cannot be decoded. The grey version is a separate entry, since its pixels differ.
// The pointer leads into the cache, where beginFrame may erase the entry, so do not keep it from
// one frame to the next.
const SdlDraw::Decoded* SdlDraw::decoded(const std::shared_ptr<Texture>& texture, bool greyscale) {
  if (!texture) return nullptr;
  auto key = std::make_pair(static_cast<const Texture*>(texture.get()), greyscale);
  auto it = textures_.find(key);
  // The key is a bare address, which a new Texture can take over once the old one is gone, so the
  // owner is compared as well. An entry without a texture records an earlier failure and is not
  // decoded again, which keeps the error from being logged every frame.
  if (it != textures_.end() && it->second.owner.lock() == texture) return it->second.texture ? &it->second : nullptr;
  if (it != textures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
  Decoded d;
  d.owner = texture;
  const auto& bytes = texture->bytes();
  SDL_Surface* loaded = nullptr;
  if (!bytes.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    loaded = IMG_Load_RW(rw, 1);
    if (!loaded) log::error("cannot decode image " + texture->name() + ": " + IMG_GetError());
  }
  SDL_Surface* surf = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (surf) {
    // The Greyscale shader: each pixel's luminance, alpha kept; the tint applies on top.
    if (greyscale && SDL_LockSurface(surf) == 0) {
      for (int y = 0; y < surf->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row may be longer than its
        // pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x) {
          Uint32 p = row[x];
          Uint32 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
          // The weights add up to 256, so the shift by 8 keeps white at 255; pure red gives 255 *
          // 77 >> 8 = 76.
          Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
          row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
        }
      }
      SDL_UnlockSurface(surf);
    }
    d.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    d.width = surf->w;
    d.height = surf->h;
    SDL_FreeSurface(surf);
    if (d.texture) SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
  }
  auto& slot = textures_[key] = d;
  return slot.texture ? &slot : nullptr;
}

void SdlDraw::setClip(bool clipped, Rect clip) {
  if (!clipped) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  Rect t = toTarget(clip);
  // Rounded outwards, so pixels that are partly inside stay visible: 10.4 to 20.2 becomes 10 to
  // 21.
  int x0 = static_cast<int>(std::floor(t.x)), y0 = static_cast<int>(std::floor(t.y));
  int x1 = static_cast<int>(std::ceil(t.xMax())), y1 = static_cast<int>(std::ceil(t.yMax()));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // an empty clip shows nothing
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDraw::quad(const Decoded* tex, Rect src, Rect dst, Color c, bool additive, bool flipX, bool flipY,
                   float angle) {
  SDL_Color col = sdlColor(c);
  SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_FRect d = frect(dst);
  // Without a texture this is a plain filled rectangle, and the source, flips and angle have no
  // effect.
  if (!tex) {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer_, &d);
    return;
  }
  // Tint, alpha and blend mode are stored on the texture, which other draws share, so they are set
  // anew for each quad.
  SDL_SetTextureColorMod(tex->texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(tex->texture, col.a);
  SDL_SetTextureBlendMode(tex->texture, mode);
  // SDL takes the source in whole pixels here, so fractions are dropped.
  SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
             static_cast<int>(src.height)};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, tex->texture, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Draws a fan in unit-square coordinates, with its centre as the first point and the rest in order
// around it, mapped onto dst and src.
void SdlDraw::polygon(const Decoded* tex, Rect src, Rect dst, const std::vector<Vector2>& fan, Color c,
                      bool additive) {
  if (fan.size() < 3) return;
  SDL_Color col = sdlColor(c);
  std::vector<SDL_Vertex> v;
  v.reserve(fan.size());
  for (Vector2 p : fan) {
    SDL_Vertex x;
    // p counts y upwards and the target downwards: with dst.y 100 and height 50, p.y = 1 lands at
    // 100 and p.y = 0 at 150. The texture row is flipped in the same way.
    x.position = {dst.x + p.x * dst.width, dst.y + (1 - p.y) * dst.height};
    x.color = col;
    x.tex_coord = {0, 0};
    if (tex && tex->width > 0 && tex->height > 0)
      x.tex_coord = {(src.x + p.x * src.width) / float(tex->width),
                     (src.y + (1 - p.y) * src.height) / float(tex->height)};
    v.push_back(x);
  }
  std::vector<int> idx;
  // Each triangle joins the centre to two neighbouring points, so 5 points give (0,1,2), (0,2,3)
  // and (0,3,4).
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  SDL_Texture* t = tex ? tex->texture : nullptr;
  if (t) {
    // The colour travels in the vertices here, so a tint that quad left on the shared texture is
    // set back to neutral.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlDraw::drawWorld(Engine& engine) {
  auto* world = engine.findModule<detail::WorldSystem>();
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::all())
    if (c->isLive()) cameras.push_back(c);
  // Cameras with a higher depth draw later, on top; the stable sort leaves those of equal depth in
  // the order of Camera::all().
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  for (Camera* cam : cameras) {
    Rect viewport = cam->pixelRect();
    setClip(true, viewport);
    // A camera with other clear flags draws over what the earlier cameras left.
    if (cam->clearFlags() == CameraClearFlags::SolidColor) {
      Color bg = cam->backgroundColor();
      // quad blends, so only full alpha covers what is beneath. A quad is used because
      // SDL_RenderClear ignores the clip and would wipe the whole target.
      bg.a = 1;
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      quad(nullptr, {}, toTarget(viewport), bg, false);
    }
    // Without a world system there are no items, but the camera backgrounds are still painted.
    if (!world) continue;
    // The list is built again for each camera, since both the visible layers and the sort order
    // depend on it.
    items_.clear();
    for (const WorldDrawItem& item : world->drawList())
      if (item.renderer && cam->seesLayer(item.layer)) items_.push_back(item);
    sortForCamera(items_, cam->transform().position());
    for (const WorldDrawItem& item : items_) {
      if (auto* sr = dynamic_cast<SpriteRenderer*>(item.renderer)) drawSprite(*cam, *sr);
      else if (auto* wt = dynamic_cast<WorldText*>(item.renderer)) drawWorldText(*cam, *wt);
      else if (auto* line = dynamic_cast<LineRenderer*>(item.renderer)) drawLine(*cam, *line);
      else if (auto* trail = dynamic_cast<TrailRenderer*>(item.renderer)) drawTrail(*cam, *trail);
      else if (auto* ps = dynamic_cast<ParticleSystem*>(item.renderer)) drawParticles(*cam, *ps);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Projects a rectangle given in the object's local space, so rotation and scale of the transform
// show on screen. tex may be null for a plain coloured quad.
void SdlDraw::worldQuad(const Camera& cam, const Transform& t, Rect local, const Decoded* tex, Rect src, Color c,
                        bool additive, bool flipX, bool flipY) {
  // Bottom left, bottom right, top right, top left; the texture coordinates and the indices below
  // rely on this order.
  const Vector2 corners[4] = {{local.x, local.y}, {local.xMax(), local.y}, {local.xMax(), local.yMax()},
                              {local.x, local.yMax()}};
  float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
  if (tex && tex->width > 0 && tex->height > 0) {
    u0 = src.x / float(tex->width);
    u1 = src.xMax() / float(tex->width);
    vTop = src.y / float(tex->height);
    vBottom = src.yMax() / float(tex->height);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
  }
  // Texture rows count downwards, so the two lower corners take vBottom.
  const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  SDL_Color col = sdlColor(c);
  SDL_Vertex v[4];
  Vector3 world[4];
  for (int i = 0; i < 4; ++i) world[i] = {corners[i].x, corners[i].y, 0};
  t.transformPoints(world);
  for (int i = 0; i < 4; ++i) {
    Vector3 s = cam.worldToScreenPoint(world[i]);
    v[i].position = {s.x, float(height_) - s.y};
    v[i].color = col;
    v[i].tex_coord = uv[i];
  }
  // A quad wholly off the target draws nothing: skip it (a large world is mostly out of view).
  const auto allOff = [&](auto off) { return off(v[0].position) && off(v[1].position) && off(v[2].position) && off(v[3].position); };
  // All four corners must be beyond the same side. Being outside alone is not enough: a quad
  // larger than the screen can have every corner off it and still cover it.
  if (allOff([](SDL_FPoint p) { return p.x < 0; }) || allOff([](SDL_FPoint p) { return p.y < 0; }) ||
      allOff([this](SDL_FPoint p) { return p.x > float(width_); }) || allOff([this](SDL_FPoint p) { return p.y > float(height_); }))
    return;
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* texture = tex ? tex->texture : nullptr;
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

// Draws a sprite as one quad, or as nine when it is sliced. The material picks additive blending
// or the grey image and multiplies its colour into the sprite's.
void SdlDraw::drawSprite(const Camera& cam, const SpriteRenderer& sr) {
  const Sprite* sprite = sr.sprite().get();
  if (!sprite) return;
  bool additive = false, grey = false;
  Color color = sr.color();
  if (const Material* m = sr.sharedMaterial().get()) {
    additive = m->shader() == Material::Shader::Additive;
    grey = m->shader() == Material::Shader::Greyscale;
    color = color * m->color();
  }
  const Decoded* tex = decoded(sprite->texture(), grey);
  float ppu = sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100;
  bool sliced = sr.drawMode() == SpriteRenderer::DrawMode::Sliced;
  Vector2 size = sliced ? sr.size() : sprite->worldSize();
  Vector2 pivot = sprite->pivot();
  // Places the rectangle so that the pivot falls on the object's origin: size 2 x 1 with pivot
  // (0.5, 0.5) starts at (-1, -0.5).
  Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  Rect r = sprite->rect();
  // Sprite rectangles count from the bottom of the image and texture rows from the top: in an
  // image 256 high, a sprite at y 0 with height 64 starts at row 192.
  Rect src = tex ? Rect{r.x, float(tex->height) - r.yMax(), r.width, r.height} : Rect{};
  const Transform& t = sr.transform();
  if (!sliced || !tex) {  // an image that did not decode shows as a plain rectangle of its size
    worldQuad(cam, t, local, tex, src, color, additive, sr.flipX(), sr.flipY());
    return;
  }
  Vector4 b = sprite->border();  // left, bottom, right, top in pixels
  // Borders become world units and are held to half the size, so opposite ones cannot overlap: 20
  // pixels at 100 per unit is 0.2, but a sprite 0.3 wide gets 0.15.
  float l = std::min(b.x / ppu, size.x / 2), rr = std::min(b.z / ppu, size.x / 2);
  float bo = std::min(b.y / ppu, size.y / 2), tp = std::min(b.w / ppu, size.y / 2);
  float lx[4] = {local.x, local.x + l, local.xMax() - rr, local.xMax()};
  float ly[4] = {local.y, local.y + bo, local.yMax() - tp, local.yMax()};  // bottom to top
  float sx[4] = {src.x, src.x + b.x, src.xMax() - b.z, src.xMax()};
  // These values fall as ly rises, which is why the source height below is sy[j] - sy[j + 1].
  float sy[4] = {src.yMax(), src.yMax() - b.y, src.y + b.w, src.y};  // texture rows, bottom to top
  // Corner cells keep their border size while the edges and the middle stretch. Cells without any
  // area, such as those of a zero border, are skipped.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Rect lr{lx[i], ly[j], lx[i + 1] - lx[i], ly[j + 1] - ly[j]};
      Rect sr2{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      if (lr.width > 0 && lr.height > 0 && sr2.width > 0 && sr2.height > 0)
        worldQuad(cam, t, lr, tex, sr2, color, additive, false, false);
    }
}

namespace {
bool additiveOf(const Renderer& r) {
  const Material* m = r.sharedMaterial().get();
  return m && m->shader() == Material::Shader::Additive;
}
Color tintOf(const Renderer& r) {
  const Material* m = r.sharedMaterial().get();
  return m ? m->color() : Color::white();
}
}  // namespace

// Draws a ribbon through the points, with two vertices at each one, half a width to either side.
// Width and colour change by point index, not by distance along the line.
void SdlDraw::strip(const Camera& cam, const std::vector<Vector3>& points, float startWidth, float endWidth,
                    Color startColor, Color endColor, bool additive) {
  std::size_t n = points.size();
  if (n < 2) return;
  std::vector<SDL_Vertex> v;
  v.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // The direction at a point runs from its previous neighbour to its next one, which smooths the
    // bends; an end point uses itself in place of the missing neighbour.
    Vector3 a = points[i == 0 ? 0 : i - 1], b = points[i == n - 1 ? i : i + 1];
    Vector2 d{b.x - a.x, b.y - a.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Neighbours that coincide in x and y give no direction, so the ribbon is widened along y
    // instead of dividing by zero.
    Vector2 normal = len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 1};
    // With 5 points and widths 1 to 0, the middle point has t = 0.5 and half = 0.25.
    float half = (startWidth + (endWidth - startWidth) * t) / 2;
    SDL_Color col = sdlColor(Color::lerp(startColor, endColor, t));
    for (float side : {1.f, -1.f}) {
      Vector3 w{points[i].x + normal.x * half * side, points[i].y + normal.y * half * side, points[i].z};
      Vector3 sp = cam.worldToScreenPoint(w);
      SDL_Vertex x;
      x.position = {sp.x, float(height_) - sp.y};
      x.color = col;
      x.tex_coord = {0, 0};
      v.push_back(x);
    }
  }
  std::vector<int> idx;
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    int k = i * 2;
    // Two triangles join the vertex pair k, k + 1 of one point to the pair k + 2, k + 3 of the
    // next, so 3 points give 6 vertices and 12 indices.
    idx.insert(idx.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
  SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlDraw::drawLine(const Camera& cam, const LineRenderer& line) {
  Color tint = tintOf(line);
  strip(cam, line.worldPositions(), line.startWidth(), line.endWidth(), line.startColor() * tint,
        line.endColor() * tint, additiveOf(line));
}

void SdlDraw::drawTrail(const Camera& cam, const TrailRenderer& trail) {
  // Newest point first: the trail starts at its object and thins towards its tail.
  std::vector<Vector3> pts;
  for (auto it = trail.points().rbegin(); it != trail.points().rend(); ++it) pts.push_back(it->position);
  Color c = trail.color() * tintOf(trail);
  Color tail = c;
  // Only the alpha differs, so strip fades the trail out without changing its hue.
  tail.a = 0;
  strip(cam, pts, trail.startWidth(), trail.endWidth(), c, tail, additiveOf(trail));
}

void SdlDraw::drawParticles(const Camera& cam, const ParticleSystem& ps) {
  Color tint = tintOf(ps);
  bool additive = additiveOf(ps);
  for (const ParticleSystem::Particle& p : ps.particles()) {
    Vector3 centre = cam.worldToScreenPoint(p.position);
    // The size on screen is found by projecting a second point half a size to the right of the
    // centre; abs keeps it positive when the camera's view is turned round.
    Vector3 edge = cam.worldToScreenPoint(p.position + Vector3{p.size / 2, 0, 0});
    float half = std::abs(edge.x - centre.x);
    if (half <= 0) continue;
    Rect screen{centre.x - half, centre.y - half, half * 2, half * 2};
    quad(nullptr, {}, toTarget(screen), p.color * tint, additive);
  }
}

// Turns world text into a UI text item at the projected position, so that drawText does the layout
// for both.
void SdlDraw::drawWorldText(const Camera& cam, const WorldText& wt) {
  if (wt.text().empty()) return;
  Rect vp = cam.pixelRect();
  // The orthographic size is half the height of the view: a viewport 960 high with size 5 gives 96
  // pixels per unit.
  float pixelsPerUnit = cam.orthographicSize() > 0 ? vp.height / (2 * cam.orthographicSize()) : 0;
  // At 96 pixels per unit, font size 20 with character size 0.1 and scale 1 gives 192 pixels.
  int px = static_cast<int>(std::lround(float(wt.fontSize()) * wt.characterSize() * pixelsPerUnit *
                                        wt.transform().lossyScale().y));
  if (px <= 0) return;
  Vector3 at = cam.worldToScreenPoint(wt.transform().position());
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Text;
  // The rectangle has no size, so the alignment works around the point itself: centred text starts
  // half its width to the left.
  item.rect = Rect{at.x, at.y, 0, 0};
  item.text = wt.text();
  item.fontSize = px;
  // The cast needs both enums to list their anchors in the same order.
  item.alignment = static_cast<TextAnchor>(static_cast<int>(wt.anchor()));
  item.richText = true;
  // In a box of zero width, wrapping would put each word on its own line.
  item.wrap = false;
  // Scale 1, because px is in target pixels already.
  drawText(item, wt.color(), 1);
}

void SdlDraw::drawUi(const std::vector<UiDrawItem>& items) {
  for (const UiDrawItem& it : items) {
    // Set for each item, since the clip of the item before would otherwise still hold.
    setClip(it.clipped, it.clip);
    switch (it.kind) {
      case UiDrawItem::Kind::Image: drawImage(it); break;
      case UiDrawItem::Kind::Text: drawText(it, it.color, uiTextScale_); break;
      case UiDrawItem::Kind::Gui:  // immediate GUI rects are screen pixels already
        if (it.color.a > 0) quad(nullptr, {}, toTarget(it.rect), it.color, false);
        drawText(it, Color{1, 1, 1, 1}, 1);
        break;
      case UiDrawItem::Kind::Skeleton:  // UI skeletons are not drawn by the window yet
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Draws a UI image: the target rectangle is first fitted to the sprite's aspect if asked for, then
// drawn sliced, partly filled or whole. With no usable texture the shape is drawn in plain colour.
void SdlDraw::drawImage(const UiDrawItem& it) {
  const Decoded* tex = nullptr;
  bool additive = false;
  Color color = it.color;
  Rect spriteRect;
  Vector4 border;
  bool grey = it.material && it.material->shader() == Material::Shader::Greyscale;
  if (const Sprite* sprite = it.sprite.get()) {
    tex = decoded(sprite->texture(), grey);
    spriteRect = sprite->rect();
    border = sprite->border();
  }
  if (it.material) {
    additive = it.material->shader() == Material::Shader::Additive;
    color = color * it.material->color();
  }
  Rect dst = toTarget(it.rect);
  Rect src;
  if (tex) src = {spriteRect.x, float(tex->height) - spriteRect.yMax(), spriteRect.width, spriteRect.height};
  if (it.preserveAspect && tex && spriteRect.height > 0 && dst.height > 0) {
    float aspect = spriteRect.width / spriteRect.height;
    // In a box of 200 x 100 a square sprite has aspect 1, so its width becomes 100 and it moves 50
    // to the right to stay centred.
    if (dst.width / dst.height > aspect) {
      float w = dst.height * aspect;
      dst.x += (dst.width - w) / 2;
      dst.width = w;
    } else {
      float h = dst.width / aspect;
      dst.y += (dst.height - h) / 2;
      dst.height = h;
    }
  }
  auto type = static_cast<ImageType>(it.imageType);
  if (type == ImageType::Sliced && tex) {
    Vector4 b = border;  // left, bottom, right, top
    // One border pixel takes one target pixel here, held to half the box so that opposite borders
    // do not overlap.
    float l = std::min(b.x, dst.width / 2), r = std::min(b.z, dst.width / 2);
    float bo = std::min(b.y, dst.height / 2), t = std::min(b.w, dst.height / 2);
    float sx[4] = {src.x, src.x + b.x, src.xMax() - b.z, src.xMax()};
    // Both y lists run from top to bottom, so the top border b.w comes first, the other way round
    // from drawSprite.
    float sy[4] = {src.y, src.y + b.w, src.yMax() - b.y, src.yMax()};
    float dx[4] = {dst.x, dst.x + l, dst.xMax() - r, dst.xMax()};
    float dy[4] = {dst.y, dst.y + t, dst.yMax() - bo, dst.yMax()};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
        Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
        if (s.width > 0 && s.height > 0 && d.width > 0 && d.height > 0) quad(tex, s, d, color, additive);
      }
    return;
  }
  if (type == ImageType::Filled) {
    float f = std::clamp(it.fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    auto method = static_cast<FillMethod>(it.fillMethod);
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
      bool fromEnd = it.fillOrigin == 1;  // right, or top
      if (method == FillMethod::Horizontal) {
        // Target and source are cut by the same share, so the image is cropped and not squeezed.
        float w = dst.width * f, sw = src.width * f;
        if (fromEnd) {
          // xMax() depends on the width, so both x values move before the widths are cut: 200 wide
          // at 0.25 from the right starts 150 further in.
          dst.x = dst.xMax() - w;
          src.x = src.xMax() - sw;
        }
        dst.width = w;
        src.width = sw;
      } else {
        float h = dst.height * f, sh = src.height * f;
        if (!fromEnd) {  // from the bottom: keep the lower part (larger target y)
          dst.y = dst.yMax() - h;
          src.y = src.yMax() - sh;
        }
        dst.height = h;
        src.height = sh;
      }
      quad(tex, src, dst, color, additive);
      return;
    }
    // A complete radial fill is the whole rectangle, so no fan is needed.
    if (f >= 1) {
      quad(tex, src, dst, color, additive);
      return;
    }
    polygon(tex, src, dst, radialFan(it.fillMethod, it.fillOrigin, f, it.fillClockwise), color, additive);
    return;
  }
  // Reached by plain images, and by sliced ones that have no texture.
  quad(tex, src, dst, color, additive);
}

// Lays out and draws text in steps: markup into styled spans, spans into measured pieces, pieces
// into lines, and lines into place by alignment. scale turns font sizes and line height into
// target pixels; the rectangle is converted separately.
void SdlDraw::drawText(const UiDrawItem& it, Color color, float scale) {
  int fontSize = std::max(1, static_cast<int>(std::lround(float(it.fontSize) * scale)));
  if (it.text.empty() || it.fontSize <= 0) return;
  std::vector<markup::Span> spans;
  if (it.richText) {
    spans = markup::parse(it.text);
  } else {
    spans.push_back(markup::Span{it.text, std::nullopt, 0, false});
  }
  // Cut to the visible characters.
  if (it.maxVisibleCharacters >= 0) {
    int left = it.maxVisibleCharacters;
    for (auto& s : spans) {
      // Counted in code points so that no UTF-8 character is split. With a limit of 5, spans of 3
      // and 4 characters keep 3 and 2, and later spans become empty.
      int n = markup::codePointCount(s.text);
      if (n > left) s.text.resize(markup::codePointPrefix(s.text, left));
      left = std::max(0, left - n);
    }
  }
  // Words (with their trailing space) and line breaks, each with its style.
  struct Piece {
    std::string text;
    int size;
    bool bold;
    Color color;
    float width;
    bool newline;
  };
  std::vector<Piece> pieces;
  for (const auto& s : spans) {
    // A span size of 0 means the item's own size.
    int size = s.size > 0 ? std::max(1, static_cast<int>(std::lround(float(s.size) * scale))) : fontSize;
    // A span's colour replaces the item's, but the alphas multiply, so coloured words fade along
    // with the rest of the text.
    Color c = s.color ? Color{s.color->r, s.color->g, s.color->b, s.color->a * color.a} : color;
    std::size_t i = 0;
    while (i < s.text.size()) {
      if (s.text[i] == '\n') {
        pieces.push_back({"", size, s.bold, c, 0, true});
        ++i;
        continue;
      }
      // The piece takes the spaces after the word with it, so "ab  cd" gives "ab  " and "cd".
      std::size_t j = i;
      while (j < s.text.size() && s.text[j] != ' ' && s.text[j] != '\n') ++j;
      while (j < s.text.size() && s.text[j] == ' ') ++j;
      std::string word = s.text.substr(i, j - i);
      pieces.push_back({word, size, s.bold, c, text_.width(size, s.bold, word), false});
      i = j;
    }
  }
  // Lines.
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
  };
  // Starts with one line, so back() is valid from the first piece on. A final line break leaves an
  // empty last line, which still counts towards the height.
  std::vector<Line> lines(1);
  for (Piece& p : pieces) {
    if (p.newline) {
      lines.emplace_back();
      continue;
    }
    Line& l = lines.back();
    // The extra 0.5 absorbs rounding when text exactly fits its box. A word wider than the box is
    // not split but stands alone on its line.
    if (it.wrap && !l.pieces.empty() && l.width + p.width > it.rect.width + 0.5f) lines.emplace_back();
    lines.back().pieces.push_back(p);
    lines.back().width += p.width;
  }
  for (Line& l : lines) {  // trailing spaces do not count for alignment
    if (l.pieces.empty()) continue;
    Piece& last = l.pieces.back();
    // npos means that the piece is all spaces, so nothing of it remains.
    std::size_t end = last.text.find_last_not_of(' ');
    std::string trimmed = end == std::string::npos ? std::string() : last.text.substr(0, end + 1);
    if (trimmed.size() != last.text.size()) {
      l.width -= last.width - text_.width(last.size, last.bold, trimmed);
      last.text = trimmed;
    }
  }
  // All lines get the same height, taken from the item's font size even where a span is larger.
  float lineH = it.lineHeight > 0 ? it.lineHeight * scale : text_.lineHeight(fontSize);
  float total = lineH * static_cast<float>(lines.size());
  Rect box = toTarget(it.rect);
  int a = static_cast<int>(it.alignment);
  // A value of 5 gives column 2 and row 1, which is middle right.
  int col = a % 3, row = a / 3;  // Upper/Middle/Lower x Left/Center/Right
  // Text taller than its box makes the difference negative, so when centred it sticks out equally
  // above and below.
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.height - total) / 2 : box.yMax() - total;
  for (const Line& l : lines) {
    float x = col == 0 ? box.x : col == 1 ? box.x + (box.width - l.width) / 2 : box.xMax() - l.width;
    for (const Piece& p : l.pieces) {
      if (!p.text.empty()) {
        SdlText::Run run = text_.run(p.size, p.bold, rgbOf(p.color), p.text);
        if (run.texture) {
          SDL_SetTextureAlphaMod(run.texture, byte(p.color.a));
          float fontLine = text_.lineHeight(p.size);
          // Each piece is centred in the line height, so mixed sizes share a middle line: a 20
          // pixel font in a 40 pixel line moves down by 10.
          SDL_FRect d{x, y + (lineH - fontLine) / 2, static_cast<float>(run.width), static_cast<float>(run.height)};
          SDL_RenderCopyF(renderer_, run.texture, nullptr, &d);
        }
      }
      // Advances by the measured width even when nothing was drawn, so the positions agree with
      // the line width used for alignment.
      x += p.width;
    }
    y += lineH;
  }
}

}  // namespace engine

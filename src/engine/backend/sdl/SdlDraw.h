#pragma once
// Rasterises the frame's draw lists onto the virtual screen: world renderers per camera, then the
// UI draw list. Textures are decoded once per image and kept while the image lives.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/WorldDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;
class SdlText;
class Texture;
class Material;
class Camera;
class Transform;
class SpriteRenderer;
class WorldText;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
struct UiDrawItem;

class SdlDraw {
 public:
  SdlDraw(SDL_Renderer* renderer, SdlText& text);
  ~SdlDraw();
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  void beginFrame(int screenWidth, int screenHeight);
  void drawWorld(Engine& engine);
  void drawUi(const std::vector<UiDrawItem>& items);

  /// A screen rect (origin bottom-left) in target pixels from the top-left.
  Rect toTarget(Rect screen) const { return {screen.x, float(height_) - screen.yMax(), screen.width, screen.height}; }

 private:
  struct Decoded {
    std::weak_ptr<const Texture> owner;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  /// The decoded texture of an image; nullptr when it cannot be decoded (drawn as a plain rect).
  const Decoded* decoded(const std::shared_ptr<Texture>& texture, bool greyscale);
  void setClip(bool clipped, Rect clip);
  void drawImage(const UiDrawItem& item);
  /// scale: screen pixels per font-size unit.
  void drawText(const UiDrawItem& item, Color color, float scale);
  /// A tinted quad of a texture region (or a plain rect when texture is null), target pixels.
  void quad(const Decoded* tex, Rect src, Rect dst, Color c, bool additive, bool flipX = false, bool flipY = false,
            float angle = 0);
  void worldQuad(const Camera& cam, const Transform& t, Rect local, const Decoded* tex, Rect src, Color c,
                 bool additive, bool flipX, bool flipY);
  void drawSprite(const Camera& cam, const SpriteRenderer& sr);
  void drawWorldText(const Camera& cam, const WorldText& wt);
  void drawLine(const Camera& cam, const LineRenderer& line);
  void drawTrail(const Camera& cam, const TrailRenderer& trail);
  void drawParticles(const Camera& cam, const ParticleSystem& ps);
  /// A polyline of varying width and colour as a triangle strip.
  void strip(const Camera& cam, const std::vector<Vector3>& points, float startWidth, float endWidth,
             Color startColor, Color endColor, bool additive);
  void polygon(const Decoded* tex, Rect src, Rect dst, const std::vector<Vector2>& points, Color c, bool additive);

  SDL_Renderer* renderer_;
  SdlText& text_;
  int width_ = 0, height_ = 0;
  float uiTextScale_ = 1;
  std::map<std::pair<const Texture*, bool>, Decoded> textures_;  // by image and greyscale
  std::vector<WorldDrawItem> items_;
  std::int64_t frame_ = 0;
};

}  // namespace engine

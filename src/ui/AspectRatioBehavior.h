#pragma once
// A table of looks keyed by screen aspect: position, scale and sprite interpolated (and past the
// table's ends extrapolated) for the real screen, re-applied when the screen size, a row or the
// sprite switch changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// One row of the table.
struct RatioToImage {
  /// The screen aspect (width / height) this row is for.
  float ratio = 0;
  /// The uniform scale.
  float lScale = 1;
  /// Read as AspectRatioBehavior::positionType says.
  engine::Vector3 lPosition{};
  /// The upper-right offset, used only by PositionType::Offset.
  engine::Vector2 offsetMax{};
  /// May be empty.
  std::shared_ptr<engine::Sprite> sprite;

  /// Same sprite, ratio and scale exactly; positions and offsets within 0.00001.
  bool IsEqual(const RatioToImage* rTI) const;
};

enum class PositionType : std::int32_t { LocalPosition = 0, AnchoredPosition = 1, Offset = 2 };

class AspectRatioBehavior : public engine::Behaviour {
 public:
  /// In any order.
  std::vector<RatioToImage> ratios;
  PositionType positionType = PositionType::LocalPosition;
  /// Also swap the sprite.
  bool updateSprites = false;
  /// The screen aspect last applied.
  float currRatio = 0;
  /// The rows and the switch last applied, to notice edits; a row missing here counts as edited.
  std::vector<RatioToImage> ratiosOld;
  bool updateSpritesOld = false;

  /// The row last applied (meaningful once a change was applied).
  const RatioToImage& lastResult() const { return result_; }

 protected:
  void onEnable() override;
  void update() override;

 private:
  void checkAndApply();
  void checkForChanges();
  void SetByRatio();
  void findGraphics();

  int lastScreenWidth_ = 0;
  int lastScreenHeight_ = 0;
  bool dirty_ = false;
  bool graphicsFound_ = false;
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  RatioToImage lower_, upper_, result_;
};

}  // namespace game

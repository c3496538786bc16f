/*
 * Fits an object to the screen aspect from a table of rows. On enabling and on each update,
 * checkForChanges compares the rows, the sprite switch and the screen size with the remembered
 * ones and raises dirty_. SetByRatio then sorts a copy of the rows, mixes the two around currRatio
 * and writes the result to the sprite, the position and the scale. An unchanged frame costs just
 * the comparison.
 */
#include "ui/AspectRatioBehavior.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

namespace {
// The square of 0.00001, compared with a squared length to save the root.
constexpr float kSquaredTolerance = 1e-10f;

template <class V>
bool near(V a, V b) {
  return (a - b).sqrMagnitude() < kSquaredTolerance;
}

template <class V>
V lerpUnclamped(V a, V b, float t) {
  return a + (b - a) * t;
}
}  // namespace

bool RatioToImage::IsEqual(const RatioToImage* rTI) const {
  return rTI && rTI->sprite == sprite && rTI->ratio == ratio && rTI->lScale == lScale &&
         near(rTI->lPosition, lPosition) && near(rTI->offsetMax, offsetMax);
}

void AspectRatioBehavior::onEnable() { checkAndApply(); }

void AspectRatioBehavior::update() { checkAndApply(); }

void AspectRatioBehavior::checkAndApply() {
  checkForChanges();
  if (dirty_) SetByRatio();
}

void AspectRatioBehavior::checkForChanges() {
  dirty_ = false;
  // A flipped switch ends the check at once. Row edits made in the same frame stay different from
  // ratiosOld and are found by the next call.
  if (updateSprites != updateSpritesOld) {
    updateSpritesOld = updateSprites;
    dirty_ = true;
    return;
  }
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    if (i >= ratiosOld.size()) {
      ratiosOld.push_back(ratios[i]);
      dirty_ = true;
    } else if (!ratios[i].IsEqual(&ratiosOld[i])) {
      ratiosOld[i] = ratios[i];
      dirty_ = true;
    }
  }
  // The screen is measured just when no edit was found. After an edit the current currRatio is
  // applied first, and a new size follows on the next call.
  if (dirty_) return;
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == lastScreenWidth_ && h == lastScreenHeight_) return;
  lastScreenWidth_ = w;
  lastScreenHeight_ = h;
  currRatio = h != 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.f;
  dirty_ = true;
}

void AspectRatioBehavior::SetByRatio() {
  if (ratios.empty()) return;
  // Sorting a copy keeps the order of ratios, which checkForChanges compares with ratiosOld by
  // index.
  std::vector<RatioToImage> sorted = ratios;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const RatioToImage& a, const RatioToImage& b) { return a.ratio < b.ratio; });
  if (sorted.size() == 1) {
    result_ = sorted[0];
  } else {
    // Below the first row and above the last one, the end pair extrapolates.
    std::size_t lo = 0;
    // The two end tests leave a ratio strictly inside the table for the search below, so it finds
    // a pair before running off the end.
    if (currRatio <= sorted.front().ratio)
      lo = 0;
    else if (currRatio >= sorted.back().ratio)
      lo = sorted.size() - 2;
    else
      while (!(sorted[lo].ratio <= currRatio && currRatio < sorted[lo + 1].ratio)) ++lo;
    lower_ = sorted[lo];
    upper_ = sorted[lo + 1];
    // Equal ratios would make the division below divide by zero.
    if (lower_.ratio == upper_.ratio) {
      result_ = lower_;
    } else {
      // Not held to 0..1. With rows at 1.0 and 2.0 and a screen of 2.5, t is 1.5, so scales 1.0
      // and 1.2 give 1.3.
      float t = (currRatio - lower_.ratio) / (upper_.ratio - lower_.ratio);
      result_.ratio = currRatio;
      result_.lScale = lerpUnclamped(lower_.lScale, upper_.lScale, t);
      result_.lPosition = lerpUnclamped(lower_.lPosition, upper_.lPosition, t);
      result_.offsetMax = lerpUnclamped(lower_.offsetMax, upper_.offsetMax, t);
      // A sprite cannot be mixed, so the nearer row's is taken; at exactly 0.5 that is the upper
      // one.
      result_.sprite = t < 0.5f ? lower_.sprite : upper_.sprite;
    }
  }

  if (updateSprites) {
    findGraphics();
    if (image_) {
      image_->setSprite(result_.sprite);
      // Comes before the position switch, so the offsets written there have the last word.
      image_->setNativeSize();
    } else if (spriteRenderer_) {
      spriteRenderer_->setSprite(result_.sprite);
    }
  }
  auto* rect = engine::rectOf(object());
  switch (positionType) {
    case PositionType::LocalPosition: transform().setLocalPosition(result_.lPosition); break;
    case PositionType::AnchoredPosition:
      if (rect) rect->setAnchoredPosition({result_.lPosition.x, result_.lPosition.y});
      break;
    case PositionType::Offset:
      if (rect) {
        rect->setOffsetMin({result_.lPosition.x, result_.lPosition.y});
        rect->setOffsetMax(result_.offsetMax);
      }
      break;
  }
  transform().setLocalScale({result_.lScale, result_.lScale, result_.lScale});
  dirty_ = false;
}

void AspectRatioBehavior::findGraphics() {
  // One lookup for the component's life: a graphic added later is not noticed.
  if (graphicsFound_) return;
  graphicsFound_ = true;
  image_ = engine::refOrEmpty(object().getComponent<engine::Image>());
  spriteRenderer_ = engine::refOrEmpty(object().getComponent<engine::SpriteRenderer>());
}

}  // namespace game

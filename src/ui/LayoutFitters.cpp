/*
 * Sizes or places objects to suit the screen, each component acting from awake or start; nothing
 * here watches for a later change of screen size. Fitters that lack the RectTransform or sprite
 * they need log that and leave the object alone. Several can wait a frame or do so by rule, which
 * gives other rects time to get their size first. Their delayed calls go through a Ref, which is
 * checked before the fit runs.
 */
#include "ui/LayoutFitters.h"

#include <string>

#include "core/SceneObjectExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "ui/Device.h"
#include "ui/Texts.h"
#include "ui/UiWidthScaler.h"

namespace game {

namespace {
engine::RectTransform* rectOrLog(engine::Behaviour& fitter) {
  auto* rect = engine::rectOf(fitter.object());
  if (!rect) engine::log::error(std::string(Texts::fitterWithoutRect) + fitter.object().name());
  return rect;
}

engine::Vector2 matchedHeightSize() { return {Device::matchedHeightWidth(), Device::matchedHeightHeight()}; }

/// The parent's rectangle size, or Device's height-matched canvas size.
engine::Vector2 referenceSize(engine::RectTransform& rect, bool matchFromParent) {
  if (!matchFromParent) return matchedHeightSize();
  engine::RectTransform* parent = rect.parentRect();
  // Without a parent rect the reference is zero, and a fit against it sets a size delta of zero.
  return parent ? parent->size() : engine::Vector2::zero();
}

/// Runs fit now, or on the next frame when delayed (the wait ends with the object).
template <class F>
void fitNowOrNextFrame(engine::Behaviour& fitter, bool delayed, F fit) {
  if (delayed)
    SceneObjectExtensions::invokeDelayedOneFrame(fitter, fit);
  else
    fit();
}
}  // namespace

void CanvasWorldFitter::awake() {
  if (auto* rect = rectOrLog(*this)) rect->setSizeDelta(matchedHeightSize());
}

void ScaledSizeFitter::start() {
  engine::RectTransform* rect = rectOrLog(*this);
  if (!rect) return;
  float w = UiWidthScaler::WidthScale(), h = UiWidthScaler::HeightScale();
  if (w < h) rect->setSizeDelta({Device::DESIGN_WIDTH, Device::DESIGN_HEIGHT / UiWidthScaler::WidthScaleAll()});
  // The narrower scale decides, and equal scales leave the rect as it is. Here the width grows by
  // w / h at design height: w 1.2 and h 1 give 1.2 times DESIGN_WIDTH.
  if (h < w) rect->setSizeDelta({w * Device::DESIGN_WIDTH / h, Device::DESIGN_HEIGHT});
}

void ParentSizeFitter::start() { startRoutine(fitDelayed()); }

engine::Routine ParentSizeFitter::fitDelayed() {
  // The parent may be resized by its own start(), so its size is read a frame later.
  co_await engine::nextFrame();
  engine::RectTransform* rect = rectOrLog(*this);
  engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!parent) co_return;
  engine::Vector2 size = parent->size();
  if (fitWidth) TransformExtensions::setSizeDeltaX(*rect, size.x);
  if (fitHeight) TransformExtensions::setSizeDeltaY(*rect, size.y);
}

void ImageSizeFitter::wireDefaults() {
  image = engine::refOrEmpty(object().getComponent<engine::Image>());
}

void ImageSizeFitter::start() {
  if (!autoFit) return;
  engine::Ref<ImageSizeFitter> self(*this);
  fitNowOrNextFrame(*this, autoFitDelayed, [self] {
    if (self) self->fit();
  });
}

void ImageSizeFitter::fit() {
  engine::RectTransform* rect = image ? engine::rectOf(image->object()) : nullptr;
  const engine::Sprite* sprite = image ? image->sprite().get() : nullptr;
  // Sprites with an empty side are turned away here, before the height is used as a divisor.
  if (!rect || !sprite || sprite->rect().width <= 0 || sprite->rect().height <= 0) {
    engine::log::warning(std::string(Texts::fitterWithoutSprite) + object().name());
    return;
  }
  float a = sprite->rect().width / sprite->rect().height;
  engine::Vector2 ref = referenceSize(*rect, matchFromParent);
  // Matches one side and lets the other run over, so a reference of the screen's shape is covered
  // without gaps. With a screen aspect of 2, an image of 1.5 and a reference of 1200 by 600, the
  // result is 1200 by 800. The side is chosen by the screen's aspect, also when the reference is
  // the parent's size.
  if (Device::screenAspect() > a)
    rect->setSizeDelta({ref.x, ref.x / a});
  else
    rect->setSizeDelta({a * ref.y, ref.y});
}

void PreserveRectAspectWhileFittingSize::start() {
  engine::Ref<PreserveRectAspectWhileFittingSize> self(*this);
  fitNowOrNextFrame(*this, fitDelayed, [self] {
    if (self) self->fit();
  });
}

void PreserveRectAspectWhileFittingSize::fit() {
  engine::RectTransform* rect = rectOrLog(*this);
  if (!rect) return;
  engine::Vector2 own = rect->size();
  if (own.y == 0.f) return;  // no aspect to keep
  float a = own.x / own.y;
  engine::Vector2 ref = referenceSize(*rect, matchFromParent);
  // A rect of 200 by 100 has a = 2; against a reference of 1000 by 600 it becomes 1200 by 600 when
  // fitted by height, and 1000 by 500 otherwise.
  if (sizeToFit == FitAxis::Height)
    rect->setSizeDelta({a * ref.y, ref.y});
  else
    rect->setSizeDelta({ref.x, ref.x / a});
}

void SelfScaledHeightMatcher::start() {
  engine::Ref<SelfScaledHeightMatcher> self(*this);
  SceneObjectExtensions::invokeDelayedOneFrame(*this, [self] {
    if (self) self->match();
  });
}

void SelfScaledHeightMatcher::match() {
  engine::RectTransform* rect = rectOrLog(*this);
  if (!rect) return;
  float s = rect->localScale().y;
  if (s == 0.f) return;  // a panel scaled to nothing has no gaps to keep
  float d = rect->sizeDelta().y;
  float y = rect->anchoredPosition().y;
  // Takes the rect as stretched over the design height, so d + DESIGN_HEIGHT tall, and scaled by s
  // about its middle; b is the gap left above and below before y shifts it. If the design height
  // were 1000, d -200 and s 0.5, the rect would cover 400 and b would be 300.
  float b = (Device::DESIGN_HEIGHT - s * (d + Device::DESIGN_HEIGHT)) / 2;
  float topGap = b - y, bottomGap = b + y;
  // Keeps both gaps in canvas units and gives the rest to the rect. The division by s is needed
  // because the size is set before scaling: in the example above, a canvas of 1200 leaves 600, so
  // the height is set to 1200.
  rect->setSizeWithCurrentAnchors(engine::Axis::Vertical, (UiWidthScaler::CanvasSizeDeltaY() - topGap - bottomGap) / s);
}

void AnchorNonCanvas::awake() {
  if (!targetCamera || anchorDirection == AnchorDirection::None) return;
  const engine::Camera& cam = *targetCamera;
  // The orthographic size is half the view's height: size 5 with aspect 0.5 gives a view 10 high
  // and 5 wide.
  float viewHeight = 2 * cam.orthographicSize();
  float viewWidth = viewHeight * cam.aspect();
  engine::Vector3 c = cam.transform().position();
  engine::Vector3 p = transform().position();
  // A positive offset moves the object inwards from the chosen edge: with that view and the camera
  // at x 0, Left with offset 1 gives -2.5 + 1 = -1.5. Only the axis of that edge changes; the
  // other coordinates keep their values.
  switch (anchorDirection) {
    case AnchorDirection::Left: p.x = c.x - viewWidth / 2 + anchorOffset; break;
    case AnchorDirection::Right: p.x = c.x + viewWidth / 2 - anchorOffset; break;
    case AnchorDirection::Up: p.y = c.y + viewHeight / 2 - anchorOffset; break;
    case AnchorDirection::Down: p.y = c.y - viewHeight / 2 + anchorOffset; break;
    default: break;
  }
  transform().setPosition(p);
}

}  // namespace game

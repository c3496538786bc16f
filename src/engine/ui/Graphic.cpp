/*
 * Links graphics to their RectTransform, runs their renderer-colour fades and handles the sprite
 * size of images. A fade is set up by crossFadeColor, handed to the UiModule, and moved forward by
 * advanceFade until fading_ drops. Sprite sizes come through one reader function shared by all
 * images.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (RectTransform* r = rectOf(*t); r && r->canvas()) return r->canvas();
  return nullptr;
}

void Graphic::engineAwake() {
  RectTransform* r = rectOf(object());
  if (!r) {
    log::error("Graphic on '" + object().name() + "' needs a UI object (SceneObject::createUi)");
    return;
  }
  r->graphic_ = this;
  setLayoutDirty();
}

void Graphic::engineDestroy() {
  if (RectTransform* r = rectOf(object()); r && r->graphic_ == this) r->graphic_ = nullptr;
  if (UiModule* m = UiModule::find()) m->forgetFade(*this);
}

void Graphic::setLayoutDirty() {
  if (RectTransform* r = rectOf(object())) LayoutRebuilder::markLayoutForRebuild(*r);
}

// Channels that are not selected keep their current value as the target. A new fade starts from
// the colour shown now, so interrupting a running one causes no jump.
void Graphic::crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
  Color to = rendererColor_;
  if (useRgb) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  if (duration <= 0) {
    rendererColor_ = to;
    fading_ = false;
    if (UiModule* m = UiModule::find()) m->forgetFade(*this);
    return;
  }
  fadeFrom_ = rendererColor_;
  fadeTo_ = to;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeUnscaled_ = ignoreTimeScale;
  // A graphic that is already fading was added before, so a restart only replaces the fade's
  // values.
  if (!fading_)
    if (UiModule* m = UiModule::find()) m->addFade(*this);
  fading_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The zero RGB is ignored because useRgb is false.
  crossFadeColor({0, 0, 0, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::advanceFade(float scaledDt, float unscaledDt) {
  if (!fading_) return;
  fadeElapsed_ += fadeUnscaled_ ? unscaledDt : scaledDt;
  // The duration is above zero here, as crossFadeColor applies shorter ones at once. With a
  // duration of 0.5 and 0.1 elapsed, t is 0.2; clamping makes the last step land exactly on the
  // target.
  float t = Mathf::clamp01(fadeElapsed_ / fadeDuration_);
  rendererColor_ = Color::lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1) fading_ = false;
}

// ---- Image -----------------------------------------------------------------------------------

namespace {
Image::SpriteSizeReader spriteSizeReader = nullptr;
}

void Image::setSpriteSizeReader(SpriteSizeReader r) { spriteSizeReader = r; }

void Image::setSprite(std::shared_ptr<const Sprite> s) {
  sprite_ = std::move(s);
  setLayoutDirty();
}

Vector2 Image::nativeSize() const {
  if (!sprite_ || !spriteSizeReader) return {};
  return spriteSizeReader(*sprite_);
}

void Image::setNativeSize() {
  Vector2 s = nativeSize();
  if (!sprite_) return;
  RectTransform& r = rectTransform();
  // Brings the anchors together so that the size does not also depend on the parent's size.
  r.setAnchorMax(r.anchorMin());
  r.setSizeDelta(s);
}

}  // namespace engine

#pragma once
// Small builders shared by the UI tests.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

/// An overlay canvas of 1080 x 1920 canvas units (one unit = one screen pixel).
inline RectTransform& canvas(const char* name = "Canvas") {
  Ref<SceneObject> o = SceneObject::createUi(name);
  o->addComponent<Canvas>();
  return *rectOf(*o);
}

/// A centred child rect with an image.
inline RectTransform& box(Transform& parent, const char* name, Vector2 pos, Vector2 size, bool image = true) {
  Ref<SceneObject> o = SceneObject::createUi(name, &parent);
  RectTransform& r = *rectOf(*o);
  r.setSizeDelta(size);
  r.setAnchoredPosition(pos);
  if (image) o->addComponent<Image>();
  return r;
}

}  // namespace engine::uitest

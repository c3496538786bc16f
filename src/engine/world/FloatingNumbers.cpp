/*
 * Shows short-lived rising texts and reuses their objects. spawn() takes a text from pool_ or
 * creates a child object, and worldTick() ages the active ones, lets place() set position, colour
 * and scale from the age, and returns finished ones to the pool. Ticking is registered on enable
 * and removed on disable, so numbers stand still while the component is disabled.
 */
#include "engine/world/FloatingNumbers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/world/WorldText.h"

namespace engine {

WorldText* FloatingNumbers::spawn(const FloatingNumberStyle& style, Vector3 at, std::string_view text) {
  WorldText* t = nullptr;
  // A pooled text may have been destroyed in the meantime, leaving an empty reference; those are
  // discarded until a live one turns up.
  while (!pool_.empty() && !t) {
    t = pool_.back().get();
    pool_.pop_back();
  }
  if (!t) {
    Ref<SceneObject> o = SceneObject::create("FloatingNumber", &transform());
    t = &o->addComponent<WorldText>();
  }
  t->object().setActive(true);
  t->setText(std::string(text));
  t->setFont(style.font);
  t->setFontSize(style.fontSize);
  t->setCharacterSize(style.characterSize);
  t->setSortingLayerName(style.sortingLayer);
  t->setSortingOrder(style.sortingOrder);
  active_.push_back({Ref<WorldText>(*t), style, at, 0});
  // Placed at age 0 right away, so a reused text does not show its old position, colour or scale
  // before the next tick.
  place(active_.back());
  return t;
}

void FloatingNumbers::place(Live& l) {
  WorldText& t = *l.text;
  const FloatingNumberStyle& s = l.style;
  float k = s.lifetime > 0 ? Mathf::clamp01(l.age / s.lifetime) : 1;
  t.transform().setPosition(l.start + Vector3{0, s.rise * k, 0});
  float alpha = 1;
  // With lifetime 1 and fade 0.3, age 0.85 gives 0.15 / 0.3, half the style's alpha.
  if (s.fade > 0 && l.age > s.lifetime - s.fade) alpha = Mathf::clamp01((s.lifetime - l.age) / s.fade);
  t.setColor(s.color.withAlpha(s.color.a * alpha));
  // Shrinks linearly to nothing: punch 0.3 over 0.15 seconds leaves 0.2 at age 0.05, a scale of
  // 1.2.
  float punch = s.punchTime > 0 ? s.punch * Mathf::clamp01(1 - l.age / s.punchTime) : 0;
  t.transform().setLocalScale({1 + punch, 1 + punch, 1});
}

void FloatingNumbers::worldTick() {
  float dt = Engine::current().timeState().deltaTime;
  // The numbers still showing move down over the finished ones, in order, in place: a frame full
  // of hits allocates nothing.
  std::size_t kept = 0;
  for (Live& l : active_) {
    // A text destroyed from outside drops out of the list and is not pooled.
    if (!l.text) continue;
    l.age += dt;
    if (l.age >= l.style.lifetime) {
      l.text->object().setActive(false);
      pool_.push_back(l.text);
      continue;
    }
    place(l);
    // Skipped while nothing has been removed yet, since the entry would be moved onto itself.
    if (&active_[kept] != &l) active_[kept] = std::move(l);
    ++kept;
  }
  active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(kept), active_.end());
}

void FloatingNumbers::engineEnable() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::WorldSystem>()) w->addTicked(Phase::Tweens, *this, *this);
}

void FloatingNumbers::engineDisable() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::WorldSystem>()) w->removeTicked(Phase::Tweens, *this);
}

}  // namespace engine

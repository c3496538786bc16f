#pragma once
// The bases of the resource counters. Each concrete counter C derives from one of them with C
// itself as the type argument, so every currency has its own live list: InstanceStack<C> redraws
// all the counters of that currency at once, and its newest counter is the one fly-ins aim at.
//
//   UiResource<T>                 an int amount, shortened from shorteningThreshold up
//     UiResourceVisual<T>         plus the fly-in of icons from a pool
//   UiResourceBigNumber<T>        a BigNumber amount
//     UiResourceVisualBigNumber<T>
//
// A counter keeps nothing: each redraw reads its store once through getValue().
#include <cstdint>
#include <functional>
#include <string>

#include "core/BigNumber.h"
#include "core/InstanceStack.h"
#include "core/ObjectPooler.h"
#include "core/TzCallback.h"
#include "data/NumberFormatter.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/ItemFlyTransition.h"

namespace game {

namespace detail {
/// The counter's amount text: shortened from threshold up, with no prefix.
inline std::string counterText(int value, std::int64_t threshold) {
  return NumberFormatter::shortenAmountLong(static_cast<double>(value), NumberFormatter::noText, threshold);
}
inline void showText(const engine::Ref<engine::Text>& text, std::string content) {
  if (engine::Text* t = text.get()) t->setText(std::move(content));
}
}  // namespace detail

template <class T>
class UiResource : public InstanceStack<T> {
 public:
  engine::Ref<engine::Text> textValue;
  /// Amounts from here up are shortened to thousands, millions or billions.
  std::int64_t shorteningThreshold = 1000;

  void refresh() override {
    TzGetter<int> value = [this] { return getValue(); };
    detail::showText(textValue, detail::counterText(value(), shorteningThreshold));
  }
  /// The amount, read from the store each time.
  virtual int getValue() = 0;
  /// What a tap does; bound to the counter's button.
  virtual void onClick() {}
};

/// The fly-in of the two visual bases: icons from itemPooler to iconPoint, then every live counter
/// of T redraws. Without a pool nothing flies, nothing redraws and onComplete never runs. The target
/// is read now; the number redraws (and onComplete runs) when the last icon lands.
template <class T>
void playFlyIn(const engine::Ref<engine::Transform>& iconPoint, const engine::Ref<ObjectPooler>& itemPooler,
               engine::Vector3 fromPos, TransitionOptionPtr option, std::function<void()> onComplete) {
  ObjectPooler* pooler = itemPooler.get();
  if (!pooler) return;
  const engine::Vector3 target = iconPoint ? iconPoint->position() : engine::Vector3::zero();
  ItemFlyTransition::doTransition(*pooler, fromPos, target, std::move(option), [onComplete = std::move(onComplete)] {
    InstanceStack<T>::refreshAll();
    if (onComplete) onComplete();
  });
}

template <class T>
class UiResourceVisual : public UiResource<T> {
 public:
  /// Where the icons land (its world position).
  engine::Ref<engine::Transform> iconPoint;
  /// The pool of flying icons (ItemCurveTransition copies).
  engine::Ref<ObjectPooler> itemPooler;

  virtual TransitionOptionPtr getDefaultTransitionOption() { return ItemFlyTransition::defaultOption(); }
  /// Flies icons from fromPos (world) into this counter; option none is the default option.
  virtual void tweenValueVisually(engine::Vector3 fromPos, TransitionOptionPtr transitionOption,
                                  std::function<void()> onComplete) {
    if (!transitionOption) transitionOption = getDefaultTransitionOption();
    playFlyIn<T>(iconPoint, itemPooler, fromPos, std::move(transitionOption), std::move(onComplete));
  }
  /// Counts the shown number up from (value - amount) to the value over duration seconds, tied to
  /// this counter's object; at the end every counter of T redraws.
  void tweenValueSilently(int amount, float duration, std::function<void()> onComplete) {
    const int to = this->getValue();
    engine::tween::value(to - amount, to,
                         [this](int shown) {
                           detail::showText(this->textValue, detail::counterText(shown, this->shorteningThreshold));
                         },
                         duration)
        .setLink(this->object())
        .onComplete([onComplete = std::move(onComplete)] {
          InstanceStack<T>::refreshAll();
          if (onComplete) onComplete();
        });
  }
};

template <class T>
class UiResourceBigNumber : public InstanceStack<T> {
 public:
  engine::Ref<engine::Text> textValue;

  void refresh() override {
    TzGetter<BigNumber> value = [this] { return getValue(); };
    detail::showText(textValue, value().toString());
  }
  virtual BigNumber getValue() = 0;
  virtual void onClick() {}
};

template <class T>
class UiResourceVisualBigNumber : public UiResourceBigNumber<T> {
 public:
  /// Where the icons land (its world position).
  engine::Ref<engine::Transform> iconPoint;
  /// The pool of flying icons (ItemCurveTransition copies).
  engine::Ref<ObjectPooler> itemPooler;

  virtual TransitionOptionPtr getDefaultTransitionOption() { return ItemFlyTransition::defaultOption(); }
  void tweenValueVisually(engine::Vector3 fromPos, TransitionOptionPtr transitionOption,
                          std::function<void()> onComplete) {
    if (!transitionOption) transitionOption = getDefaultTransitionOption();
    playFlyIn<T>(iconPoint, itemPooler, fromPos, std::move(transitionOption), std::move(onComplete));
  }
};

}  // namespace game

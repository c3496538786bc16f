/*
 * Turns a remaining time, passed in by the caller, into a whole-second text, with lastShownSecond
 * as the memory that spares needless rewrites.
 */
#include "battle/UiBossSpawnTime.h"

#include <cmath>
#include <string>

#include "engine/ui/Build.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float shownSeconds = 5;
}

void UiBossSpawnTime::awake() { hide(); }

void UiBossSpawnTime::hide() {
  // Forgetting the second makes the next countdown show its text even if it starts on the same
  // number.
  lastShownSecond = -1;
  if (engine::Text* text = textTime.get()) text->object().setActive(false);
}

void UiBossSpawnTime::updateCountdown(float remainingTime) {
  // The negated test also hides the text for NaN. 4.2 shows 5, 0.3 shows 1, and 5.1 shows nothing.
  if (!(remainingTime > 0 && remainingTime <= shownSeconds)) {
    hide();
    return;
  }
  const int second = static_cast<int>(std::ceil(remainingTime));
  if (second == lastShownSecond) return;
  lastShownSecond = second;
  if (engine::Text* text = textTime.get()) {
    text->setText(std::to_string(second));
    text->object().setActive(true);
  }
}

UiBossSpawnTime& UiBossSpawnTime::build(engine::Transform& parent) {
  engine::RectTransform& root = engine::ui::fill(parent, "Countdown");
  engine::Text& text = engine::ui::text(root, "Seconds", "", 160, engine::TextAnchor::MiddleCenter, {400, 200});
  UiBossSpawnTime& countdown = root.object().addComponent<UiBossSpawnTime>();
  countdown.textTime = engine::Ref<engine::Text>(text);
  countdown.hide();
  return countdown;
}

}  // namespace game

#include "ui/ColorWheelTween.h"

#include <memory>

#include "core/InitScript.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "ui/Texts.h"

namespace game {

namespace {
/// The channel and the end value of each step of one turn, from opaque red back to it.
struct Step {
  int channel;  // 0 red, 1 green, 2 blue
  float to;
};
constexpr Step kTurn[] = {{2, 1}, {0, 0}, {1, 1}, {2, 0}, {0, 1}, {1, 0}};

float& channelOf(engine::Color& c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }
}  // namespace

void ColorWheelTween::tweenColorWheel(std::int32_t round, float durationPerRound,
                                      std::function<void(engine::Color)> callbackColor,
                                      std::function<void()> onComplete) {
  if (round <= 0) {
    if (onComplete) onComplete();
    return;
  }
  InitScript* host = InitScript::instance();
  if (!host) {
    engine::log::error(Texts::colorWheelNoHost);
    return;
  }
  namespace tween = engine::tween;
  // One sequence of every step, linked to the start-up host: each step starts in the frame the
  // previous one ends, so a turn takes exactly 2 x durationPerRound.
  auto color = std::make_shared<engine::Color>(engine::Color::red());
  auto callback = std::make_shared<std::function<void(engine::Color)>>(std::move(callbackColor));
  float stepDuration = durationPerRound / 3.f;
  tween::Sequence wheel = tween::sequence();
  for (std::int32_t i = 0; i < round; ++i) {
    wheel.appendCallback([color] { *color = engine::Color::red(); });
    for (const Step& step : kTurn) {
      wheel.append(tween::to([color, step] { return channelOf(*color, step.channel); },
                             [color, callback, step](float v) {
                               channelOf(*color, step.channel) = v;
                               if (*callback) (*callback)(*color);
                             },
                             step.to, stepDuration)
                       .from(1.f - step.to)
                       .setEase(engine::tween::Ease::Linear));
    }
  }
  wheel.setLink(host->object());
  if (onComplete) wheel.onComplete(std::move(onComplete));
}

}  // namespace game

#pragma once
// DevHeroTrace: under a trace, writes the hero's position twice per second of unscaled time, so a
// run steered from outside shows the hero moving.
#include "engine/core/Object.h"

namespace game::dev {

class DevHeroTrace : public engine::Behaviour {
 protected:
  void update() override;

 private:
  static constexpr double tracePeriod = 0.5;
  double nextTrace_ = 0;
};

}  // namespace game::dev

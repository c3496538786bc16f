#pragma once
// A state-machine stand-in: named states with a duration, loop flag and follow-up state, advanced
// in the animation phase on scaled time x speed. It changes no visuals by itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::string next;  // played when a non-looping state ends; empty: stay at the end
};

struct AnimatorController {
  std::vector<AnimatorState> states;
  std::string defaultState;
  std::map<std::string, bool> bools;
  const AnimatorState* find(const std::string& name) const;
};

class Animator : public Behaviour {
 public:
  void setController(std::shared_ptr<const AnimatorController> c);
  bool hasController() const { return controller_ != nullptr; }
  /// False (with an error line) for an unknown state.
  bool play(const std::string& state, float normalizedTime = 0);
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  void setBool(const std::string& name, bool v) { bools_[name] = v; }
  bool getBool(const std::string& name) const;
  const std::string& currentState() const { return current_; }
  float normalizedTime() const { return normalized_; }
  /// A non-looping state ended (its name).
  Signal<const std::string&>& onStateComplete() { return onStateComplete_; }

  void advance(float dt);

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool> bools_;
  std::string current_;
  float normalized_ = 0;
  float speed_ = 1;
  bool finished_ = false;
  Signal<const std::string&> onStateComplete_;
};

}  // namespace engine

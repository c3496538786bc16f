#pragma once
// The desktop SDK's placeholder ad: a full-screen canvas above every other, kept across scenes,
// whose backdrop takes every touch beneath it. A rewarded ad counts down 5 s of real time, then
// offers Finish (the reward, then the close); CloseEarly closes it at any time without one. An
// interstitial offers Close only. Built with the UI toolkit, so it exists headless and scripted
// runs click it by path ("DesktopAd/Finish").
#include <functional>

#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace native {

class DesktopAd : public engine::Behaviour {
 public:
  enum class Kind { rewarded, interstitial };
  /// Real seconds before a rewarded ad may be finished.
  static constexpr float countdownSeconds = 5.f;

  /// Opens the placeholder. onFinish: the rewarded ad was watched; onClose: it was closed without
  /// the reward (an interstitial's Close). Each is called once at most, then the ad is gone.
  static DesktopAd& open(Kind kind, std::function<void()> onFinish, std::function<void()> onClose);

  Kind kind() const { return kind_; }
  float remaining() const { return remaining_; }

 protected:
  void update() override;

 private:
  void build();
  void end(bool finished);

  Kind kind_ = Kind::rewarded;
  float remaining_ = countdownSeconds;
  std::function<void()> onFinish_;
  std::function<void()> onClose_;
  engine::Text* countdown_ = nullptr;
  engine::SceneObject* finish_ = nullptr;
  bool ended_ = false;
};

}  // namespace native

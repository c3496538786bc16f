#pragma once
// PopupRoundWarning: a short banner that closes itself 4 s (scaled engine time) after it first
// starts; the back key does not close it. Nothing in the battle opens it yet.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class PopupRoundWarning : public Popup {
 public:
  static constexpr float LIFETIME = 4;

  /// Set in the template; the code does not change it.
  engine::Ref<engine::Text> textRound;

  bool onBackPress() override { return false; }

  static void buildTemplate(PopupRoundWarning& popup);

 protected:
  void start() override;

 private:
  engine::Routine closeLater();
};

}  // namespace game

#pragma once
// PopupFreeDiamond: 50 diamonds for a rewarded ad. The ad's success closes the popup, pays the
// diamonds (saved at once) and shows them in the claim popup, which adds nothing; one pay per
// opening. Nothing in the game opens it; the gallery does.
//
// PopupGetDiamond: where diamonds come from, all of it in its template. The in-battle block
// offer opens it when the diamonds are short.
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class PopupFreeDiamond : public Popup {
 public:
  engine::Ref<engine::Text> textAmount;

  void onClickButtonGet();
  void onClickButtonClose() { Close(); }
  /// The ad's success: close, pay, show.
  void claim();

  static void buildTemplate(PopupFreeDiamond& popup);

 protected:
  void awake() override;
};

class PopupGetDiamond : public Popup {
 public:
  void onClickButtonClose() { Close(); }
  static void buildTemplate(PopupGetDiamond& popup);
};

}  // namespace game

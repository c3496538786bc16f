#pragma once
// PopupStory: a picture story shown page by page (each page reveals its text letter by letter);
// after the last page the start button enters the first stage, once per opening. The back key
// leaves the story open. PopupGameOver: an end-of-game shell whose buttons do nothing and which
// the back key does not close.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RichText;
class Transform;
}  // namespace engine

namespace game {

class UiStory : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> anchorPoint;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::RichText> text;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Button> buttonNext;

  /// Activates the page and fades it in over 0.5 s; its text starts revealing.
  void show();
  /// Fades the page out over 0.3 s; it stops catching touches.
  void hide();
  /// The whole text at once, then the next button.
  void skipTextAnimation();
  void onFadedInEntireText();

 protected:
  void awake() override;
};

class PopupStory : public Popup {
 public:
  engine::Ref<engine::Button> buttonStart;
  engine::Ref<engine::Transform> container;
  std::vector<engine::Ref<UiStory>> listUiStory;

  void onClickButtonNextStory();
  void onClickButtonStart();
  bool onBackPress() override { return false; }
  int pageIndex() const { return index_; }

  static void buildTemplate(PopupStory& popup);

 protected:
  void start() override;

 private:
  int index_ = 0;
};

class PopupGameOver : public Popup {
 public:
  int coinRewardAmount = 0;
  bool touchLocked = false;

  void onClickButtonRestart() {}
  void onClickButtonHome() {}
  bool onBackPress() override { return false; }

  static void buildTemplate(PopupGameOver& popup);
};

}  // namespace game

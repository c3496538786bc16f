#pragma once
// Popup: the base of every popup. It dims the screen behind itself, plays an open and a close
// animation (or a plain timed sequence without an animator), raises the five state events to
// itself and to outside listeners, runs a one-shot closed listener, answers the back key, and
// once closed is destroyed or only hidden for reuse by CanvasGlobal.
//
// Each Open starts a new generation of the sequence. A close sequence whose popup is opened again
// from one of its own callbacks (a queue showing its next popup of the same class from the closed
// listener) stops right there: it neither hides nor destroys the reopened popup, nor touches the
// listeners the new showing set.
//
// A popup class that overrides Close() should add `using Popup::Close;` to keep Close(onClosed).
#include <cstdint>
#include <functional>
#include <string>

#include "core/BackPressHandler.h"
#include "core/IClosable.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Palette.h"
#include "ui/PopupState.h"

namespace game {

class Popup : public engine::Behaviour, public IBackPressListener, public IClosable {
 public:
  static constexpr float ANIMATION_DURATION = 0.3f;
  /// The dim background fades out over this long when an animated popup closes.
  static constexpr float BACKGROUND_FADE_OUT_DURATION = 0.2f;

  // Set per popup in its template.
  engine::Color backgroundColor = Palette::dim;
  /// The popup brings its own backdrop: no dim background is made or faded.
  bool hasPrivateBackground = false;
  /// A touch on the dim background closes the popup.
  bool hideOnTouchOut = false;
  /// After closing, destroy the object; when false it is only deactivated and reused.
  bool destroyOnHide = true;
  /// Read by CanvasGlobal: such a popup is never cached.
  bool preventCaching = false;

  /// Calls Close() and answers true.
  bool onBackPress() override;
  /// One-shot: run at the end of the next close sequence, then cleared.
  void setClosedListener(std::function<void()> listener) override;
  /// Starts the open sequence (CanvasGlobal calls it after activating the popup).
  virtual void Open();
  /// Starts the close sequence.
  virtual void Close();
  /// Stores onClosed (kept until the next Close(onClosed)) and runs the same close sequence
  /// as Close() without calling an override of it.
  void Close(std::function<void()> onClosed);
  /// Receives every state event; cleared after Closed.
  void setPopupListener(std::function<void(PopupState)> listener);
  /// True from the start of a close until it ends; false again one frame after an open.
  bool isAnimating() const { return isAnimating_; }
  /// The dim background of the current showing, or nullptr.
  engine::SceneObject* backgroundObject() const;

  /// The custom id the popup was last opened under (empty: none); the trace names it.
  const std::string& customId() const { return customId_; }
  void setCustomId(std::string id) { customId_ = std::move(id); }
  /// The popup's class name, as the trace names it.
  std::string className() const;
  /// Grows by one with every Open.
  std::uint64_t generation() const { return generation_; }
  /// True at the first call after each Open, false until the next Open. A handler that grants,
  /// pays, leaves or switches scene asks it first, so a second tap in one showing does nothing.
  bool beginAction();

 protected:
  void engineEnable() override;
  void engineDisable() override;
  /// A popup torn down while its background is up takes the background with it.
  void engineDestroy() override;

  /// Called by Open when the popup has no animator; nothing in the base.
  virtual void onOpenWithoutAnimation() {}
  /// Called by Close when the popup has no animator; the base closes on the next frame.
  virtual void onCloseWithoutAnimation();
  /// The popup's own state hook, after the popup listener; nothing in the base.
  virtual void onPopupAction(PopupState /*action*/) {}
  /// The last step of a close: destroys the object (destroyOnHide) or deactivates it.
  virtual void disablePopup();
  /// Raises PreClose at once, waits `duration` seconds (0: the next frame), then ends the close.
  void startCloseRoutine(float duration);

 private:
  bool hasAnimation() const;
  bool backgroundAlive() const;
  void createBackground();
  void closeSequence();
  void raise(PopupState state);
  void trace(std::string_view state) const;
  engine::Routine preOpenRoutine();
  engine::Routine closeRoutine(float duration, std::uint64_t generation);

  engine::Ref<engine::SceneObject> backgroundObject_;
  std::function<void(PopupState)> popupListener_;
  std::function<void()> closedListener_;
  std::function<void()> onClosed_;
  std::string customId_;
  std::uint64_t generation_ = 0;
  std::uint64_t actionGeneration_ = 0;  // the showing whose one action was taken
  bool isAnimating_ = false;
};

}  // namespace game

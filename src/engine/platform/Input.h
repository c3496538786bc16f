#pragma once
// Keys, touches and the mouse for the current frame. Events queued by the backend or the test
// injector are applied in the input phase; every value then stays fixed for the frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"

namespace engine {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // also the device back button
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceOrientation : std::uint8_t { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

/// One queued event. Positions are virtual-screen pixels, origin bottom-left, y up.
struct InputEvent {
  enum class Kind : std::uint8_t { PointerDown, PointerMove, PointerUp, PointerCancel, Hover, KeyDown, KeyUp, Text };
  Kind kind = Kind::PointerMove;
  int finger = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  std::string text;
};

/// A pointer change applied this frame, in arrival order (what the EventSystem dispatches).
struct PointerChange {
  enum class Kind : std::uint8_t { Down, Move, Up, Cancel, Hover };
  Kind kind;
  int finger;
  Vector2 position;
};

namespace Input {
bool getKey(KeyCode);
bool getKeyDown(KeyCode);
bool getKeyUp(KeyCode);
bool anyKey();
bool anyKeyDown();
int touchCount();
/// The i-th touch in finger order of arrival; a default Touch (with an error line) when out of range.
Touch getTouch(int index);
bool multiTouchEnabled();
void setMultiTouchEnabled(bool);
Vector2 mousePosition();
/// Button 0 is the left button (finger 0).
bool getMouseButton(int button);
bool getMouseButtonDown(int button);
bool getMouseButtonUp(int button);
/// UTF-8 typed during this frame.
const std::string& inputString();
DeviceOrientation deviceOrientation();
void setDeviceOrientation(DeviceOrientation);
/// Queues an event for the next input phase (backends).
void queueEvent(InputEvent e);
}  // namespace Input

/// The input facility: applies queued events in the input phase.
class InputModule final : public Module {
 public:
  void phase(Phase p) override;
  void queue(InputEvent e) { queue_.push_back(std::move(e)); }
  /// Runs f at the start of each input phase until it returns true (scripted drags, delayed ups).
  void addScript(std::function<bool(InputModule&)> f) { scripts_.push_back(std::move(f)); }

  // Gestures shared by the test injector and input scripts.
  /// Queues e at the start of the input phase after the next one (the second half of a press).
  void queueNextFrame(InputEvent e);
  /// Down now, up next frame.
  void tap(Vector2 position, int finger = 0);
  /// Down now, a move each frame along the line over `seconds` of unscaled time, then up.
  void drag(Vector2 from, Vector2 to, float seconds, int finger = 0);
  /// Key down now, up next frame.
  void press(KeyCode k);

  const std::vector<PointerChange>& pointerChanges() const { return changes_; }

  bool key(KeyCode k) const;
  bool keyDown(KeyCode k) const;
  bool keyUp(KeyCode k) const;
  bool anyKey() const { return !held_.empty(); }
  bool anyKeyDown() const { return !down_.empty(); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool multiTouch() const { return multiTouch_; }
  void setMultiTouch(bool on) { multiTouch_ = on; }
  Vector2 mousePosition() const { return mouse_; }
  bool fingerHeld(int finger) const;
  bool fingerDownThisFrame(int finger) const;
  bool fingerUpThisFrame(int finger) const;
  const std::string& text() const { return text_; }
  /// The focused text field takes the frame's text (it still reads in inputString()).
  DeviceOrientation orientation() const { return orientation_; }
  void setOrientation(DeviceOrientation o) { orientation_ = o; }
  /// Last known position of a finger (or the mouse), for injectors.
  Vector2 lastPosition(int finger) const;

 private:
  void apply(const InputEvent& e);
  Touch* findTouch(int finger);
  std::vector<InputEvent> queue_;
  std::vector<std::function<bool(InputModule&)>> scripts_;
  std::vector<PointerChange> changes_;
  std::vector<KeyCode> held_, down_, up_;
  std::vector<Touch> touches_;
  std::vector<int> endNextFrame_;  // fingers whose up arrived in the frame they began
  std::vector<Vector2> framePrev_;
  Vector2 mouse_;
  std::string text_;
  bool multiTouch_ = true;
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
};

}  // namespace engine

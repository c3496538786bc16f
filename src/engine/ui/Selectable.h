#pragma once
// Base of the interactive widgets: interactable state, selection and the colour-tint transition.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normal = Color::white();
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition : std::uint8_t { None, ColorTint };
  /// Its own flag and every enclosing group's.
  bool isInteractable() const;
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  Graphic* targetGraphic() const { return target_.get(); }
  void setTargetGraphic(Graphic* g);
  /// Extra graphics tinted with the target (labels, icons).
  void addTintTarget(Graphic& g);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c) { colors_ = c; }
  Transition transition() const { return transition_; }
  void setTransition(Transition t) { transition_ = t; }
  SelectionState currentState() const { return state_; }
  bool isPressed() const { return pressed_; }

  void onPointerDown(PointerEvent&) override;
  void onPointerUp(PointerEvent&) override;
  void onPointerEnter(PointerEvent&) override;
  void onPointerExit(PointerEvent&) override;

  /// Re-evaluates the state (groups may have changed); called by the UI facility each frame.
  void refreshState();
  /// Another object became the selected one.
  virtual void deselected();

 protected:
  virtual void doStateTransition(SelectionState state, bool instant);
  virtual void instantClearState();
  void engineAwake() override;
  void engineEnable() override;
  void engineDisable() override;
  void engineDestroy() override;

 private:
  SelectionState evaluate() const;
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;
  SelectionState state_ = SelectionState::Normal;
  Ref<Graphic> target_;
  std::vector<Ref<Graphic>> tints_;
  ColorBlock colors_;
  Transition transition_ = Transition::ColorTint;
};

/// onClick fires on release over the button after a press on it, when interactable at that moment.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<>& onClick() { return onClick_; }
  void onPointerClick(PointerEvent&) override;

 private:
  Signal<> onClick_;
};

}  // namespace engine

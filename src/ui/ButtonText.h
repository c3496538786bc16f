#pragma once
// The game's standard buttons. ButtonText tints its label and extra graphics with the button's
// visual state, on top of the toolkit's own tint of its target graphic; ButtonMultiGraphic does the
// same without a label. Fades run on unscaled time, so they go on while the game is paused.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace game {

class ButtonText : public engine::Button {
 public:
  /// The label (may be none).
  engine::Ref<engine::Text> m_Text;
  /// Tinted with the label.
  std::vector<engine::Ref<engine::Graphic>> listExtraGraphic;
  /// True: tint with the button's own colour block; false: with m_TextColorBlock.
  bool syncColorTint = true;
  engine::ColorBlock m_TextColorBlock;

  /// Builder wiring: the label is the first text below the button.
  void wireDefaults();
  engine::Text* uiText() const { return m_Text.get(); }
  void setText(const std::string& text);
  void setActive(bool isActive);
  /// Replaces the normal colour of the button's own block; the rest of it and m_TextColorBlock stay.
  void setColorTintNormal(engine::Color color);
  /// Appends graphic (none is skipped; a graphic already listed is listed again).
  void addToListExtraGraphic(engine::Graphic* graphic);

 protected:
  /// Without a label nothing more is tinted, the extra graphics neither.
  void doStateTransition(engine::SelectionState state, bool instant) override;
  void instantClearState() override;
};

class ButtonMultiGraphic : public engine::Button {
 public:
  std::vector<engine::Ref<engine::Graphic>> listExtraGraphic;
  bool syncColorTint = true;
  /// Used when syncColorTint is false.
  engine::ColorBlock m_ExtraColorBlock;

  void setActive(bool isActive);
  void setColorTintNormal(engine::Color color);

 protected:
  void doStateTransition(engine::SelectionState state, bool instant) override;
  void instantClearState() override;
};

}  // namespace game

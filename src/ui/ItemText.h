#pragma once
// A text holder: one text to set, and its object to show or hide.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ItemText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textContent;

  /// Builder wiring: the first text on the object or its children.
  void wireDefaults();
  void setText(const std::string& text);
  void setActive(bool isActive);
  bool activeSelf() const { return object().activeSelf(); }
  bool activeInHierarchy() const { return object().activeInHierarchy(); }
};

}  // namespace game

#pragma once
// An icon with a text beside it (a price, an amount).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ImageText : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textContent;

  /// Builder wiring: the image on the object, the first text on the object or its children.
  void wireDefaults();
  void setSprite(std::shared_ptr<const engine::Sprite> sprite);
  /// The same colour on the icon and the text.
  void setColor(engine::Color color);
  /// When the object sizes itself to its content, its layout is rebuilt at once, so the new size
  /// holds in this frame.
  void setText(const std::string& content);
};

}  // namespace game

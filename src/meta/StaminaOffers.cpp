#include "meta/StaminaOffers.h"

#include "engine/ui/Text.h"

namespace game::StaminaOffers {

void setText(const engine::Ref<engine::Text>& text, const std::string& content) {
  if (engine::Text* t = text.get()) t->setText(content);
}

}  // namespace game::StaminaOffers

/*
 * Switches a star's two looks, skipping whichever object is not set.
 */
#include "ui/RatingStar.h"

namespace game {

void RatingStar::setActive(bool isActive) {
  if (positive) positive->setActive(isActive);
  if (negative) negative->setActive(!isActive || keepNegativeOnActive);
}

}  // namespace game

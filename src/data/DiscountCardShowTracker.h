#pragma once
// In one run of the app, which popup showed the discount card: only that popup shows it again.
// Not saved.
#include <string>
#include <string_view>

namespace game::DiscountCardShowTracker {

/// The first call keeps the popup's name; later calls change nothing.
void setShowed(std::string_view namePopup);
/// No popup showed the card yet, or this one did.
bool canShowDiscoundCard(std::string_view namePopup);
bool hasShowed();
/// Empty before the first setShowed.
const std::string& getShownDiscountSource();

}  // namespace game::DiscountCardShowTracker

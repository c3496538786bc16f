#pragma once
// PageShop: the shop page (lobby page 0, locked for players) and the same page on its own canvas
// for the meta gallery. buildInto lays out its scrolling column of sections:
//   DailyShop: the daily shop's panel of four slots (two enhancement-stone, two hero-fragment);
//   Chests:    the chest slots;
//   Offers:    the plain and limited offers (the gold package priced by ad first).
// Each offer is a card of the shared layout (card): a frame, a reward-cell container, name, amount
// and price texts and a buy button; offer<T> puts a package item of class T on a new card.
#include <string_view>
#include <vector>

#include "data/config/PackageType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/LobbyPageView.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemPackageNonIap;
class PanelDailyShop;

/// The parts of one offer card.
struct ShopCard {
  engine::RectTransform* root = nullptr;
  engine::Image* frame = nullptr;
  engine::RectTransform* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* amount = nullptr;
  engine::Text* price = nullptr;
  engine::Button* buy = nullptr;
};

class PageShop : public LobbyPageView {
 public:
  static constexpr int columns = 4;
  static constexpr float cardWidth = 250;
  static constexpr float cardHeight = 360;
  /// Rows of cards per section.
  static constexpr int dailyShopRows = 1;
  /// A chest slot is its timed offer over its golden-key card (ShopOfferViews::chestSlotRows).
  static constexpr int chestRows = 2;
  static constexpr int offerRows = 2;
  /// The daily shop's slots, in slot order.
  static const std::vector<PackageType>& dailyShopSlots();

  /// Builds the page's content under page (which keeps its top 120 px for its title).
  static void buildInto(engine::RectTransform& page);
  /// The page on a canvas of its own, under the popups, with a close button; the one already
  /// open when there is one.
  static engine::Ref<PageShop> openCanvas();

  /// The section of that name on a page built by buildInto (its cards are its children).
  static engine::RectTransform* section(PageShop& page, std::string_view name);
  /// A daily-shop panel with one slot per type, on a section's first row.
  static PanelDailyShop& dailyShopPanel(engine::Transform& section, const std::vector<PackageType>& slotTypes);
  /// An empty card at place index of a section (row-major, columns per row).
  static ShopCard card(engine::Transform& section, std::string_view name, int index);
  /// Wires a package item to a card: its container, amount and price texts, the buy button.
  static void wireOffer(ItemPackageNonIap& item, const ShopCard& card);
  /// A package item of class T on a new card of the section.
  template <class T>
  static T& offer(engine::Transform& section, std::string_view name, PackageType type, int index) {
    const ShopCard c = card(section, name, index);
    T& item = c.root->object().template addComponent<T>();
    item.packageType = type;
    wireOffer(item, c);
    return item;
  }
};

}  // namespace game

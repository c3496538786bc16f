// Fuzz target: any texts saved as the black market's offer list, bought slots and show-up time
// (the input split at its NULs), then the market's reads and a purchase. Nothing may throw or
// crash; the list read is always six offers of known kinds, and after a fresh opening or a read
// that replaced the list, no slot is bought.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/BlackMarketData.h"
#include "data/Texts.h"
#include "data/config/CurrencyType.h"
#include "data/config/RewardType.h"
#include "engine/io/Prefs.h"
#include "engine/text/EnumNames.h"
#include "support/FuzzEngine.h"
#include "support/FuzzTarget.h"

namespace {

template <class E>
bool isMember(int value) {
  const auto members = engine::enumValues<E>();
  return std::find(members.begin(), members.end(), static_cast<E>(value)) != members.end();
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  using game::BlackMarketData;
  namespace Texts = game::Texts;
  const auto [offers, rest] = fuzzing::split(fuzzing::text(data, size));
  const auto [bought, showUp] = fuzzing::split(rest);
  engine::Prefs::setString(Texts::blackMarketOffersKey, offers);
  engine::Prefs::setString(Texts::blackMarketBoughtKey, bought);
  engine::Prefs::setString(Texts::blackMarketShowUpKey, showUp);

  const std::string before = engine::Prefs::getString(Texts::blackMarketShowUpKey);
  BlackMarketData::getLastShowUpTime();
  const bool reopened = engine::Prefs::getString(Texts::blackMarketShowUpKey) != before;
  if (reopened) FUZZ_CHECK(BlackMarketData::getListPurchasedIndex().empty() && BlackMarketData::getRefreshCountLeft() == 3);

  const std::string savedList = engine::Prefs::getString(Texts::blackMarketOffersKey);
  const std::vector<game::BlackMarketPackageItem> list = BlackMarketData::getListPackageFromCache();
  FUZZ_CHECK(list.size() == static_cast<std::size_t>(BlackMarketData::offerCount));
  for (const game::BlackMarketPackageItem& offer : list)
    FUZZ_CHECK(isMember<game::RewardType>(offer.rewardType) && isMember<game::CurrencyType>(offer.priceCurrency));
  if (engine::Prefs::getString(Texts::blackMarketOffersKey) != savedList) FUZZ_CHECK(BlackMarketData::getListPurchasedIndex().empty());
  FUZZ_CHECK(BlackMarketData::getListPackageFromCache() == list);

  const int slot = size > 0 ? data[size - 1] % BlackMarketData::offerCount : 0;
  BlackMarketData::setPurchasedIndex(slot);
  FUZZ_CHECK(BlackMarketData::isIndexPurchased(slot));
  return 0;
}

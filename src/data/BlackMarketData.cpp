/*
 * Rolls a list of offers, saves it as JSON text and checks it member by member when it is read
 * back. The bought slots are positions in that list, so a new list and an emptied set of bought
 * slots are written together. An appearance of the market replaces the time, the list, the bought
 * slots and the rerolls; a refresh replaces only the list and the bought slots. The file-local
 * writers set values, and the public method that calls them saves once at the end. If the saved
 * list fails its checks, the reader gets a freshly rolled and saved one instead.
 */
#include "data/BlackMarketData.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "core/JsonFields.h"
#include "core/PrefsArrayStore.h"
#include "core/WeightedRandomizer.h"
#include "data/DateTimeTracker.h"
#include "data/PrefReads.h"
#include "data/RewardService.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/CurrencyType.h"
#include "data/config/RewardType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"

namespace game {

namespace {

// The saved shape of an offer and of the list. Every member is optional here so that a member
// left out is told apart from a 0; writing sets them all.
struct SavedOffer {
  std::optional<int> rewardType, amount, itemId, priceCurrency, price;
  static std::span<const json::Field> jsonFields();
};
struct SavedCache {
  std::optional<std::vector<SavedOffer>> listPackage;
  static std::span<const json::Field> jsonFields();
};

std::span<const json::Field> SavedOffer::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(SavedOffer, rewardType), GAME_JSON_FIELD(SavedOffer, amount),
                                       GAME_JSON_FIELD(SavedOffer, itemId), GAME_JSON_FIELD(SavedOffer, priceCurrency),
                                       GAME_JSON_FIELD(SavedOffer, price)};
  return fields;
}
std::span<const json::Field> SavedCache::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(SavedCache, listPackage)};
  return fields;
}

template <class E>
bool isMember(int value) {
  const auto members = engine::enumValues<E>();
  return std::find(members.begin(), members.end(), static_cast<E>(value)) != members.end();
}

// The offer, or none with the reason.
std::optional<BlackMarketPackageItem> offerOf(const SavedOffer& saved, std::string& why) {
  // Only a missing member is refused here; a saved 0 passes, which plain ints could not tell apart
  // from a missing one.
  if (!saved.rewardType || !saved.amount || !saved.itemId || !saved.priceCurrency || !saved.price) {
    why = "an offer lacks a member";
    return std::nullopt;
  }
  // Both numbers stand for enumeration members, and toPackageItem casts rewardType back without a
  // check of its own, so strays are stopped here.
  if (!isMember<RewardType>(*saved.rewardType) || !isMember<CurrencyType>(*saved.priceCurrency)) {
    why = "an offer's kind is outside its enumeration";
    return std::nullopt;
  }
  return BlackMarketPackageItem{*saved.rewardType, *saved.amount, *saved.itemId, *saved.priceCurrency, *saved.price};
}

// The saved list, or none with the reason.
std::optional<std::vector<BlackMarketPackageItem>> readOffers(std::string& why) {
  if (!engine::Prefs::hasKey(Texts::blackMarketOffersKey)) {
    why = "nothing saved";
    return std::nullopt;
  }
  const std::optional<SavedCache> cache = json::decode<SavedCache>(engine::Prefs::getString(Texts::blackMarketOffersKey), why);
  if (!cache) return std::nullopt;
  // An absent list is tested first, because the size may only be read from an optional that holds
  // a value.
  if (!cache->listPackage || cache->listPackage->size() != BlackMarketData::offerCount) {
    why = "not " + std::to_string(BlackMarketData::offerCount) + " offers";
    return std::nullopt;
  }
  std::vector<BlackMarketPackageItem> offers;
  for (const SavedOffer& saved : *cache->listPackage) {
    std::optional<BlackMarketPackageItem> offer = offerOf(saved, why);
    // One bad offer rejects the whole list. Dropping just that offer would shift the later ones to
    // other slots, and the bought indices would then point at the wrong offers.
    if (!offer) return std::nullopt;
    offers.push_back(*offer);
  }
  return offers;
}

// The writers below leave the commit to their caller, so that one operation is one commit.
void writeOffers(const std::vector<BlackMarketPackageItem>& offers) {
  // The optional is given an empty vector at once, because the loop below reaches through it to
  // push_back.
  SavedCache cache{std::vector<SavedOffer>{}};
  for (const BlackMarketPackageItem& o : offers) cache.listPackage->push_back({o.rewardType, o.amount, o.itemId, o.priceCurrency, o.price});
  engine::Prefs::setString(Texts::blackMarketOffersKey, json::encode(cache));
}
void writePurchased(const std::vector<int>& indices) { PrefsArrayStore::SetIntArray(Texts::blackMarketBoughtKey, indices); }
void writeRefreshCount(int count) { engine::Prefs::setInt(Texts::blackMarketRerollsKey, count); }
// Without the second write a slot bought in the old list, say index 2, would show the new offer at
// index 2 as already bought.
void writeNewList(const std::vector<BlackMarketPackageItem>& offers) {
  writeOffers(offers);
  writePurchased({});
}

const WeightedRandomizer<QualityGrade>& gradeTable() {
  // Built by the lambda on the first call and shared by later rolls. The weights are relative and
  // add up to 10, so 3.2 means 32 draws in 100.
  static const WeightedRandomizer<QualityGrade> table = [] {
    WeightedRandomizer<QualityGrade> t;
    t.Add(QualityGrade::Rare, 6.f);
    t.Add(QualityGrade::Epic, 3.2f);
    t.Add(QualityGrade::Legendary, 0.8f);
    return t;
  }();
  return table;
}

// A whole number in [low, high), times step.
int rollPrice(int low, int high, int step) { return engine::Random::range(low, high) * step; }

}  // namespace

// ---- offers ----

BlackMarketPackageItem BlackMarketPackageItem::fromPackageItem(const PackageItem& item) {
  BlackMarketPackageItem offer;
  offer.rewardType = static_cast<std::int32_t>(item.rewardType);
  // A random amount is drawn once, here, and then saved with the offer, so it stays the same
  // however often the list is read.
  offer.amount = item.randomAmount ? item.rangedAmount.random() : item.amount;
  offer.itemId = item.itemId;
  return offer;
}

PackageItem BlackMarketPackageItem::toPackageItem() const { return {static_cast<RewardType>(rewardType), amount, itemId}; }

BlackMarketPackageCache BlackMarketPackageCache::fromListPackageItem(const std::vector<PackageItem>& list) {
  BlackMarketPackageCache cache;
  for (const PackageItem& item : list) cache.listPackage.push_back(BlackMarketPackageItem::fromPackageItem(item));
  return cache;
}

// ---- the market ----

engine::DateTime BlackMarketData::getLastShowUpTime() {
  engine::DateTime saved;
  if (DateTimeTracker::getSavedDateTime(Texts::blackMarketShowUpKey, saved)) return saved;
  // Taken once, so that the time returned is the very time saved.
  const engine::DateTime now = engine::WallClock::now();
  setLastShowUpTime(now);
  return now;
}

void BlackMarketData::setLastShowUpTime(engine::DateTime date) {
  DateTimeTracker::writeDateTime(Texts::blackMarketShowUpKey, date);
  // The rolled list, the bought slots and the reroll count join the time before the single save
  // below, so an appearance is stored as one change.
  writeNewList(rollListPackage());
  writeRefreshCount(rerollsPerShowUp);
  engine::Prefs::save();
}

// The appearance time and the reroll count stay as they are; using up a reroll takes a separate
// call to decreaseRefreshCountLeft.
void BlackMarketData::refreshListPackage() {
  writeNewList(rollListPackage());
  engine::Prefs::save();
}

std::vector<BlackMarketPackageItem> BlackMarketData::getListPackageFromCache() {
  std::string why;
  if (std::optional<std::vector<BlackMarketPackageItem>> offers = readOffers(why)) return *offers;
  engine::log::warning(std::string(Texts::blackMarketOffersUnreadable) + why);
  // Saved straight away, or the next read would fail again and roll different offers. The
  // appearance time and the rerolls left are not touched.
  std::vector<BlackMarketPackageItem> offers = rollListPackage();
  writeNewList(offers);
  engine::Prefs::save();
  return offers;
}

std::vector<int> BlackMarketData::getListPurchasedIndex() { return PrefsArrayStore::GetIntArray(Texts::blackMarketBoughtKey); }

bool BlackMarketData::isIndexPurchased(int index) {
  const std::vector<int> indices = getListPurchasedIndex();
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

void BlackMarketData::setPurchasedIndex(int index) {
  std::vector<int> indices = getListPurchasedIndex();
  // A slot that is already listed needs neither a second entry nor a save.
  if (std::find(indices.begin(), indices.end(), index) != indices.end()) return;
  indices.push_back(index);
  writePurchased(indices);
  engine::Prefs::save();
}

void BlackMarketData::clearPurchasedIndices() {
  writePurchased({});
  engine::Prefs::save();
}

// Reads 0 until a count has been saved, so no rerolls are on offer before the first appearance.
int BlackMarketData::getRefreshCountLeft() { return PrefReads::getInt(Texts::blackMarketRerollsKey, 0); }

void BlackMarketData::decreaseRefreshCountLeft() { PrefReads::setInt(Texts::blackMarketRerollsKey, saturatingSum(getRefreshCountLeft(), -1)); }

void BlackMarketData::resetRefreshCountLeft() { PrefReads::setInt(Texts::blackMarketRerollsKey, rerollsPerShowUp); }

// ---- rolls ----

std::vector<BlackMarketPackageItem> BlackMarketData::rollListPackage() {
  std::vector<BlackMarketPackageItem> offers;
  offers.reserve(offerCount);
  for (int slot = 0; slot < offerCount; ++slot) {
    const float pick = engine::Random::value();
    // One grade serves the whole slot: it selects the item and then the price range, so a better
    // item costs more in the same currency. Slots are drawn independently, so a grade can repeat
    // within a list.
    const QualityGrade grade = gradeTable().getRandomObject();
    BlackMarketPackageItem offer = BlackMarketPackageItem::fromPackageItem(
        pick < 0.5f ? RewardService::getPackageItemHero(grade) : RewardService::getPackageItemRelic(grade));
    if (engine::Random::value() < 0.5f) {
      offer.priceCurrency = static_cast<std::int32_t>(CurrencyType::Diamond);
      offer.price = rollDiamondPrice(grade);
    } else {
      offer.priceCurrency = static_cast<std::int32_t>(CurrencyType::Gold);
      offer.price = rollGoldPrice(grade);
    }
    offers.push_back(offer);
  }
  return offers;
}

int BlackMarketData::rollDiamondPrice(QualityGrade grade) {
  switch (grade) {
    // The upper bound is left out before the step is applied: Epic runs from 400 to 790 in tens,
    // Legendary from 1400 to 2090, and the default from 100 to 190.
    case QualityGrade::Epic: return rollPrice(40, 80, 10);
    case QualityGrade::Legendary: return rollPrice(140, 210, 10);
    default: return rollPrice(10, 20, 10);
  }
}

int BlackMarketData::rollGoldPrice(QualityGrade grade) {
  switch (grade) {
    // The step is 100 here, so Epic runs from 16000 to 24900, Legendary from 40000 to 79900, and
    // the default from 8000 to 11900.
    case QualityGrade::Epic: return rollPrice(160, 250, 100);
    case QualityGrade::Legendary: return rollPrice(400, 800, 100);
    default: return rollPrice(80, 120, 100);
  }
}

}  // namespace game

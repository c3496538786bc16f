/*
 * Runs one daily shop slot whose state lives in a saved integer and whose goods live in a private
 * copy of the package. The panel calls setData, which loads the copy, renews the record if asked,
 * decodes it into the fields and redraws. A press goes through the base purchase path, which comes
 * back here for the reward list and then for onRewarded, where the count drops and a new record is
 * saved. The pick has to be written into the copy before cells are built or rewards are listed.
 */
#include "meta/shop/ItemPackageDailyShop.h"

#include <algorithm>
#include <string>

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "data/HeroProgressData.h"
#include "data/NumberFormatter.h"
#include "data/RewardService.h"
#include "data/config/DailyShopAsset.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/io/Prefs.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyResourceHolder.h"
#include "meta/Texts.h"
#include "meta/shop/PanelDailyShop.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"

namespace game {

namespace {

bool picksProfession(PackageType t) {
  return t == PackageType::EquipmentEnhancementStone20 || t == PackageType::EquipmentEnhancementStone50;
}
bool picksHero(PackageType t) { return t == PackageType::HeroFragment1 || t == PackageType::HeroFragment2; }

// Null when there is no registry or no hero has this id, so callers must check the result.
const HeroAsset* findHero(int id) {
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!registry) return nullptr;
  for (const AssetRef<HeroAsset>& hero : registry->listHero)
    if (hero && hero->id() == id) return hero.get();
  return nullptr;
}

// Leaves the present sprite alone when the frame, the holder or a sprite for the grade is missing.
void setFrame(engine::Image* frame, QualityGrade grade) {
  LobbyResourceHolder* holder = LobbyResourceHolder::existing();
  if (!frame || !holder) return;
  const auto it = holder->mapGradeFrameItemPack.find(grade);
  if (it != holder->mapGradeFrameItemPack.end() && it->second) frame->setSprite(it->second);
}

}  // namespace

// ---- the record ----

std::optional<ItemPackageDailyShop::Record> ItemPackageDailyShop::decodeRecord(int value) {
  // A negative value has no digits of a record, even one that truncates to pick 0 (-1 to -99).
  if (value < 0) return std::nullopt;
  // For example 1231 gives pick 12, remaining 3 and a true flag: 1231 / 100 is 12, 31 / 10 is 3,
  // and the last digit 1 is above 0.
  const Record record{value / 100, (value % 100) / 10, (value % 10) > 0};
  if (record.pick < 0 || record.remaining < 0 || record.remaining > 9) return std::nullopt;
  return record;
}

// remainingCount must stay within 0 to 9, because it has a single digit. Pick 12 with 10 remaining
// and the flag set would give 1301, which reads back as pick 13 with none remaining.
int ItemPackageDailyShop::encodeRecord(int pick, int remainingCount, bool flag) {
  return pick * 100 + remainingCount * 10 + (flag ? 1 : 0);
}

std::string ItemPackageDailyShop::recordKey(int index, PackageType type) {
  return CommonUtils::FormatString(Texts::dailyShopRecordKeyFormat, index, engine::enumName(type));
}

// ---- set-up by the panel ----

void ItemPackageDailyShop::setData(PanelDailyShop& panelDailyShop, int index, bool isReloadData) {
  // The order matters here. The panel and index are stored first, since the draws ask the panel
  // and the key uses the index. The package is loaded next, since a renewal needs its stepLimit.
  // The record is written before restoreSlot reads it back, and the icons come last because they
  // show the restored pick.
  panel = engine::Ref<PanelDailyShop>(panelDailyShop);
  slotIndex = index;
  loadPackage();
  if (isReloadData && dailyShopAsset) savePrefKeyInt(dailyShopAsset->stepLimit, true);
  restoreSlot();
  rebuildIcons();
  updateUi();
}

// Replaces the base version without calling it, so isLoaded plays no part and each call makes a
// fresh copy. That drops a pick written earlier, and restoreSlot has to put it back. When no daily
// asset matches, packageAsset stays null and the base onClick refuses the press.
void ItemPackageDailyShop::loadPackage() {
  dailyShopAsset = nullptr;
  packageAsset = nullptr;
  slotPackage_.reset();
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    dailyShopAsset = findFirst(registry->listDailyShopAsset, [this](const DailyShopAsset& d) {
      return d.productPackageAsset && d.productPackageAsset->packageType == packageType;
    });
  if (!dailyShopAsset) {
    engine::log::warning(std::string(Texts::dailyShopNoAsset) + engine::enumName(packageType));
    return;
  }
  const ProductPackageAsset& source = *dailyShopAsset->productPackageAsset;
  slotPackage_ = std::make_shared<ProductPackageAsset>();
  slotPackage_->packageType = source.packageType;
  slotPackage_->packagePricing = source.packagePricing;
  slotPackage_->listPackage = source.listPackage;
  // Both pointers share one object, so a pick written through slotPackage_ is seen by the base
  // code that reads packageAsset.
  packageAsset = slotPackage_;
  pricing = overridePricing ? newPricing : source.packagePricing.value_or(PackagePricing{});
}

int ItemPackageDailyShop::drawProfession() const {
  PanelDailyShop* owner = panel.get();
  if (!owner) return 0;
  const std::vector<int>& taken = owner->getListAffectedKeyExclusive(packageType);
  const HeroProfession pick = owner->getRandomProfessionWithFilter([&taken](HeroProfession p) {
    // Only values above 0 qualify, since 0 stands for no pick in the record, and values the panel
    // lists as taken for this package type are passed over.
    const int value = static_cast<int>(p);
    return value > 0 && std::find(taken.begin(), taken.end(), value) == taken.end();
  });
  return static_cast<int>(pick);
}

int ItemPackageDailyShop::drawHero() const {
  PanelDailyShop* owner = panel.get();
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!owner || !registry) return 0;
  const std::vector<int>& taken = owner->getListAffectedKeyExclusive(packageType);
  std::vector<int> candidates;
  for (const AssetRef<HeroAsset>& hero : registry->listHero)
    if (hero && std::find(taken.begin(), taken.end(), hero->id()) == taken.end()) candidates.push_back(hero->id());
  // When all heroes are taken the slot keeps 0 as its pick instead of repeating one.
  if (candidates.empty()) {
    engine::log::warning(std::string(Texts::dailyShopNoHeroLeft) + std::to_string(slotIndex));
    return 0;
  }
  return candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
}

// Besides saving, each call replaces the pick, so it must not be used merely to store a new count.
// Package types without a pick save 0 there.
void ItemPackageDailyShop::savePrefKeyInt(int remainingCount, bool flag) {
  // The slot's own pick is cleared first, so it may draw its previous pick again.
  entityAffectedKey_ = 0;
  if (picksProfession(packageType))
    entityAffectedKey_ = drawProfession();
  else if (picksHero(packageType))
    entityAffectedKey_ = drawHero();
  const int value = encodeRecord(entityAffectedKey_, remainingCount, flag);
  engine::Prefs::setInt(recordKey(slotIndex, packageType), value);
  engine::Prefs::save();
  engine::trace::emit(Texts::traceDailyShopRecord, {{"slot", slotIndex}, {"value", value}});
}

int ItemPackageDailyShop::loadPrefKeyInt() const {
  return engine::Prefs::getInt(recordKey(slotIndex, packageType), dailyShopAsset ? dailyShopAsset->stepLimit : 0);
}

void ItemPackageDailyShop::restoreSlot() {
  const int value = loadPrefKeyInt();
  if (const std::optional<Record> record = decodeRecord(value)) {
    entityAffectedKey_ = record->pick;
    remaining = record->remaining;
    savedFlag = record->flag;
  } else {
    // Left as saved: the next renewal writes a good one.
    engine::log::warning(std::string(Texts::dailyShopBadRecord) + recordKey(slotIndex, packageType));
    entityAffectedKey_ = 0;
    remaining = 0;
    savedFlag = false;
  }
  // Done in both branches, so the package never keeps a pick that differs from the one just
  // restored.
  writePickIntoPackage();
}

void ItemPackageDailyShop::writePickIntoPackage() {
  if (slotPackage_ && !slotPackage_->listPackage.empty()) slotPackage_->listPackage.front().itemId = entityAffectedKey_;
}

// ---- looks ----

void ItemPackageDailyShop::clearIcons() {
  // Cells can be empty references, because buildContent leaves holes to keep the indices aligned.
  for (const engine::Ref<ItemResource>& cell : listItemResource)
    if (cell) engine::destroy(cell->object());
  listItemResource.clear();
}

// buildContent appends to listItemResource, so without clearing first the old cells would stay on
// screen and the new ones would sit at wrong indices.
void ItemPackageDailyShop::rebuildIcons() {
  clearIcons();
  buildContent();
}

void ItemPackageDailyShop::refreshPriceText() {
  ItemNode3* price = nodePrice.get();
  switch (pricing.priceCurrency) {
    case CurrencyType::Ad:
      if (price) price->setState(TriState::State2);
      break;
    case CurrencyType::Free:
      if (price) price->setState(TriState::State1);
      break;
    default:
      // The currency icon and the number are written only in this look; the free and ad looks
      // leave them as they were.
      if (price) price->setState(TriState::State3);
      if (ItemNode* currency = nodeCurrency.get()) currency->setPositive(pricing.priceCurrency == CurrencyType::Diamond);
      if (engine::Text* text = textPrice.get())
        text->setText(NumberFormatter::formatNumber(pricing.price, Texts::shopAffix, Texts::shopAffix));
      break;
  }
}

void ItemPackageDailyShop::setNameTexts(const std::string& name) {
  for (const engine::Ref<engine::Text>& text : listTextName)
    if (text) text->setText(name);
}

void ItemPackageDailyShop::refreshName() {
  if (!packageAsset || packageAsset->listPackage.empty()) return;
  const std::string r = RewardService::getStringPackageRewardType(packageAsset->listPackage.front().rewardType);
  std::string name = r;
  if (picksProfession(packageType)) {
    setFrame(frameItemPack.get(), QualityGrade::Rare);
    name = CommonUtils::FormatString(Texts::dailyShopNameFormat,
                                     HeroProgressData::getStringProfession(static_cast<HeroProfession>(entityAffectedKey_)), r);
  } else if (picksHero(packageType)) {
    // A hero that is not found leaves the frame unchanged and puts an empty string in the hero's
    // place in the name.
    const HeroAsset* hero = findHero(entityAffectedKey_);
    if (hero) setFrame(frameItemPack.get(), hero->grade);
    name = CommonUtils::FormatString(Texts::dailyShopNameFormat, hero ? hero->displayName : std::string(), r);
  } else if (packageType == PackageType::EquipmentAdvancementStoneAdFree) {
    setFrame(frameItemPack.get(), QualityGrade::Rare);
  }
  setNameTexts(name);
}

void ItemPackageDailyShop::updateUi() {
  refreshPriceText();
  refreshName();
  if (ItemNode* sale = nodeSaleOff.get()) sale->setPositive(false);
  // Also covers a slot whose record could not be decoded, since restoreSlot sets its count to 0.
  if (engine::SceneObject* cover = frameSoldOut.get()) cover->setActive(remaining == 0);
}

// ---- buying ----

void ItemPackageDailyShop::onClick() {
  // A sale at 0 would take the remaining digit below 0 and break the record.
  if (remaining <= 0) {
    engine::log::info(std::string(Texts::dailyShopSoldOut) + recordKey(slotIndex, packageType));
    return;
  }
  // The reward list is built from the package, so the pick must be in it before payment starts.
  writePickIntoPackage();
  ItemPackageNonIap::onClick();
}

// The base builds from the package type, which knows nothing of this slot's pick, so the slot's
// own copy is used. With a stackCount of 2 a one-item package puts two entries in the list before
// validation.
std::vector<PackageItem> ItemPackageDailyShop::buildListReward() const {
  if (!packageAsset) return {};
  std::vector<PackageItem> list;
  for (int i = 0; i < stackCount; ++i)
    list.insert(list.end(), packageAsset->listPackage.begin(), packageAsset->listPackage.end());
  return RewardService::validateListPackageItem(list, 1.f);
}

void ItemPackageDailyShop::onRewarded() {
  EventBus::triggerEvent(OnProductPackageRewarded{});
  // Two ad answers of presses made while the slot still had one left would go below 0.
  remaining = std::max(0, remaining - 1);
  // Called after the grant has built its list, so the new pick drawn here belongs to the next
  // sale. With 3 remaining and the flag set, the record saved now ends in 21.
  savePrefKeyInt(remaining, true);
  updateUi();
}

}  // namespace game

#pragma once
// ItemPackageDailyShop: one slot of the daily shop. It sells its daily package (the daily shop
// content's definition of its package type) a few times a day and keeps its state in one saved
// int, pick x 100 + remaining x 10 + flag, under a key made of its slot index and package type.
//
// The enhancement-stone and hero-fragment slots carry a pick (a profession or a hero id), drawn
// afresh at each renewal and after each grant; the pick is what the slot's package grants. The
// slot does nothing on its own start: its panel drives it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/AssetRef.h"
#include "engine/core/Ref.h"
#include "meta/shop/ItemPackage.h"
#include "ui/INotificationHolder.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DailyShopAsset;
class ItemNode;
class ItemNode3;
class PanelDailyShop;

class ItemPackageDailyShop : public ItemPackageNonIap, public INotificationHolder {
 public:
  /// A record's three digits groups.
  struct Record {
    int pick = 0;
    int remaining = 0;
    bool flag = false;
    bool operator==(const Record&) const = default;
  };
  /// The digits of a saved value; none for a negative value (no pick of 0 or more with a
  /// remaining count of 0 to 9 reads out of it).
  static std::optional<Record> decodeRecord(int value);
  static int encodeRecord(int pick, int remaining, bool flag);
  /// The saved key of the slot at index selling that package type.
  static std::string recordKey(int slotIndex, PackageType packageType);

  engine::Ref<engine::Image> frameItemPack;
  std::vector<engine::Ref<engine::Text>> listTextName;
  engine::Ref<ItemNode> nodeSaleOff;
  /// State1 free, State2 rewarded ad, State3 a currency price.
  engine::Ref<ItemNode3> nodePrice;
  /// Positive: the diamond icon; negative: the other currency's icon.
  engine::Ref<ItemNode> nodeCurrency;
  engine::Ref<engine::SceneObject> frameSoldOut;

  AssetRef<DailyShopAsset> dailyShopAsset;
  engine::Ref<PanelDailyShop> panel;
  int slotIndex = 0;
  int remaining = 0;
  /// The record's flag digit: read, not used.
  bool savedFlag = false;

  /// The pick: a profession value or a hero id; 0 for none.
  int entityAffectedKey() const { return entityAffectedKey_; }

  /// Called by the panel for each slot; isReloadData renews the slot (a new pick, a full day).
  void setData(PanelDailyShop& panelDailyShop, int index, bool isReloadData);
  /// Draws a new pick and writes the record with it (saved at once).
  void savePrefKeyInt(int remainingCount, bool flag);
  /// The saved record; the slot's stepLimit, as the whole value, when there is none.
  int loadPrefKeyInt() const;
  /// Decodes the record into the pick, the remaining count and the flag; an undecodable one
  /// reads as sold out (logged, left as saved). Writes the pick into the package.
  void restoreSlot();
  void rebuildIcons();
  void clearIcons();
  void refreshName();
  void setNameTexts(const std::string& name);

  void loadPackage() override;
  void refreshPriceText() override;
  void updateUi() override;
  /// Sells nothing once sold out (logged); otherwise writes the pick into the package and pays.
  void onClick() override;
  void onRewarded() override;

  void refreshNotification() override {}
  bool hasNotification() const override { return true; }
  bool isNotificationEnabled() const override { return true; }

 protected:
  void start() override {}
  std::vector<PackageItem> buildListReward() const override;

 private:
  void writePickIntoPackage();
  int drawProfession() const;
  int drawHero() const;

  int entityAffectedKey_ = 0;
  /// The slot's own copy of its daily package (content assets are read-only): the pick written
  /// into its first item is the one the cells show and the grant carries.
  std::shared_ptr<ProductPackageAsset> slotPackage_;
};

}  // namespace game

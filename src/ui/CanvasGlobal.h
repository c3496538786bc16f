#pragma once
// CanvasGlobal: the one place where every popup, dialog and toast is opened. A scene singleton kept
// across scene loads; the popups it makes are its children, so they survive scene loads too. It
// finds a cached copy of a popup or makes one from the popup's template, places it, activates it
// and starts its open sequence, and decides when the current scene's touch blocker is shown.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "data/config/ClaimRewardType.h"
#include "data/config/PackageItem.h"
#include "data/config/PackageType.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/text/TypeName.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace game {

class BuildingAsset;
struct BuildingSpawn;
class DialogListener;
class Enemy;
class HeroAsset;
class ItemWeapon;
class PackageItem;
struct PackagePricing;
enum class DungeonType : std::int32_t;
class PopupHeroInfo;
class PopupInfoArtifact;
class PopupInfoRelic;
class PopupNewCard;
class QuizAsset;
class RelicAsset;
class Toast;

class CanvasGlobal : public SingletonBehaviour<CanvasGlobal> {
 public:
  /// Fade cover of the scene transitions; hidden when the canvas is set up.
  engine::Ref<engine::CanvasGroup> groupSceneTransition;
  /// Fade cover of the transition into battle.
  engine::Ref<engine::CanvasGroup> loadingSceneBattle;
  /// The camera that renders the global canvas; none while the canvas draws as an overlay.
  engine::Ref<engine::Camera> canvasCamera;
  /// Where popups go when the caller names no parent.
  engine::Ref<engine::Transform> canvasTransform;
  /// The game's single toast.
  engine::Ref<Toast> toast;

  /// Opens popup class T (under customId when given) under canvasTransform. Empty when its
  /// template is missing (logged).
  template <class T>
  engine::Ref<T> showPopup(std::string_view customId = {}) {
    return openPopupInternal<T>(customId, nullptr);
  }
  /// True when the cache holds a live object for the key and it is active in the hierarchy.
  template <class T>
  bool isAlreadyShown(std::string_view customId = {}) const {
    engine::SceneObject* cached = cachedObject(cacheKey<T>(customId));
    return cached && cached->activeInHierarchy();
  }
  /// Forgets the cache entry of that key (nothing for an empty or unknown id).
  void clearPopupCache(std::string_view id);
  /// The cache: key to the popup object made for it (entries of destroyed popups read empty).
  const std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>>& GOCache() const { return GOCache_; }

  /// Shows the current scene's touch blocker (when the scene has a CanvasLocal).
  static void turnOnLocalRaycastBlocker();
  /// Turns the blocker off unless a cached popup other than closingPopup is still up.
  static void checkToTurnOffLocalRaycastBlocker(engine::SceneObject& closingPopup);

  void showToast(std::string_view message, float lifeTime);
  /// A one-button dialog; chain the outcome setters on the listener. A dialog whose template is
  /// missing gives a listener that never fires (logged).
  std::shared_ptr<DialogListener> showDialogOneButton(std::string_view title, std::string_view content,
                                                      std::string_view button);
  std::shared_ptr<DialogListener> showDialogTwoButton(std::string_view title, std::string_view content,
                                                      std::string_view buttonLeft, std::string_view buttonRight);

  // Plain popups under their custom ids.
  void showTutorialSummonHero();
  void showPopupGetDungeonTicket();
  engine::Ref<Popup> showPopupLoadingBlocker();
  /// The level-up card popup of the battle, under its custom id; the in-battle queue completes its
  /// step when the popup closes.
  engine::Ref<Popup> showPopupLevelUpUpgradeSkill();
  /// The battle's result popup, under its custom id.
  engine::Ref<Popup> showPopupResult();
  /// The resurrection popups and the crafted-relic reward popup, under their custom ids; the asset
  /// goes to the popup when it is a PopupAssetReceiver of that asset's class.
  engine::Ref<Popup> showPopupResurrectionHero(std::shared_ptr<const HeroAsset> heroAsset);
  engine::Ref<Popup> showPopupResurrectionHome(std::shared_ptr<const BuildingAsset> buildingAsset);
  engine::Ref<Popup> showPopupCraftRelicReward(std::shared_ptr<const RelicAsset> relicAsset);
  /// The battle's settings popup, its round warning and the mercenary revive shell, under their
  /// custom ids.
  engine::Ref<Popup> showPopupSettingInGame();
  engine::Ref<Popup> showPopupRoundWarning();
  engine::Ref<Popup> showPopupMecenaryRevival();
  /// The battle's treasure popup with the package it opens (a PopupAssetReceiver of PackageItem
  /// gets a copy), and the weapon pick-up popup with the item it claims (a PopupItemReceiver of
  /// ItemWeapon gets it), under their custom ids.
  engine::Ref<Popup> showPopupTreasure(const PackageItem& packageItem);
  engine::Ref<Popup> showPopupCollectWeaponInGame(engine::Ref<ItemWeapon> item);
  /// The relic info popup and the artifact info popup, filled with the relic.
  engine::Ref<PopupInfoRelic> showPopupInfoRelic(const RelicAsset* relicAsset);
  engine::Ref<PopupInfoArtifact> showPopupInfoArtifact(const RelicAsset* relicAsset);
  /// The hero info popup, filled with the hero.
  engine::Ref<PopupHeroInfo> showPopupHeroInfo(const HeroAsset* heroAsset);

  // The build page's popups.
  /// The single draw: the popup draws when it starts.
  engine::Ref<Popup> showPopupExchangeBuilding();
  /// The ten-draw of countBuilding buildings.
  engine::Ref<Popup> showPopupListBuilding(int countBuilding);
  /// The exchange list over the drawn list (the same list object, which it empties).
  engine::Ref<Popup> showPopupExchangeListBuilding(std::shared_ptr<std::vector<BuildingSpawn>> listBuildingExchangeSpawn);
  /// The equipped building of an owned type, placed by the tapped card's local position.
  engine::Ref<Popup> showPopupInforBulding(const BuildingAsset& buildingAsset, engine::Vector2 refPosition);
  engine::Ref<Popup> showPopupDropRateBuilding();
  /// The enhancement guide: its entries go to the hero, build and relic pages.
  engine::Ref<Popup> showPopupGuideEnhancement();
  /// The relic list's attributes popup.
  engine::Ref<Popup> showPopupAttributes();
  /// The daily hammer treasure popup.
  engine::Ref<Popup> showPopupDailyTreasureHamer();

  // The lobby's daily rewards.
  /// The seven-day login calendar.
  engine::Ref<Popup> showPopupDailyReward();

  // The rating request.
  /// A new rating popup each time (the popup destroys itself when it has closed).
  engine::Ref<Popup> showPopupRating();

  /// The cave quiz screen: made from the template at resourceName under parent (the canvas when
  /// none), then given the quiz (a PopupAssetReceiver of QuizAsset on the screen's root gets it,
  /// and starts). Empty when the template is missing (logged).
  engine::Ref<engine::SceneObject> loadCaveQuiz(std::string_view resourceName, std::shared_ptr<const QuizAsset> quizAsset,
                                                engine::Transform* parent);
  /// The battle's pause popup (opening it pauses nothing) and its short message popup.
  engine::Ref<Popup> showPopupGamePaused();
  engine::Ref<Popup> showPopupIngameToast(std::string_view message);

  // The battle's spare popups: nothing in the game opens them yet.
  engine::Ref<Popup> showPopupBossAppear(const std::string& title);
  engine::Ref<Popup> showPopupBossInfoIngame(engine::Ref<Enemy> boss);
  engine::Ref<Popup> showPopupGameSpeedBoost(std::function<void()> callback);
  engine::Ref<Popup> showPopupGetIngameBlock(std::function<void()> callback);
  engine::Ref<Popup> showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline);
  engine::Ref<Popup> showPopupLoadRound(std::function<void()> callback);
  engine::Ref<Popup> showPopupBonusReward();
  /// The stamina popups, the black market and the lobby's settings, with no data.
  engine::Ref<Popup> showPopupBuyStamina();
  engine::Ref<Popup> showPopupBuyEnergy();
  engine::Ref<Popup> showPopupBlackMarket();
  engine::Ref<Popup> showPopupSetting();
  // ---- small economy popups and the dungeon raid (meta/EconomyPopups.cpp, meta/PopupRaidDungeon.cpp) ----
  /// Where diamonds come from.
  engine::Ref<Popup> showPopupGetDiamond();
  /// One item for a price (a game currency or an ad).
  engine::Ref<Popup> showPopupPurchaseItem(const PackageItem& item, const PackagePricing& pricing);
  /// The formation replacement popup over the hero to put in.
  engine::Ref<Popup> showPopupReplacingFormationHero(std::shared_ptr<const HeroAsset> hero);
  /// The play-mode popup.
  engine::Ref<Popup> showPopupSelectStage();
  /// The raid popup of a dungeon.
  engine::Ref<Popup> showPopupRaidDungeon(DungeonType type);
  /// The new hero card, face down; the caller gives it its hero with setData (meta/PopupNewCard.cpp).
  engine::Ref<PopupNewCard> showPopupNewCard();
  /// The reward-list popup over a list (the caller's own object), one item (wrapped in a new
  /// list) or an amount of a reward type (a new item of id 0 in a new list), with the description
  /// when it is not empty; alsoSaveReward grants the whole list at once, before any row shows.
  engine::Ref<Popup> showPopupListPackageReward(std::shared_ptr<std::vector<PackageItem>> listReward,
                                                std::string_view description = {}, bool alsoSaveReward = true);
  engine::Ref<Popup> showPopupListPackageReward(const PackageItem& reward, std::string_view description = {},
                                                bool alsoSaveReward = true);
  engine::Ref<Popup> showPopupListPackageReward(RewardType rewardType, int amount, std::string_view description = {},
                                                bool alsoSaveReward = true);
  /// The chest-opening popup for count chests of a package type; it draws, grants and shows them.
  engine::Ref<Popup> showPopupOpenChest(PackageType packageType, int count = 1);
  /// The claim popup over an amount its opener has granted already.
  engine::Ref<Popup> showPopupClaimReward(ClaimRewardType reward, int amount);
  /// The blocking popup with one line of text.
  engine::Ref<Popup> showPopupLoading(std::string_view loadingText);

  /// The transform of the singleton's canvasTransform (nullptr without a canvas).
  static engine::Transform* instanceTransform();

  /// Cache key: the custom id, else the class's full name.
  template <class T>
  static std::string cacheKey(std::string_view customId) {
    return customId.empty() ? std::string(engine::qualifiedTypeName<T>()) : std::string(customId);
  }

 protected:
  void initOnce() override;

 private:
  template <class T>
  engine::Ref<T> openPopupInternal(std::string_view customId, engine::Transform* root);
  engine::SceneObject* cachedObject(const std::string& key) const;
  /// Places, activates and opens a popup taken from the cache or just made.
  void present(Popup& popup, std::string_view customId, engine::Transform& root);
  void buildLayout();
  template <class A>
  engine::Ref<Popup> showPopupWithAsset(std::string_view customId, std::shared_ptr<const A> asset);

  std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> GOCache_;
};

template <class T>
engine::Ref<T> CanvasGlobal::openPopupInternal(std::string_view customId, engine::Transform* root) {
  static_assert(std::is_base_of_v<Popup, T>, "CanvasGlobal opens popup classes only");
  if (!root) root = canvasTransform.get();
  if (!root) root = &transform();
  const std::string key = cacheKey<T>(customId);
  T* popup = nullptr;
  if (engine::SceneObject* cached = cachedObject(key)) popup = cached->getComponent<T>();
  if (!popup) {
    const std::string path = PopupTemplate::pathFor<T>(customId);
    engine::TemplateOf<T> tpl = engine::Resources::loadTemplate<T>(path);
    engine::Ref<T> copy = tpl ? engine::instantiate(tpl, root) : engine::Ref<T>();
    if (!copy) {
      engine::log::error("CanvasGlobal: cannot open popup '" + key + "' from '" + path + "'");
      return {};
    }
    popup = copy.get();
    if (!popup->preventCaching) GOCache_[key] = engine::Ref<engine::SceneObject>(popup->object());
  }
  engine::Ref<T> result(*popup);
  present(*popup, customId, *root);
  return result;
}

}  // namespace game

// The meta features' popup templates and the gallery of meta screens.
#include "meta/Register.h"

#include <memory>
#include <string>
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Scene.h"
#include "meta/MetaGallery.h"
#include "data/config/RewardInGameAsset.h"
#include "meta/PopupClaim.h"
#include "meta/PopupClaimReward.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupOnlineReward.h"
#include "meta/PopupOpenChest.h"
#include "meta/PopupPatrolReward.h"
#include "meta/PopupRating.h"
#include "meta/PopupRewardPack.h"
#include "meta/QuestScreens.h"
#include "meta/StaminaMarketTemplates.h"
#include "meta/PopupSelectHero.h"
#include "ui/PopupTemplate.h"
#include "meta/Texts.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"
#include "meta/shop/PageShop.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {

CanvasGlobal* canvas() { return CanvasGlobal::instance(); }

RewardInGameAsset galleryClaimAsset() {
  RewardInGameAsset asset;
  asset.rewardTypeInGame = SpinRewardType::Diamond;
  asset.randomAmount = true;
  asset.rangedAmount = MinMaxInt(20, 40);
  return asset;
}

std::shared_ptr<std::vector<PackageItem>> list(std::vector<PackageItem> items) {
  return std::make_shared<std::vector<PackageItem>>(std::move(items));
}

// The reward list, plain, with a chest and empty.
void addRewardScreens() {
  MetaGallery::addScreen("RewardList", [] {
    canvas()->showPopupListPackageReward(
        list({PackageItem(RewardType::Diamond, 50), PackageItem(RewardType::Gold, 500), PackageItem(RewardType::Hammer, 2)}),
        Texts::galleryRewardListDescription, true);
  });
  MetaGallery::addScreen("RewardListChest", [] {
    canvas()->showPopupListPackageReward(list({PackageItem(RewardType::NormalChest, 1), PackageItem(RewardType::Diamond, 50)}),
        Texts::galleryRewardListDescription, true);
  });
  MetaGallery::addScreen("RewardListEmpty", [] {
    canvas()->showPopupListPackageReward(list({}), Texts::galleryRewardListDescription, true);
  });
}

// Each chest type, and the claim popups (PopupClaim and PopupCurrency over a placeholder asset:
// nothing in the game opens them).
void addChestAndClaimScreens() {
  MetaGallery::addScreen("ChestNormal", [] { canvas()->showPopupOpenChest(PackageType::NormalChest, 1); });
  MetaGallery::addScreen("ChestSpecial", [] { canvas()->showPopupOpenChest(PackageType::SpecialChest, 1); });
  MetaGallery::addScreen("ChestArtifact", [] { canvas()->showPopupOpenChest(PackageType::Artifact, 1); });
  MetaGallery::addScreen("ClaimDiamond", [] { canvas()->showPopupClaimReward(ClaimRewardType::Diamond, 50); });
  MetaGallery::addScreen("ClaimEnergy", [] { canvas()->showPopupClaimReward(ClaimRewardType::Energy, 10); });
  MetaGallery::addScreen("ClaimFreeAdTicket", [] { canvas()->showPopupClaimReward(ClaimRewardType::FreeAdTicket, 1); });
  MetaGallery::addScreen("ClaimInGame", [] {
    if (engine::Ref<PopupClaim> popup = canvas()->showPopup<PopupClaim>()) popup->setData(galleryClaimAsset());
  });
  MetaGallery::addScreen("ClaimCurrency", [] {
    if (engine::Ref<PopupCurrency> popup = canvas()->showPopup<PopupCurrency>()) popup->setData(galleryClaimAsset());
  });
}

// The daily rewards of the lobby: the login calendar, online time, the patrol reward and its spare
// screen, the daily hammers and the daily reward pack.
void addDailyScreens() {
  MetaGallery::addScreen("DailyLogin", [] { canvas()->showPopupDailyReward(); });
  MetaGallery::addScreen("OnlineReward", [] { canvas()->showPopup<PopupOnlineReward>(); });
  MetaGallery::addScreen("OfflineReward", [] { canvas()->showPopup<PopupOfflineReward>(); });
  MetaGallery::addScreen("PatrolReward", [] { canvas()->showPopup<PopupPatrolReward>(); });
  MetaGallery::addScreen("DailyHammer", [] { canvas()->showPopupDailyTreasureHamer(); });
  MetaGallery::addScreen("RewardPack", [] { canvas()->showPopup<PopupRewardPack>(); });
}

// The daily quests, the achievements (seen only here), the stage rewards and the wheel.
void addQuestScreens() {
  MetaGallery::addScreen(std::string(Texts::galleryQuests), [] { showPopupQuest(); });
  MetaGallery::addScreen(std::string(Texts::galleryAchievements), [] { showPanelAchievement(); });
  MetaGallery::addScreen(std::string(Texts::galleryStageRewards), [] { showStageAchievements(); });
  MetaGallery::addScreen(std::string(Texts::galleryLuckySpin), [] { showPopupLuckySpin(); });
}

// The stamina popups (the energy popup is opened by nothing in the game), the black market and the
// lobby settings.
void addStaminaMarketScreens() {
  MetaGallery::addScreen("BuyStamina", [] { canvas()->showPopupBuyStamina(); });
  MetaGallery::addScreen("BuyEnergy", [] { canvas()->showPopupBuyEnergy(); });
  MetaGallery::addScreen("BlackMarket", [] { canvas()->showPopupBlackMarket(); });
  MetaGallery::addScreen("Settings", [] { canvas()->showPopupSetting(); });
}

// The lobby's hero choice.
void addLobbyControlScreens() {
  SelectHeroBuild::registerTemplates();
  MetaGallery::addScreen("SelectHero", [] { canvas()->showPopup<PopupSelectHero>(); });
}

// Every tutorial with a director, shown whatever its done flag, and the rating popup.
void addTutorialAndRatingScreens() {
  for (TutorialStep step : {TutorialStep::Gameplay, TutorialStep::PageBuild, TutorialStep::PageRelic, TutorialStep::PageHero,
                            TutorialStep::CraftBuilding, TutorialStep::ApplyCrafting})
    MetaGallery::addScreen(std::string(Texts::galleryTutorialPrefix) + engine::enumName(step),
                           [step] { TutorialStepTracker::show(step, 0); });
  MetaGallery::addScreen(std::string(Texts::galleryRating), [] { canvas()->showPopupRating(); });
}

// The shop page on its own canvas (the lobby keeps its page locked).
void addShopScreens() {
  MetaGallery::addScreen(std::string(Texts::galleryShop), [] { PageShop::openCanvas(); });
}

}  // namespace

void registerMeta() {
  PopupListPackageReward::registerTemplates();
  PopupTemplate::registerPopup<PopupOpenChest>({}, &PopupOpenChest::buildTemplate);
  PopupTemplate::registerPopup<PopupClaimReward>({}, &PopupClaimReward::buildTemplate);
  PopupTemplate::registerPopup<PopupClaim>({}, [](PopupClaim& popup) { PopupClaim::buildTemplate(popup); });
  PopupTemplate::registerPopup<PopupCurrency>({}, [](PopupCurrency& popup) { PopupClaim::buildTemplate(popup); });
  PopupOnlineReward::registerRowTemplate();
  PopupTemplate::registerPopup<PopupDailyReward>({}, &PopupDailyReward::buildTemplate);
  PopupTemplate::registerPopup<PopupOnlineReward>({}, &PopupOnlineReward::buildTemplate);
  PopupTemplate::registerPopup<PopupOfflineReward>({}, &PopupOfflineReward::buildTemplate);
  PopupTemplate::registerPopup<PopupPatrolReward>({}, &PopupPatrolReward::buildTemplate);
  PopupTemplate::registerPopup<PopupDailyTreasureHammer>({}, &PopupDailyTreasureHammer::buildTemplate);
  PopupTemplate::registerPopup<PopupRewardPack>({}, &PopupRewardPack::buildTemplate);
  registerMetaQuests();
  registerMetaStaminaMarket();
  registerMetaEconomy();
  PopupTemplate::registerPopup<PopupRating>({}, &PopupRating::buildTemplate);

  // The gallery's buttons, in this order; each meta screen adds its own here.
  addRewardScreens();
  addChestAndClaimScreens();
  addDailyScreens();
  addQuestScreens();
  addStaminaMarketScreens();
  addEconomyScreens();
  addLobbyControlScreens();
  addTutorialAndRatingScreens();
  addShopScreens();
  engine::SceneManager::registerScene(std::string(Texts::metaGallerySceneName), &MetaGallery::buildScene);
}

}  // namespace game

#include "battle/hud/PopupCollectWeaponInGame.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/WeaponStat.h"
#include "battle/hud/Texts.h"
#include "battle/units/Hero.h"
#include "battle/units/ItemWeapon.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "data/TimedRewardId.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/TrailRenderer.h"
#include "ui/AdHelper.h"
#include "ui/ItemNode.h"

namespace game {

namespace ui = engine::ui;

namespace {

constexpr engine::Color panelColor{0.16f, 0.18f, 0.24f, 1.f};
constexpr engine::Color buttonColor{0.95f, 0.78f, 0.25f, 1.f};

std::shared_ptr<const LevelUpUpgradeAsset> catalogueCard(int id) {
  if (const PersistenceAsset* registry = PersistenceAsset::instance())
    for (const auto& card : registry->listLevelUpUpgradeAsset)
      if (card && card->id() == id) return card;
  return nullptr;
}

}  // namespace

void PopupCollectWeaponInGame::setData(engine::Ref<ItemWeapon> item) {
  const int tier = HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradeMelee);
  const std::string path = ResourceLoader::joinPath(
      {Texts::weaponModelFolder, Texts::weaponModelOwner, Texts::weaponModelKind, Texts::weaponModelName, std::to_string(tier)});
  if (engine::Transform* parent = weaponContainer.get()) {
    if (const engine::Asset<engine::Template> model = engine::Resources::load<engine::Template>(path)) {
      engine::instantiate(model, parent);
      // Shown without its trail; gone at once so the next lookup finds no trail.
      while (auto* trail = parent->object().getComponentInChildren<engine::TrailRenderer>(engine::Search::IncludeInactive))
        engine::destroyImmediate(*trail);
    }
  }
  itemWeapon = std::move(item);
  if (!weaponInGameAsset) weaponInGameAsset = catalogueCard(Texts::weaponInGameCardId);
  if (ItemNode* node = nodeClaim.get())
    node->setPositive(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::WeaponFree).availableCount == 0);
}

void PopupCollectWeaponInGame::onClickClaim() {
  if (!beginAction()) return;
  TimedRewardScheduler::countToNextReward(TimedRewardId::WeaponFree, 1);
  performClaim(false);
}

void PopupCollectWeaponInGame::onClickClaimAds() {
  const engine::Ref<PopupCollectWeaponInGame> self(*this);
  AdHelper::showRewardedVideoValidated(
      Texts::adWeaponClaim,
      [self] {
        PopupCollectWeaponInGame* popup = self.get();
        if (popup && popup->beginAction()) popup->performClaim(true);
      },
      nullptr);
}

void PopupCollectWeaponInGame::performClaim(bool viaAd) {
  PlayerMain* main = PlayerMain::instance();
  if (!weaponInGameAsset) engine::log::warning(Texts::weaponNoCard);
  else if (main) main->addLevelUpUpgrade(weaponInGameAsset);
  if (Hero* hero = Hero::instance()) hero->rebuildWeaponStat(0, WeaponStatType::ProjectileCount, true);
  if (main) main->increaseMaxCountWeaponReward();
  if (BattleController* controller = BattleController::instance()) controller->setAllowInitWeapon(true);
  engine::trace::emit(Texts::traceWeaponClaim, {{"via", viaAd ? "ad" : "free"}});
  if (ItemWeapon* weapon = itemWeapon.get()) engine::destroy(weapon->object());
  Close();
}

void PopupCollectWeaponInGame::buildTemplate(PopupCollectWeaponInGame& popup) {
  engine::RectTransform& panel = ui::panel(popup.transform(), "Panel", panelColor, {900, 700});
  engine::Text& title = ui::text(panel, "Title", Texts::weaponTitle, 60, engine::TextAnchor::MiddleCenter, {820, 100});
  engine::rectOf(title.object())->setAnchoredPosition({0, 260});
  engine::RectTransform& model = ui::fill(panel, "WeaponContainer");
  popup.weaponContainer = engine::Ref<engine::Transform>(model);
  // The node's positive object is the ad claim, its negative one (the next sibling) the free claim.
  engine::Button& ad = ui::button(panel, std::string(Texts::weaponClaimAdName), Texts::weaponClaimAdLabel, {400, 130}, buttonColor);
  engine::rectOf(ad.object())->setAnchoredPosition({0, -240});
  ad.onClick().add(engine::Ref<PopupCollectWeaponInGame>(popup), &PopupCollectWeaponInGame::onClickClaimAds);
  engine::Button& free = ui::button(panel, std::string(Texts::weaponClaimName), Texts::weaponClaimLabel, {400, 130}, buttonColor);
  engine::rectOf(free.object())->setAnchoredPosition({0, -240});
  free.onClick().add(engine::Ref<PopupCollectWeaponInGame>(popup), &PopupCollectWeaponInGame::onClickClaim);
  ItemNode& node = ad.object().addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(ad.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(free.object());
  popup.nodeClaim = engine::Ref<ItemNode>(node);
}

}  // namespace game

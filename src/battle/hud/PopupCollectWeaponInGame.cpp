/*
 * Offers a picked-up weapon and pays out its claim. setData shows the blade, remembers the
 * pick-up, finds the card and chooses between the free and the ad button. Both buttons end in
 * performClaim, which has no guard of its own: the free path passes beginAction() in onClickClaim,
 * the ad path inside PopupLayout::onceAfterRewardedAd once the ad has paid. Any new caller has to
 * pass that check first, or one opening could grant twice.
 */
#include "battle/hud/PopupCollectWeaponInGame.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/WeaponStat.h"
#include "battle/hud/PopupLayout.h"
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
#include "ui/Widgets.h"
#include "ui/AdHelper.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"

namespace game {

namespace ui = engine::ui;

namespace {

// Scans the registry's list for the first non-null card with this id. Returns null when there is
// no registry or no match, which performClaim handles.
std::shared_ptr<const LevelUpUpgradeAsset> catalogueCard(int id) {
  if (const PersistenceAsset* registry = PersistenceAsset::instance())
    for (const auto& card : registry->listLevelUpUpgradeAsset)
      if (card && card->id() == id) return card;
  return nullptr;
}

}  // namespace

void PopupCollectWeaponInGame::setData(engine::Ref<ItemWeapon> item) {
  const int tier = HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradeMelee);
  // The tier becomes the last part of the path, so tier 3 loads the model entry named "3" under
  // the weapon's folder.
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
  // A card already set on the popup wins; the catalogue is searched only when there is none.
  if (!weaponInGameAsset) weaponInGameAsset = catalogueCard(Texts::weaponInGameCardId);
  // With no free claims left the node turns positive and shows the ad button; with one or more
  // left it turns negative and shows the free button.
  if (ItemNode* node = nodeClaim.get())
    node->setPositive(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::WeaponFree).availableCount == 0);
}

void PopupCollectWeaponInGame::onClickClaim() {
  if (!beginAction()) return;
  // Spent only after beginAction() has accepted the tap, so a double tap uses up one free claim,
  // not two.
  TimedRewardScheduler::countToNextReward(TimedRewardId::WeaponFree, 1);
  performClaim(false);
}

void PopupCollectWeaponInGame::onClickClaimAds() {
  PopupLayout::onceAfterRewardedAd<PopupCollectWeaponInGame>(
      *this, Texts::adWeaponClaim, [](PopupCollectWeaponInGame& p) { p.performClaim(true); });
}

// Grants the card before the projectile count is rebuilt. Each step checks its own target, so a
// missing card only logs a warning: the claim is still counted, the next weapon allowed, the
// pick-up destroyed and the popup closed. viaAd changes nothing but the traced value.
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
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::weaponTitle, {900, 700});
  engine::RectTransform& model = ui::fill(panel, "WeaponContainer");
  popup.weaponContainer = engine::Ref<engine::Transform>(model);
  // The node's positive object is the ad claim, its negative one (the next sibling) the free claim.
  engine::Button& ad = Widgets::button(panel, Texts::weaponClaimAdName, Texts::weaponClaimAdLabel, {0, -240}, {400, 130}, Palette::buttonAd);
  ad.onClick().add(engine::Ref<PopupCollectWeaponInGame>(popup), &PopupCollectWeaponInGame::onClickClaimAds);
  // Placed exactly over the ad button with the same size; the node added below keeps one of the
  // two visible.
  engine::Button& free = Widgets::button(panel, Texts::weaponClaimName, Texts::weaponClaimLabel, {0, -240}, {400, 130}, Palette::buttonGo);
  free.onClick().add(engine::Ref<PopupCollectWeaponInGame>(popup), &PopupCollectWeaponInGame::onClickClaim);
  ItemNode& node = ad.object().addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(ad.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(free.object());
  popup.nodeClaim = engine::Ref<ItemNode>(node);
}

}  // namespace game

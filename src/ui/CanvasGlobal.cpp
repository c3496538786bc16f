/*
 * Builds the global canvas and opens the game's popups, dialogs and toasts on it. A typical show
 * method asks showPopup for a cached or new copy, which is placed, activated and opened by
 * present, and only then hands the popup its data, so data arrives after Open has been called.
 * GOCache_ ties this together: opening reads and fills it, and the touch blocker check walks it to
 * see what is still up. Opening can fail and give an empty reference, so the data step is guarded
 * and the empty result goes back to the caller. The cave quiz is made directly from its template
 * and stays out of the cache.
 */
#include "ui/CanvasGlobal.h"

#include <memory>
#include <utility>

#include "battle/hud/BattleSparePopups.h"
#include "battle/hud/PopupGamePaused.h"
#include "battle/hud/Texts.h"
#include "battle/hud/PopupLevelUpUpgradeSkill.h"
#include "data/config/PackageItem.h"
#include "lobby/LobbyCounters.h"
#include "meta/PopupBlackMarket.h"
#include "meta/PopupBuyEnergy.h"
#include "meta/PopupBuyStamina.h"
#include "meta/PopupClaimReward.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupOpenChest.h"
#include "meta/PopupSetting.h"

#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/PopupInfoArtifact.h"
#include "lobby/PopupInfoRelic.h"
#include "ui/CanvasLocal.h"
#include "ui/Dialog.h"
#include "ui/DialogListener.h"
#include "ui/PopupAssetReceiver.h"
#include "ui/PopupItemReceiver.h"
#include "ui/Texts.h"
#include "ui/Toast.h"

namespace game {

namespace {
// The global canvas draws above every scene canvas; its fade covers above its popups.
constexpr int kCanvasSortingOrder = 100;
// Must stay above kCanvasSortingOrder, or popups would draw over the fade.
constexpr int kCoverSortingOrder = 1000;
constexpr engine::Vector2 kToastSize{900, 140};
constexpr engine::Vector2 kToastPosition{0, -600};
constexpr int kToastFontSize = 44;

// A set reference is not enough: an object that is pending counts as gone, so it is neither reused
// nor taken as covering the scene.
bool alive(const engine::Ref<engine::SceneObject>& ref) { return ref && !ref->isPending(); }

// Makes a black, stretched image with its own nested canvas. The sorting override is what lets the
// cover use order 1000 in place of its parent canvas's 100. The cover is returned still active, so
// the caller has to hide it.
engine::CanvasGroup& makeCover(engine::Transform& parent, std::string_view name) {
  engine::Ref<engine::SceneObject> o = engine::SceneObject::createUi(std::string(name), &parent);
  engine::rectOf(*o)->stretch();
  auto& canvas = o->addComponent<engine::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingOrder(kCoverSortingOrder);
  o->addComponent<engine::Image>().setColor(engine::Color::black());
  return o->addComponent<engine::CanvasGroup>();
}
}  // namespace

// The persistence flag is set before the base setup runs, so that the setup can already see it. A
// canvasTransform wired beforehand is kept together with its layout; the layout is built in code
// only when there is none. The transition cover is hidden in both cases.
void CanvasGlobal::initOnce() {
  isPersistence = true;
  SingletonBehaviour::initOnce();
  if (!canvasTransform) buildLayout();
  if (auto* cover = groupSceneTransition.get()) cover->object().setActive(false);
}

void CanvasGlobal::buildLayout() {
  engine::Ref<engine::SceneObject> root =
      engine::SceneObject::createUi(std::string(Texts::canvasGlobalName), &transform());
  root->addComponent<engine::Canvas>().setSortingOrder(kCanvasSortingOrder);
  canvasTransform = engine::Ref<engine::Transform>(root->transform());

  groupSceneTransition = engine::Ref<engine::CanvasGroup>(makeCover(root->transform(), Texts::sceneTransitionCoverName));
  engine::CanvasGroup& battle = makeCover(root->transform(), Texts::battleLoadingCoverName);
  loadingSceneBattle = engine::Ref<engine::CanvasGroup>(battle);
  // Hidden here because initOnce hides only groupSceneTransition.
  battle.object().setActive(false);

  engine::Ref<engine::SceneObject> toastObject =
      engine::SceneObject::createUi(std::string(Texts::toastName), &root->transform());
  // The toast stays inactive while it is put together, so its text and group references are set
  // before it is first shown.
  toastObject->setActive(false);
  auto* rect = engine::rectOf(*toastObject);
  rect->setSizeDelta(kToastSize);
  rect->setAnchoredPosition(kToastPosition);
  auto& background = toastObject->addComponent<engine::Image>();
  background.setColor({0.1f, 0.1f, 0.1f, 0.85f});
  background.setRaycastTarget(false);
  auto& group = toastObject->addComponent<engine::CanvasGroup>();
  // Together with the raycast targets turned off on the background and the text, this lets touches
  // pass through the toast to what lies below.
  group.setBlocksRaycasts(false);
  engine::Ref<engine::SceneObject> label = engine::SceneObject::createUi("Message", &toastObject->transform());
  engine::rectOf(*label)->stretch();
  auto& text = label->addComponent<engine::Text>();
  text.setFontSize(kToastFontSize);
  text.setAlignment(engine::TextAnchor::MiddleCenter);
  text.setRaycastTarget(false);
  auto& t = toastObject->addComponent<Toast>();
  t.textMessage = engine::Ref<engine::Text>(text);
  t.group = engine::Ref<engine::CanvasGroup>(group);
  toast = engine::Ref<Toast>(t);
}

// Gives nullptr both for an unknown key and for an entry whose object is gone. The stale entry
// stays in the map until a new cached popup overwrites it or clearPopupCache removes it.
engine::SceneObject* CanvasGlobal::cachedObject(const std::string& key) const {
  auto it = GOCache_.find(key);
  return it != GOCache_.end() && alive(it->second) ? it->second.get() : nullptr;
}

// Open comes last, so the popup already has its id and parent and is active when its open sequence
// starts. A cached popup goes through the same steps as a new one, which also moves it under the
// root asked for this time.
void CanvasGlobal::present(Popup& popup, std::string_view customId, engine::Transform& root) {
  popup.setCustomId(std::string(customId));
  popup.transform().setParent(&root, false);
  popup.object().setActive(true);
  popup.Open();
}

// Drops the map entry without closing the popup, so the next request for that key makes a new
// copy. For a popup opened without a custom id, the key to pass is the class's full name, as
// cacheKey builds it.
void CanvasGlobal::clearPopupCache(std::string_view id) {
  if (id.empty()) return;
  auto it = GOCache_.find(id);
  if (it != GOCache_.end()) GOCache_.erase(it);
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
  if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

// The closing popup may still be active when this runs, so it is left out by identity. With A and
// B both cached and active, closing A finds B and keeps the blocker; closing B later, with A
// inactive, finds nothing and turns it off. Only popups held in GOCache_ count, and without a
// global canvas the blocker simply goes off.
void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(engine::SceneObject& closingPopup) {
  CanvasLocal* local = CanvasLocal::instance();
  if (!local) return;
  if (CanvasGlobal* global = existing()) {
    for (const auto& [key, ref] : global->GOCache_) {
      if (alive(ref) && ref->activeSelf() && ref.get() != &closingPopup) return;  // still covered
    }
  }
  local->setRaycastBlockerEnabled(false);
}

void CanvasGlobal::showToast(std::string_view message, float lifeTime) {
  if (Toast* t = toast.get())
    t->show(message, lifeTime);
  else
    engine::log::error("CanvasGlobal: no toast to show '" + std::string(message) + "'");
}

// The listener is created before the dialog and shared with it, so the caller gets a usable object
// whether or not the dialog opened, and sets its handlers after the dialog is already up.
std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(std::string_view title, std::string_view content,
                                                                  std::string_view button) {
  auto listener = std::make_shared<DialogListener>();
  if (engine::Ref<Dialog> dialog = showPopup<Dialog>(Texts::dialogOneButtonId))
    dialog->setText(title, content, button, listener);
  return listener;
}

std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(std::string_view title, std::string_view content,
                                                                  std::string_view buttonLeft,
                                                                  std::string_view buttonRight) {
  auto listener = std::make_shared<DialogListener>();
  // Both dialog kinds use the class Dialog, but their different ids give them separate cache
  // entries, so one is never reused as the other.
  if (engine::Ref<Dialog> dialog = showPopup<Dialog>(Texts::dialogTwoButtonId))
    dialog->setText(title, content, buttonLeft, buttonRight, listener);
  return listener;
}

// With a custom id, the id alone is the cache key. That is why many popups can be opened as plain
// Popup without being mistaken for one another, and why two different popups must not share an id.
void CanvasGlobal::showTutorialSummonHero() { showPopup<Popup>(Texts::tutorialSummonHeroId); }

void CanvasGlobal::showPopupGetDungeonTicket() { showPopup<Popup>(Texts::getDungeonTicketId); }

engine::Ref<Popup> CanvasGlobal::showPopupLoadingBlocker() { return showPopup<Popup>(Texts::loadingBlockerId); }

engine::Ref<Popup> CanvasGlobal::showPopupLevelUpUpgradeSkill() {
  engine::Ref<Popup> popup = showPopup<Popup>(Texts::levelUpUpgradeSkillId);
  // The popup was opened as a plain Popup, so its real class is checked here. The cast also gives
  // nullptr for an empty reference, so one test covers a failed open and a popup of another class;
  // the latter stays open without this call.
  if (auto* choice = dynamic_cast<PopupLevelUpUpgradeSkill*>(popup.get())) choice->setData();
  return popup;
}

// The other two overloads end up here. The popup receives the caller's list object itself, not a
// copy, so both sides see later changes to it.
engine::Ref<Popup> CanvasGlobal::showPopupListPackageReward(std::shared_ptr<std::vector<PackageItem>> listReward,
                                                         std::string_view description, bool alsoSaveReward) {
  engine::Ref<PopupListPackageReward> popup = showPopup<PopupListPackageReward>();
  if (PopupListPackageReward* list = popup.get()) list->setData(std::move(listReward), description, alsoSaveReward);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupListPackageReward(const PackageItem& reward, std::string_view description,
                                                         bool alsoSaveReward) {
  // Builds a list holding one copy of the reward, so the caller's item need not outlive the call.
  return showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(1, reward), description, alsoSaveReward);
}

engine::Ref<Popup> CanvasGlobal::showPopupListPackageReward(RewardType rewardType, int amount,
                                                         std::string_view description, bool alsoSaveReward) {
  // An amount of 50 becomes an item with amount 50 and id 0, then a list of one, and so reaches
  // the list overload through the item overload.
  return showPopupListPackageReward(PackageItem(rewardType, amount, 0), description, alsoSaveReward);
}

// Opened without a custom id, so its cache key is the class name. A cached copy still holds the
// data of its last use, and setData has to run on each opening to replace it.
engine::Ref<Popup> CanvasGlobal::showPopupOpenChest(PackageType packageType, int count) {
  engine::Ref<PopupOpenChest> popup = showPopup<PopupOpenChest>();
  if (PopupOpenChest* chest = popup.get()) chest->setData(packageType, count);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupClaimReward(ClaimRewardType reward, int amount) {
  engine::Ref<PopupClaimReward> popup = showPopup<PopupClaimReward>();
  if (PopupClaimReward* claim = popup.get()) claim->setData(reward, amount);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupLoading(std::string_view loadingText) {
  engine::Ref<PopupLoading> popup = showPopup<PopupLoading>();
  if (PopupLoading* loading = popup.get()) loading->setText(loadingText);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupGamePaused() { return showPopup<PopupGamePaused>(); }

engine::Ref<Popup> CanvasGlobal::showPopupIngameToast(std::string_view message) {
  engine::Ref<PopupIngameToast> popup = showPopup<PopupIngameToast>();
  // The local toast hides the member of the same name: this is the battle's message popup, not the
  // canvas's single Toast. The message is copied into a string, so the caller's view may end with
  // the call.
  if (PopupIngameToast* toast = popup.get()) toast->setData(std::string(message));
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupResult() { return showPopup<Popup>(Texts::resultId); }

engine::Ref<Popup> CanvasGlobal::showPopupSettingInGame() { return showPopup<Popup>(Texts::settingInGameId); }

engine::Ref<Popup> CanvasGlobal::showPopupRoundWarning() { return showPopup<Popup>(Texts::roundWarningId); }

engine::Ref<Popup> CanvasGlobal::showPopupMecenaryRevival() { return showPopup<Popup>(Texts::mecenaryRevivalId); }

// The receiver has to match A exactly, as PopupAssetReceiver of another asset class is an
// unrelated type to the cast. When the popup is missing or is no such receiver, the asset is let
// go and the popup is returned as it is.
template <class A>
engine::Ref<Popup> CanvasGlobal::showPopupWithAsset(std::string_view customId, std::shared_ptr<const A> asset) {
  engine::Ref<Popup> popup = showPopup<Popup>(customId);
  if (auto* receiver = dynamic_cast<PopupAssetReceiver<A>*>(popup.get())) receiver->setAsset(std::move(asset));
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupResurrectionHero(std::shared_ptr<const HeroAsset> heroAsset) {
  return showPopupWithAsset(Texts::resurrectionHeroId, std::move(heroAsset));
}

engine::Ref<Popup> CanvasGlobal::showPopupResurrectionHome(std::shared_ptr<const BuildingAsset> buildingAsset) {
  return showPopupWithAsset(Texts::resurrectionHomeId, std::move(buildingAsset));
}

engine::Ref<Popup> CanvasGlobal::showPopupCraftRelicReward(std::shared_ptr<const RelicAsset> relicAsset) {
  return showPopupWithAsset(Texts::craftRelicRewardId, std::move(relicAsset));
}

engine::Ref<Popup> CanvasGlobal::showPopupTreasure(const PackageItem& packageItem) {
  // The item is copied into a shared object of its own, so the popup can hold it after the
  // caller's reference has ended.
  return showPopupWithAsset(Texts::treasureId, std::make_shared<const PackageItem>(packageItem));
}

// Returns the concrete class, not Popup, so the caller can go on using its own methods. The result
// is empty when the popup could not be opened.
engine::Ref<PopupHeroInfo> CanvasGlobal::showPopupHeroInfo(const HeroAsset* heroAsset) {
  engine::Ref<PopupHeroInfo> popup = showPopup<PopupHeroInfo>();
  if (PopupHeroInfo* p = popup.get()) p->setData(heroAsset);
  return popup;
}

engine::Ref<PopupInfoRelic> CanvasGlobal::showPopupInfoRelic(const RelicAsset* relicAsset) {
  engine::Ref<PopupInfoRelic> popup = showPopup<PopupInfoRelic>();
  if (PopupInfoRelic* p = popup.get()) p->setData(relicAsset);
  return popup;
}

engine::Ref<PopupInfoArtifact> CanvasGlobal::showPopupInfoArtifact(const RelicAsset* relicAsset) {
  engine::Ref<PopupInfoArtifact> popup = showPopup<PopupInfoArtifact>();
  if (PopupInfoArtifact* p = popup.get()) p->initUI(relicAsset);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupCollectWeaponInGame(engine::Ref<ItemWeapon> item) {
  engine::Ref<Popup> popup = showPopup<Popup>(Texts::collectWeaponInGameId);
  // The item moves on only if the popup takes items of this class; otherwise this method's
  // reference to it ends on return.
  if (auto* receiver = dynamic_cast<PopupItemReceiver<ItemWeapon>*>(popup.get())) receiver->setItem(std::move(item));
  return popup;
}

// Goes round showPopup, so each call makes a new screen, with no Open call and no entry in
// GOCache_. The blocker check therefore doesn't count this screen as covering the scene.
engine::Ref<engine::SceneObject> CanvasGlobal::loadCaveQuiz(std::string_view resourceName,
                                                             std::shared_ptr<const QuizAsset> quizAsset,
                                                             engine::Transform* parent) {
  if (!parent) parent = canvasTransform.get();
  // Last resort when the canvas has no root: the screen goes under this object's own transform.
  if (!parent) parent = &transform();
  const engine::Asset<engine::Template> tpl = engine::Resources::load<engine::Template>(resourceName);
  // A missing template and a failed copy both leave screen empty, so the one check below handles
  // and logs both.
  engine::Ref<engine::SceneObject> screen = tpl ? engine::instantiate(tpl, parent) : engine::Ref<engine::SceneObject>();
  if (!screen) {
    engine::log::error("CanvasGlobal: cannot load the cave quiz from '" + std::string(resourceName) + "'");
    return {};
  }
  if (auto* receiver = screen->getComponent<PopupAssetReceiver<QuizAsset>>()) receiver->setAsset(std::move(quizAsset));
  return screen;
}

// The shared way to open a spare popup and fill it. The fill function runs at most once and before
// this returns, which is what lets the callers below capture their parameters by reference and
// move callbacks out of them. It doesn't run when the popup is missing or is not a P.
template <class P>
static engine::Ref<Popup> openSpare(CanvasGlobal& canvas, std::string_view id, const std::function<void(P&)>& fill) {
  engine::Ref<Popup> popup = canvas.showPopup<Popup>(id);
  if (auto* spare = dynamic_cast<P*>(popup.get())) fill(*spare);
  return popup;
}

engine::Ref<Popup> CanvasGlobal::showPopupBossAppear(const std::string& title) {
  return openSpare<PopupBossAppear>(*this, Texts::bossAppearId, [&](PopupBossAppear& p) { p.setData(title); });
}

engine::Ref<Popup> CanvasGlobal::showPopupBossInfoIngame(engine::Ref<Enemy> boss) {
  return openSpare<PopupBossInfoIngame>(*this, Texts::bossInfoIngameId, [&](PopupBossInfoIngame& p) { p.setData(boss); });
}

engine::Ref<Popup> CanvasGlobal::showPopupGameSpeedBoost(std::function<void()> callback) {
  // The callback is moved inside the fill function, so it leaves the parameter only once a popup
  // of the right class is there to take it.
  return openSpare<PopupGameSpeedBoost>(*this, Texts::gameSpeedBoostId,
                                        [&](PopupGameSpeedBoost& p) { p.setCallback(std::move(callback)); });
}

engine::Ref<Popup> CanvasGlobal::showPopupGetIngameBlock(std::function<void()> callback) {
  return openSpare<PopupGetIngameBlock>(*this, Texts::getIngameBlockId,
                                        [&](PopupGetIngameBlock& p) { p.setData(std::move(callback)); });
}

engine::Ref<Popup> CanvasGlobal::showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline) {
  return openSpare<PopupAskMoreRoulette>(*this, Texts::askMoreRouletteId, [&](PopupAskMoreRoulette& p) {
    p.setCallBack(std::move(ads), std::move(decline));
  });
}

engine::Ref<Popup> CanvasGlobal::showPopupLoadRound(std::function<void()> callback) {
  return openSpare<PopupLoadRound>(*this, Texts::loadRoundId, [&](PopupLoadRound& p) { p.setData(std::move(callback)); });
}

engine::Ref<Popup> CanvasGlobal::showPopupBonusReward() { return showPopup<Popup>(Texts::bonusRewardId); }

// This popup and the ones below need no data and are opened by class, so there is nothing to cast
// or fill; the class name serves as the cache key.
engine::Ref<Popup> CanvasGlobal::showPopupBuyStamina() { return showPopup<PopupBuyStamina>(); }

engine::Ref<Popup> CanvasGlobal::showPopupBuyEnergy() { return showPopup<PopupBuyEnergy>(); }

engine::Ref<Popup> CanvasGlobal::showPopupBlackMarket() { return showPopup<PopupBlackMarket>(); }

engine::Ref<Popup> CanvasGlobal::showPopupSetting() { return showPopup<PopupSetting>(); }


engine::Transform* CanvasGlobal::instanceTransform() {
  CanvasGlobal* global = instance();
  return global ? global->canvasTransform.get() : nullptr;
}

}  // namespace game

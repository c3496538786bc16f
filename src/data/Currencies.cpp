/*
 * Gives the currencies their display names and redraws the counters of those that have one. The
 * saved amounts and their arithmetic belong to the base templates, so nothing here reads or
 * changes an amount. Two helpers in detail build a currency's save key and show the toast that
 * names a currency the player lacks.
 */
#include "data/Currencies.h"

#include "core/CommonUtils.h"
#include "data/DungeonTickets.h"
#include "data/PrefCategory.h"
#include "data/Texts.h"
#include "ui/CanvasGlobal.h"
#include "lobby/LobbyCounters.h"
#include "ui/ResourceCounters.h"

namespace game {

namespace {
constexpr float kInsufficientToastLifeTime = 1.5f;
}

namespace detail {

// The class name becomes part of the key after the ResourceHelper category, so a renamed class
// would look under a new key and no longer find the amount saved before.
PrefKeyPtr currencyKey(std::string_view className) {
  PrefKeyPtr key = PrefKey::make(PrefCategory::ResourceHelper);
  key->append(PrefKey(std::string(className)));
  return key;
}

// The display name fills the single argument of the format, so the currencies share one text.
void showInsufficientCurrencyToast(std::string_view displayName) {
  CanvasGlobal::instance()->showToast(CommonUtils::FormatString(Texts::insufficientCurrencyFormat, displayName),
                                      kInsufficientToastLifeTime);
}

}  // namespace detail

// These return views of the Texts entries, not copies, so a view is valid for as long as its entry
// is.
std::string_view DiamondResource::getDisplayName() const { return Texts::diamondName; }
std::string_view CoinResource::getDisplayName() const { return Texts::coinName; }
std::string_view GoldenKeyResource::getDisplayName() const { return Texts::goldenKeyName; }
std::string_view MagicRuneResource::getDisplayName() const { return Texts::magicRuneName; }
std::string_view TimeRuneResource::getDisplayName() const { return Texts::timeRuneName; }
std::string_view RedBeanResource::getDisplayName() const { return Texts::redBeanName; }
std::string_view HammerResource::getDisplayName() const { return Texts::hammerName; }
std::string_view CrystalResource::getDisplayName() const { return Texts::crystalName; }
std::string_view MilestoneQuestPointResource::getDisplayName() const { return Texts::milestoneQuestPointName; }
std::string_view NextLevelResource::getDisplayName() const { return Texts::nextLevelName; }
std::string_view GoldDungeonTicketResource::getDisplayName() const { return Texts::goldDungeonTicketName; }
std::string_view DiamondDungeonTicketResource::getDisplayName() const { return Texts::diamondDungeonTicketName; }
std::string_view TimeDungeonTicketResource::getDisplayName() const { return Texts::timeDungeonTicketName; }
// Same text as CoinResource: a message built from the name alone cannot tell gold from coins.
std::string_view BigCoinResource::getDisplayName() const { return Texts::coinName; }
std::string_view UndoResource::getDisplayName() const { return Texts::undoName; }

// The call goes to the counter class, not to one widget, so a currency holds no pointer into the
// interface. CrystalResource is absent because it has no counter.
void DiamondResource::refreshDisplay() { UiResourceDiamond::refreshAll(); }
void CoinResource::refreshDisplay() { UiResourceCoin::refreshAll(); }
void HammerResource::refreshDisplay() { UiResourceHammer::refreshAll(); }
void MilestoneQuestPointResource::refreshDisplay() { UiResourceMilestoneQuest::refreshAll(); }
void BigCoinResource::refreshDisplay() { UiResourceBigCoin::refreshAll(); }
void GoldenKeyResource::refreshDisplay() { UiResourceGoldenKey::refreshAll(); }
void MagicRuneResource::refreshDisplay() { UiResourceMagicRune::refreshAll(); }
void NextLevelResource::refreshDisplay() { UiResourceNextLevel::refreshAll(); }
void TimeRuneResource::refreshDisplay() { UiResourceTimeRune::refreshAll(); }
void UndoResource::refreshDisplay() { UiResourceUndo::refreshAll(); }
void RedBeanResource::refreshDisplay() { UiResourceRedBean::refreshAll(); }
// The shared ticket template leaves the redraw and the name to each ticket class, so a new ticket
// needs a line in both groups.
void GoldDungeonTicketResource::refreshDisplay() { UiResourceGoldDungeonTicket::refreshAll(); }
void DiamondDungeonTicketResource::refreshDisplay() { UiResourceDiamondDungeonTicket::refreshAll(); }
void TimeDungeonTicketResource::refreshDisplay() { UiResourceTimeDungeonTicket::refreshAll(); }

}  // namespace game

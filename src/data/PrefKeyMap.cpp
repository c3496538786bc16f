/*
 * Builds a table of saved-key patterns, prints it as Markdown and tells which row a real key
 * belongs to. The rows come from running key-building code with placeholder texts in place of ids,
 * names and caller texts, so a pattern keeps the literal characters around them. forms builds the
 * table on its first call and keeps it; markdown and find both walk it in order. find compares
 * through matchFrom, a recursive matcher that reads the same placeholders back as wildcards, so
 * builders and matcher both depend on the three constants below.
 */
#include "data/PrefKeyMap.h"

#include "core/CommonTexts.h"
#include "core/CommonUtils.h"
#include "core/Texts.h"
#include "data/PrefCategory.h"
#include "data/PrefKey.h"
#include "data/PrefKeyFormats.h"
#include "data/Currencies.h"
#include "data/DungeonTickets.h"
#include "data/IntroducedFlagStore.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "meta/Texts.h"
#include "platform/Texts.h"
#include "ui/Texts.h"

namespace game::PrefKeyMap {

namespace {

// These three texts serve twice: buildForms writes them into patterns, and matchFrom and isFixed
// look for them there. None may begin with another, and none may occur in the fixed part of a key,
// or a literal stretch would be read as a wildcard.
constexpr std::string_view Id = Texts::prefKeyIdPlaceholder;
constexpr std::string_view Member = Texts::prefKeyMemberPlaceholder;
constexpr std::string_view Text = Texts::prefKeyTextPlaceholder;
using Kind = PrefValueKind;
using Cat = PrefCategory;

// A key of the category (or of a text standing for one) appended with one suffix, composed the
// way the stores compose theirs.
std::string composed(const PrefKey& category, std::string_view suffix) {
  // The append works on a local copy, because category is a const reference to a key the caller
  // may go on using.
  PrefKey key = category;
  return key.append(PrefKey(std::string(suffix))).text();
}
// Turns the category into a PrefKey first, so categories and placeholders go through the same
// composition.
std::string composed(Cat category, std::string_view suffix) { return composed(PrefKey(category), suffix); }
// The Member placeholder stands where a category's text would be, for a row that covers more than
// one category.
std::string composedMember(std::string_view suffix) { return composed(PrefKey(std::string(Member)), suffix); }
// The variable part comes first, so the row matches whatever ends in suffix, the bare suffix
// included, because Text may match nothing.
std::string suffixed(std::string_view suffix) { return CommonUtils::GetString(Text, suffix); }
// For keys without a variable part. The copy is needed because a form owns its pattern as a
// string, while this takes a view.
std::string fixed(std::string_view key) { return std::string(key); }
// The mirror of suffixed: the variable part comes last. With Member the rest of the key has to be
// a name, with Text it may be anything.
std::string suffixedBy(std::string_view prefix, std::string_view placeholder) { return CommonUtils::GetString(prefix, placeholder); }
// The key of a formation store's picked formation, the base of its other keys.
std::string formationBase() { return composed(Cat::CurrentPick, composed(Cat::FormationHelper, Text)); }

// A currency's key, built as the currency builds it.
template <class T>
std::string currency() {
  // The type's engine name is the input to the key, so renaming a currency class reaches this row
  // and can move its saved amount to another key.
  return detail::currencyKey(engine::typeName<T>())->text();
}
// Uses the type's name twice, as the input of the key and as the owner column. The form keeps
// defaultValue as a view, so the text must outlive the table; the calls below pass literals.
template <class T>
PrefKeyForm currencyRow(std::string_view defaultValue) {
  return {currency<T>(), Kind::Int, defaultValue, engine::typeName<T>()};
}

// One row per form, grouped by owning class. A new key adds its row here (built with the code
// that builds the key, so the map cannot drift from it) and regenerates docs/pref-keys.md.
std::vector<PrefKeyForm> buildForms() {
  // find answers with the first matching row, so position matters: the wide rows at the top, which
  // begin with Text, come before narrower ones they can also match. BigCoinResource and xp take
  // two rows because one value is spread over two keys. Where numbers are packed, the default
  // column says how: hero 3 with skin 2 has the id 3 x 10 + 2 = 32, and a shop record with pick 4,
  // 2 remaining and flag 1 is 4 x 100 + 2 x 10 + 1 = 421.
  return {
      {suffixed(CommonTexts::longLowKeySuffix), Kind::Int, "the caller's default (low 32 bits)", "PrefsArrayStore"},
      {suffixed(CommonTexts::longHighKeySuffix), Kind::Int, "the caller's default (high 32 bits)", "PrefsArrayStore"},

      {suffixed(Texts::bigNumberMantissaKeySuffix), Kind::Float, "the caller's default", "CommonUtils"},
      {suffixed(Texts::bigNumberUnitKeySuffix), Kind::Int, "0", "CommonUtils"},

      {composedMember(Text), Kind::Int, "its default getter", "PrefIntValue"},

      currencyRow<DiamondResource>("100"),
      currencyRow<CoinResource>("0"),
      currencyRow<GoldenKeyResource>("0"),
      currencyRow<MagicRuneResource>("0"),
      currencyRow<TimeRuneResource>("0"),
      currencyRow<RedBeanResource>("100"),
      currencyRow<HammerResource>("10"),
      currencyRow<CrystalResource>("0"),
      currencyRow<MilestoneQuestPointResource>("0"),
      currencyRow<NextLevelResource>("0"),
      currencyRow<UndoResource>("0"),
      currencyRow<GoldDungeonTicketResource>("1"),
      currencyRow<DiamondDungeonTicketResource>("1"),
      currencyRow<TimeDungeonTicketResource>("1"),
      {CommonUtils::GetString(currency<BigCoinResource>(), Texts::bigNumberMantissaKeySuffix), Kind::Float,
       "absent (0 gold)", "BigCoinResource"},
      {CommonUtils::GetString(currency<BigCoinResource>(), Texts::bigNumberUnitKeySuffix), Kind::Int, "0",
       "BigCoinResource"},
      {fixed(Texts::staminaKey), Kind::Int, "30", "StaminaStore"},
      {fixed(Texts::survivalPassSpentStaminaKey), Kind::Int, "0", "SurvivalPassData"},
      {fixed(Texts::survivalPassLastFreeKey), Kind::Int, "-1", "SurvivalPassData"},
      {fixed(Texts::survivalPassLastPremiumKey), Kind::Int, "-1", "SurvivalPassData"},
      {fixed(Texts::survivalPassLastVipKey), Kind::Int, "-1", "SurvivalPassData"},

      {PrefKeyFormats::levelKey(composed(Cat::LevelHelper, Text), Id), Kind::Int, "the caller's default", "OwnedLevelStore"},
      {PrefKeyFormats::levelKey(composed(Cat::LevelHelper, Text), Member), Kind::Int, "the caller's default", "OwnedLevelStore"},

      {composed(Cat::CurrentPick, Text), Kind::Int, "init's default id", "PickedIdStore"},

      {PrefKeyFormats::levelKey(composed(Cat::ReservedCard, Text), Id), Kind::Int, "0", "ReservedCardStore"},

      {formationBase(), Kind::Int, "1", "FormationStore"},
      {PrefKeyFormats::formationKey(Id, formationBase()), Kind::IntArray, "empty", "FormationStore"},
      {PrefKeyFormats::defaultsWrittenKey(formationBase()), Kind::Bool, "false", "FormationStore"},

      {std::string(Texts::sdkAttributionPrefKey), Kind::Text, "absent (no record)", "AttributionStore"},

      {fixed(Texts::userNameKey), Kind::Text, "the default name", "UserProfile"},
      {fixed(Texts::userIdKey), Kind::Text, "the no-account id", "UserProfile"},
      {fixed(Texts::userExtraText1Key), Kind::Text, "empty", "UserProfile"},
      {fixed(Texts::userLegacyLinkIdKey), Kind::Text, "empty", "UserProfile"},
      {fixed(Texts::userLinkTypeKey), Kind::Text, "empty", "UserProfile"},
      {fixed(Texts::userLinkIdKey), Kind::Text, "empty", "UserProfile"},
      {fixed(Texts::userExtraText2Key), Kind::Text, "empty", "UserProfile"},
      {CommonUtils::GetString(Texts::userXpKey, CommonTexts::longLowKeySuffix), Kind::Int, "0 (low 32 bits of xp)", "UserProfile"},
      {CommonUtils::GetString(Texts::userXpKey, CommonTexts::longHighKeySuffix), Kind::Int, "0 (high 32 bits of xp)", "UserProfile"},
      {fixed(Texts::userFacebookConnectedKey), Kind::Int, "0", "UserProfile"},

      {fixed(Texts::musicVolumeKey), Kind::Float, "1", "GameSettings"},
      {fixed(Texts::soundFxVolumeKey), Kind::Float, "1", "GameSettings"},
      {fixed(Texts::vibrationKey), Kind::Bool, "false", "GameSettings"},
      {fixed(Texts::sessionCountKey), Kind::Int, "0 (raised at each start)", "GameSettings"},

      {fixed(Texts::onlineTimeKey), Kind::Float, "0", "DateTimeTracker"},
      {fixed(Texts::onlineDateKey), Kind::Text, "no date", "DateTimeTracker"},
      {fixed(Texts::signedDayKey), Kind::Int, "0", "DateTimeTracker"},
      {fixed(Texts::onlineTimeInDayKey), Kind::Int, "0", "DateTimeTracker"},
      {fixed(Texts::lastOnlineDateKey), Kind::Int, "0", "DateTimeTracker"},

      {TimedRewardScheduler::countKey(composed(Cat::OnlineReward, Id)), Kind::Int, "0", "OnlineRewardData (once a day)"},
      {TimedRewardScheduler::dateKey(composed(Cat::OnlineReward, Id)), Kind::Text, "no date", "OnlineRewardData (once a day)"},
      {TimedRewardScheduler::countKey(Member), Kind::Int, "0", "TimedRewardScheduler"},
      {TimedRewardScheduler::dateKey(Member), Kind::Text, "no date", "TimedRewardScheduler"},
      {TimedRewardScheduler::countKey(Text), Kind::Int, "0", "TimedRewardScheduler (once a day)"},
      {TimedRewardScheduler::dateKey(Text), Kind::Text, "no date", "TimedRewardScheduler (once a day)"},

      {IntroducedFlagStore::flagKey(Text, Id), Kind::Bool, "false", "IntroducedFlagStore"},
      {CommonUtils::FormatString(Texts::seasonStartedKeyFormat, Member), Kind::Bool, "false", "SeasonTracker"},
      {suffixedBy(Texts::packageStartPrefix, Text), Kind::Text, "no date", "PackageDayRewardTracker"},
      {suffixedBy(Texts::packageClaimedPrefix, Text), Kind::Int, "0", "PackageDayRewardTracker"},
      {fixed(Texts::rewardPackPeriodStartKey), Kind::Text, "saved at the first launch", "RewardPackPeriod"},
      {CommonUtils::FormatString(Texts::attendanceStartKeyFormat, Member), Kind::Text, "today (written once per installation)", "AttendanceEventData"},
      {CommonUtils::FormatString(Texts::attendanceLastClaimKeyFormat, Member), Kind::Text, "no date", "AttendanceEventData"},
      {CommonUtils::FormatString(Texts::attendanceClaimedKeyFormat, Member, Id), Kind::Int, "-1", "AttendanceEventData"},
      {fixed(Texts::attendanceInitializedKey), Kind::Bool, "false", "AttendanceEventData"},
      {suffixedBy(Texts::passInitializedPrefix, Text), Kind::Bool, "false", "PassRewardData"},
      {fixed(Texts::blackMarketOffersKey), Kind::Text, "a new list (JSON)", "BlackMarketData"},
      {fixed(Texts::blackMarketBoughtKey), Kind::IntArray, "empty", "BlackMarketData"},
      {fixed(Texts::blackMarketRerollsKey), Kind::Int, "0", "BlackMarketData"},
      {fixed(Texts::blackMarketShowUpKey), Kind::Text, "now (with a new list)", "BlackMarketData"},
      {suffixedBy(Texts::weaponLevelPrefix, Member), Kind::Int, "1", "WeaponUpgradeLevels"},
      {fixed(Texts::rangeWeaponUnlockedKey), Kind::Int, "0", "WeaponUpgradeLevels"},
      {fixed(Texts::petUnlockedKey), Kind::Int, "0", "WeaponUpgradeLevels"},

      {PrefKeyFormats::levelKey(PrefKey(Cat::LevelHelper).text(), Id), Kind::Int, "0 (skin heroId x 10 + skinId not owned)",
       "HeroProgressData (skins)"},
      {CommonUtils::FormatString(Texts::heroPickedSkinKeyFormat, Id), Kind::Int, "1", "HeroProgressData"},
      {CommonUtils::FormatString(Texts::heroUnusedCardKeyFormat, Id), Kind::Int, "0", "HeroProgressData"},
      {CommonUtils::FormatString(Texts::heroTalentUnlockedKeyFormat, Id), Kind::Bool, "false", "HeroProgressData"},
      {fixed(Texts::heroSelectingIntroducedKey), Kind::Bool, "false", "HeroProgressData"},
      {fixed(Texts::equipmentStoneKey), Kind::Int, "0", "HeroEquipmentData"},
      {CommonUtils::FormatString(Texts::equipmentProfessionStoneKeyFormat, Member), Kind::Int, "0", "HeroEquipmentData"},
      {CommonUtils::FormatString(Texts::researchAbilityKeyFormat, Id), Kind::Bool, "false", "ResearchRitualData"},
      {CommonUtils::FormatString(Texts::soulRitualChestKeyFormat, Member, Id), Kind::Bool, "false", "ResearchRitualData"},
      {CommonUtils::FormatString(Texts::soulRitualMaxIdKeyFormat, Member), Kind::Int, "0", "ResearchRitualData"},
      {CommonUtils::FormatString(Texts::traitResearchKeyFormat, Member, Id), Kind::Bool, "false", "ResearchRitualData"},
      {CommonUtils::FormatString(Texts::talentUnlockedKeyFormat, Id), Kind::Bool, "false", "TalentData"},
      {fixed(Texts::adsFreeKey), Kind::Bool, "false", "AdsFree"},
      {fixed(Texts::questDailyStarKey), Kind::Int, "0", "QuestData"},
      {CommonUtils::FormatString(Texts::questMilestoneKeyFormat, Member, Id), Kind::Int, "0 (no milestone claimed)", "QuestData"},
      {CommonUtils::FormatString(Texts::achievementValueKeyFormat, Member), Kind::Float, "0", "AchievementProgress"},
      {CommonUtils::FormatString(Texts::achievementLevelKeyFormat, Member), Kind::Int, "0", "AchievementProgress"},
      {fixed(Texts::ratingLastDayKey), Kind::Int, "0 (day of the month of the last request)", "RatingHelper"},
      {fixed(Texts::ratingRatedKey), Kind::Int, "0 (1 once rated)", "RatingHelper"},
      {fixed(Texts::highScoreBestRoundParty1Key), Kind::Int, "0", "HighScoreHelper"},
      {fixed(Texts::highScoreWinningStreakPvpKey), Kind::Int, "0", "HighScoreHelper"},
      {suffixedBy(Texts::tutorialDoneKeyPrefix, Member), Kind::Bool, "false", "TutorialStepTracker"},
      {CommonUtils::FormatString(Texts::dailyShopRecordKeyFormat, Id, Member), Kind::Int,
       "the slot's stepLimit, read as the whole record (pick x 100 + remaining x 10 + flag)", "ItemPackageDailyShop"},

      {fixed(Texts::stageReachedKey), Kind::Int, "0", "StageProgressData"},
      {fixed(Texts::stageCompleteGameCountKey), Kind::Int, "0", "StageProgressData"},
      {CommonUtils::FormatString(Texts::stageBestWaveKeyFormat, Id), Kind::Int, "0", "StageProgressData"},
      {CommonUtils::FormatString(Texts::stageChestClaimedKeyFormat, Id, Id), Kind::Bool, "false", "StageProgressData"},
      {CommonUtils::FormatString(Texts::stageHiddenRelicKeyFormat, Id, Id), Kind::Bool, "false", "StageProgressData"},
      {CommonUtils::FormatString(Texts::stageSlotLockedKeyFormat, Member, Id), Kind::Bool, "false", "StageProgressData"},
      {fixed(Texts::stageDefaultLocksWrittenKey), Kind::Bool, "false", "StageProgressData"},
      {CommonUtils::FormatString(Texts::stageRetainedPercentKeyFormat, Id), Kind::Float, "0", "StageProgressData"},
      {CommonUtils::FormatString(Texts::stageDefenseTimeKeyFormat, Id), Kind::Int, "0", "StageProgressData"},
      {fixed(Texts::stageLastPlayedKey), Kind::Int, "0", "StageProgressData"},
      {CommonUtils::FormatString(Texts::buildingGradeKeyFormat, Member), Kind::Int, "1 (Common)", "BuildingProgressData"},
      {CommonUtils::FormatString(Texts::buildingUnlockLogsKeyFormat, Member, Id), Kind::Int, "0", "BuildingProgressData"},
      {CommonUtils::FormatString(Texts::buildingHpKeyFormat, Member), Kind::Float, "none (written only)", "BuildingProgressData"},
      {CommonUtils::FormatString(Texts::buildingStatSecondKeyFormat, Member), Kind::Float, "none (written only)",
       "BuildingProgressData"},
  };
}

// Placeholders match: Id an optional minus and one or more digits, Member a letter or underscore
// and then letters, digits or underscores, Text any characters, none included (a store whose
// owner appends no suffix).
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The ranges are compared by hand, so the result does not depend on the locale, and a negative
// char is refused instead of reaching a library function.
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// Digits and underscores are allowed after the first character, so a name can run into the next
// part of the key; the retries in matchFrom sort that out.
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

// Compares from the left, drops what has matched and calls itself on the rest. A placeholder tries
// its shortest match first and grows by one character until the rest fits too. The views are
// shortened without copying, and each nested call has a shorter pattern, so the depth stays within
// the pattern's length.
bool matchFrom(std::string_view pattern, std::string_view key) {
  // The whole key must be used up: the pattern "ab" refuses "abc" because "c" is left over here.
  if (pattern.empty()) return key.empty();
  // Placeholders are tested before literals, otherwise their own characters would be compared with
  // the key.
  if (pattern.starts_with(Id)) {
    const std::string_view rest = pattern.substr(Id.size());
    // Steps over one leading minus. The loop still needs a digit, so "-" alone fails and "-1"
    // passes.
    std::size_t i = !key.empty() && key[0] == '-' ? 1 : 0;
    // The rest is tried after each digit, not after the whole run. With a literal 5 behind the
    // placeholder and the key "125", taking "1" leaves "25" and fails, taking "12" leaves "5" and
    // matches.
    for (; i < key.size() && isDigit(key[i]); ++i)
      if (matchFrom(rest, key.substr(i + 1))) return true;
    // Reached when there is no digit or when no split suits the rest. Returning here keeps a
    // failed placeholder from falling through to the literal comparison.
    return false;
  }
  if (pattern.starts_with(Member)) {
    const std::string_view rest = pattern.substr(Member.size());
    // The first character has a stricter rule than the others: "_a1" is a name, "1a" is not, and
    // an empty key cannot hold one.
    if (key.empty() || !isNameStart(key[0])) return false;
    // The first character is counted again from i = 0, so a one-letter name is possible. For
    // Member, "_" and Id against "Ab_12", taking "A" leaves "b_12" and fails; taking "Ab" leaves
    // "_12", where the underscore matches literally and the digits match Id.
    for (std::size_t i = 0; i < key.size() && isNameChar(key[i]); ++i)
      if (matchFrom(rest, key.substr(i + 1))) return true;
    return false;
  }
  if (pattern.starts_with(Text)) {
    const std::string_view rest = pattern.substr(Text.size());
    // Here n is the number of characters taken, with both ends included: 0 lets an empty text
    // match, and key.size() lets the placeholder take the whole key when nothing follows it. At
    // that end substr gives an empty view and does not throw.
    for (std::size_t n = 0; n <= key.size(); ++n)
      if (matchFrom(rest, key.substr(n))) return true;
    return false;
  }
  // A literal character, compared with case. The emptiness test has to come first, since key[0]
  // and substr(1) need a character to be there.
  return !key.empty() && key[0] == pattern[0] && matchFrom(pattern.substr(1), key.substr(1));
}

}  // namespace

// The rows are not changed once built, so pointers into them, such as the result of find, stay
// valid while the program runs normally.
const std::vector<PrefKeyForm>& forms() {
  // A function-local static is filled on the first call, and C++ runs that step once even if
  // several threads arrive together.
  static const std::vector<PrefKeyForm> table = buildForms();
  return table;
}

std::string markdown() {
  std::string out(Texts::prefKeyMapIntro);
  // Rows are appended in table order, so moving a row in buildForms changes the printed document
  // as well.
  for (const PrefKeyForm& form : forms())
    out += CommonUtils::FormatString(Texts::prefKeyMapRowFormat, form.pattern, engine::enumName(form.kind),
                                     form.defaultValue, form.owner);
  return out;
}

// Gives callers access to matchFrom, which is private to this file. For a pattern without
// placeholders this is a plain equality test.
bool matches(std::string_view pattern, std::string_view key) { return matchFrom(pattern, key); }

// A linear walk that stops at the first match. The pointer refers to a row of the shared table, so
// the caller must not delete it.
const PrefKeyForm* find(std::string_view key) {
  for (const PrefKeyForm& form : forms())
    if (matches(form.pattern, key)) return &form;
  // Null means that no row describes the key; test for it before reading the kind or owner.
  return nullptr;
}

bool isFixed(std::string_view pattern) {
  // A placeholder counts wherever it stands in the pattern, and one hit settles the answer.
  for (std::string_view placeholder : {Id, Member, Text})
    if (pattern.find(placeholder) != std::string_view::npos) return false;
  return true;
}

}  // namespace game::PrefKeyMap

/*
 * Looks for breaches in a loaded content set that reading it file by file cannot show, such as ids
 * that name nothing, duplicates, texts with more placeholders than values and research nodes out
 * of reach. validateContent() builds a Validator over the set and the rules, and run() goes
 * through the check groups, which append to one shared list of findings, so one breach does not
 * hide the next. Each finding carries a file name from listFile(), stageFile() or levelFile() and
 * a pointer built with ptr(). ContentRules adds demands on completeness, and logFindings() writes
 * the result to the log.
 */
#include "data/config/ContentValidator.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/ContentSet.h"
#include "data/config/CurrencyType.h"
#include "data/config/HeroProfession.h"
#include "data/config/PPA_DailyReward.h"
#include "data/config/RewardType.h"
#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"

namespace game {

namespace {

// ---- What the rules hold the content to ----------------------------------------------------------

/// The grades the normal and special chests and the black market draw.
constexpr QualityGrade drawnGrades[] = {QualityGrade::Common, QualityGrade::Rare, QualityGrade::Epic,
                                        QualityGrade::Legendary};
/// The building types the build page and the stage map show.
constexpr BuildingType shownBuildingTypes[] = {BuildingType::Home,       BuildingType::Fort,
                                               BuildingType::Bonfire,    BuildingType::Wall,
                                               BuildingType::BotCarpenter, BuildingType::BotArcher,
                                               BuildingType::BotSoldier, BuildingType::BotUmbrella,
                                               BuildingType::GoldMine};
/// Building grades Common to Mythic each need an icon.
constexpr std::size_t buildingGradeCount = 6;
/// Scheduler rows that no built table or quest supplies.
constexpr TimedRewardId extraRows[] = {TimedRewardId::GoldDungeonTicketInterval,
                                       TimedRewardId::DiamondDungeonTicketInterval,
                                       TimedRewardId::EternalDungeonTicketInterval, TimedRewardId::AdFree24h};
/// Currencies whose store charges a price; any other non-ad currency would give the item away.
constexpr CurrencyType storeCurrencies[] = {CurrencyType::Diamond,           CurrencyType::Gold,
                                            CurrencyType::GoldenKey,         CurrencyType::MagicRune,
                                            CurrencyType::RedBean,           CurrencyType::GoldDungeonTicket,
                                            CurrencyType::SoulDungeonTicket, CurrencyType::TimeDungeonTicket};
/// The currencies the shop's items charge (or show as free and ad offers).
constexpr CurrencyType shopCurrencies[] = {CurrencyType::Free, CurrencyType::Ad, CurrencyType::Diamond,
                                           CurrencyType::Gold, CurrencyType::GoldenKey};
// The highest stepLimit that passes: 9 is accepted, 10 gives a finding.
constexpr int maxDailyShopStepLimit = 9;
/// The buried hands the battle raises near the hero.
constexpr int zombieHandEnemyId = 111;
constexpr std::size_t minQuizAnswers = 2;

// The array and the value must be of the same type T, so a member of another enumeration does not
// compile. N comes from the array, so a list can grow without a change here.
template <class T, std::size_t N>
bool contains(const T (&list)[N], T v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

// ---- Pointers ------------------------------------------------------------------------------------

std::string part(std::string_view key) { return std::string(key); }
std::string part(std::size_t index) { return std::to_string(index); }

// Adds each part behind a '/': ptr("", 3, "listBuff", 0) gives "/3/listBuff/0", and an empty base
// means the whole document. Parts are added as they are, without pointer escapes, so a key must
// hold neither '/' nor '~'; the field names passed here hold neither.
template <class... Parts>
std::string ptr(const std::string& base, const Parts&... parts) {
  std::string out = base;
  ((out += '/', out += part(parts)), ...);
  return out;
}

std::string listFile(std::string_view list) { return "config/" + std::string(list) + ".json"; }
std::string stageFile(int id) { return "config/Stages/" + std::to_string(id) + ".json"; }
std::string levelFile(int id) { return "config/Levels/" + std::to_string(id) + ".json"; }

/// The highest placeholder index of a composite format ({0}, {1,5:N2}, with {{ and }} as
/// literal braces): -1 for none, nothing when a placeholder is malformed.
std::optional<int> maxPlaceholder(std::string_view text) {
  // Starts below every real index so that a text without placeholders differs from one that uses
  // {0}. "{{x}} {0} {1,5:N2}" steps over the doubled braces, then sees 0 and 1, and returns 1.
  int highest = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') ++i;
      continue;
    }
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // The loop stops once index reaches 1000000, so the largest result is 9999999: a long run of
    // digits can overflow neither this sum nor the cast to int below.
    long index = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && index < 1000000) index = index * 10 + (text[j++] - '0');
    // No digit was read, as in "{}" or "{name}".
    if (j == i + 1) return std::nullopt;
    // Whatever stands between the index and the closing brace, such as an alignment or a number
    // format, is skipped unread.
    const std::size_t close = text.find('}', j);
    if (close == std::string_view::npos) return std::nullopt;
    highest = std::max(highest, static_cast<int>(index));
    // The loop's own step then moves past the closing brace, so it is not met again as a literal
    // one.
    i = close;
  }
  return highest;
}

// ---- The checks ----------------------------------------------------------------------------------

class Validator {
 public:
  // Both arguments are kept as references, so the set and the rules must outlive the validator.
  Validator(const ContentSet& c, const ContentRules& rules) : c_(c), rules_(rules) {}

  // The groups share nothing but the list of findings, so their order decides only the order of
  // the report. A new group has to be called here to take effect.
  std::vector<ContentFinding> run() {
    checkIds();
    checkDraws();
    checkBuildings();
    checkStages();
    checkCards();
    checkQuizzes();
    checkPrices();
    checkRewards();
    checkTexts();
    checkRows();
    checkResearchGraph();
    checkTalentIcons();
    checkFullContent();
    // Last, so the errors come first.
    findings_.insert(findings_.end(), c_.placeholders.begin(), c_.placeholders.end());
    // A member is not moved by a plain return, hence the explicit move. It empties the list, so
    // run() is meant for one call per validator.
    return std::move(findings_);
  }

 private:
  // Sets no level, so these findings take the default of ContentFinding, while the placeholders
  // that run() appends bring their own.
  void add(std::string file, std::string pointer, std::string reason) {
    findings_.push_back({std::move(file), std::move(pointer), std::move(reason)});
  }

  // Reports each entry whose key an earlier entry already has. keyOf gives the key as text, so
  // numeric ids and enumeration names go through the same map. Ids 5, 7, 5 give one finding at
  // "/2/id" that names position 0; a third 5 would give another, again naming 0.
  template <class T, class Key>
  void unique(std::string_view list, const AssetList<T>& assets, std::string_view key, Key&& keyOf) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < assets.size(); ++i) {
      if (!assets[i]) continue;
      const std::string k = keyOf(*assets[i]);
      // emplace leaves an existing entry alone, so the map keeps the first position of each key.
      auto [at, fresh] = seen.emplace(k, i);
      if (!fresh)
        add(listFile(list), ptr("", i, key), "duplicate " + std::string(key) + " " + k + " (first at " +
                                                 std::to_string(at->second) + "): lookups find only the first");
    }
  }

  bool hasHero(int id) const {
    return findFirst(c_.listHero, [&](const HeroAsset& h) { return h.id() == id; }) != nullptr;
  }
  bool hasRelic(int id) const {
    return findFirst(c_.listRelic, [&](const RelicAsset& r) { return r.id() == id; }) != nullptr;
  }
  bool hasEnemy(int id) const {
    return findFirst(c_.listEnemy, [&](const EnemyAsset& e) { return e.id() == id; }) != nullptr;
  }

  // Ids must be unique within their own list; a hero and an enemy may share a number. Lists keyed
  // by an enumeration compare the member names, which also makes the message readable.
  void checkIds() {
    const auto id = [](const auto& a) { return std::to_string(a.id()); };
    unique("listHero", c_.listHero, "id", id);
    unique("listEnemy", c_.listEnemy, "id", id);
    unique("listRelic", c_.listRelic, "id", id);
    unique("listPetAsset", c_.listPetAsset, "id", id);
    unique("listLevelUpUpgradeAsset", c_.listLevelUpUpgradeAsset, "id", id);
    unique("listProductPackage", c_.listProductPackage, "packageType",
           [](const ProductPackageAsset& p) { return engine::enumName(p.packageType); });
    unique("listBonusCardAsset", c_.listBonusCardAsset, "cardId",
           [](const BonusCardAsset& b) { return engine::enumName(b.cardId); });
    unique("listBuildingAsset", c_.listBuildingAsset, "buildingType",
           [](const BuildingAsset& b) { return engine::enumName(b.buildingType); });
    unique("listRewardInGame", c_.listRewardInGame, "rewardTypeInGame",
           [](const RewardInGameAsset& r) { return engine::enumName(r.rewardTypeInGame); });
    unique("listEventAttendanceAsset", c_.listEventAttendanceAsset, "attendanceId",
           [](const EventAttendanceAsset& e) { return engine::enumName(e.attendanceId); });
    // Talent ids key their saved flags.
    std::map<int, std::string> talents;
    for (std::size_t i = 0; i < c_.listTalentAsset.size(); ++i) {
      const TalentAsset* t = c_.listTalentAsset[i].get();
      if (!t) continue;
      // Left and right talents go into one map, because an id may appear once in the whole tree
      // and not once per side. The map holds the pointer of the first use, so a finding can name
      // both places.
      const auto see = [&](const TalentWave& w, std::string_view side) {
        const std::string at = ptr("", i, side, "id");
        auto [first, fresh] = talents.emplace(w.id, at);
        if (!fresh) add(listFile("listTalentAsset"), at, "duplicate talent id " + std::to_string(w.id) + " (first at " + first->second + ")");
      };
      see(t->talentLeft, "talentLeft");
      // Without hasRight the right side is not in use, and whatever id it holds must not count as
      // a duplicate.
      if (t->hasRight) see(t->talentRight, "talentRight");
    }
    if (!hasHero(1)) add(listFile("listHero"), "", "no hero with id 1, the hero every player starts with");
    // Zero is refused as well as a positive delay.
    if (c_.battleHud.resDroppingTransition.destroyDelay >= 0)
      add(listFile("BattleHudAsset"), "/resDroppingTransition/destroyDelay",
          "the pop-out's destroy delay must be negative: the same item flies on after it");
    if (!findFirst(c_.listPetAsset, [](const PetAsset& p) { return p.equipmentType == WeaponSlotType::Pet; }))
      add(listFile("listPetAsset"), "", "no pet of equipment type Pet, whose data the battle gives its pets");
    for (std::size_t i = 0; i < c_.listHeroUnlockingAsset.size(); ++i)
      if (const auto* u = c_.listHeroUnlockingAsset[i].get(); u && !hasHero(u->heroId))
        add(listFile("listHeroUnlockingAsset"), ptr("", i, "heroId"), "no hero with id " + std::to_string(u->heroId));
  }

  // One hero and one relic per grade are enough. There is no entry to point at when a grade is
  // absent, so the pointer stays empty and the finding concerns the whole file.
  void checkDraws() {
    for (QualityGrade g : drawnGrades) {
      if (!findFirst(c_.listHero, [&](const HeroAsset& h) { return h.grade == g; }))
        add(listFile("listHero"), "", "no hero of grade " + engine::enumName(g) + ", which chests and the black market draw");
      if (!findFirst(c_.listRelic, [&](const RelicAsset& r) { return r.grade == g; }))
        add(listFile("listRelic"), "", "no relic of grade " + engine::enumName(g) + ", which the black market draws");
    }
    // The relic page groups relics by these grades and crafting draws only them.
    for (std::size_t i = 0; i < c_.listRelic.size(); ++i) {
      // This direction is checked for relics alone; a hero of some other grade gives no finding.
      const RelicAsset* relic = c_.listRelic[i].get();
      if (relic && std::find(std::begin(drawnGrades), std::end(drawnGrades), relic->grade) == std::end(drawnGrades))
        add(listFile("listRelic"), ptr("", i, "grade"),
            "relic grade " + engine::enumName(relic->grade) + " is not Common, Rare, Epic or Legendary");
    }
  }

  void checkBuildings() {
    for (BuildingType t : shownBuildingTypes) {
      // The position is kept, not just the asset, because the icon findings below need it for
      // their pointer. The search stops at the first asset of the type; checkIds() reports a
      // second one.
      std::size_t index = 0;
      const auto& list = c_.listBuildingAsset;
      while (index < list.size() && !(list[index] && list[index]->buildingType == t)) ++index;
      // The index has run off the end, so there is no asset to take icons from and the lookup
      // below must be skipped.
      if (index == list.size()) {
        add(listFile("listBuildingAsset"), "", "no building asset of type " + engine::enumName(t));
        continue;
      }
      const BuildingAsset& b = *list[index];
      // Grades count from 1, so the loop asks for 1 to 6 inclusive. Each empty icon is a finding
      // of its own, and all of them point at the same listIcon.
      for (std::size_t grade = 1; grade <= buildingGradeCount; ++grade)
        if (b.iconOfGrade(static_cast<int>(grade)).empty())
          add(listFile("listBuildingAsset"), ptr("", index, "listIcon"),
              "no icon for grade " + std::to_string(grade) + " of " + engine::enumName(t));
    }
  }

  void checkStages() {
    // The map key is the stage id, which also names the file in each finding.
    for (const auto& [id, stage] : c_.stages) {
      if (!stage) continue;
      const std::string file = stageFile(id);
      for (std::size_t r = 0; r < stage->listRound.size(); ++r) {
        // bossId matters only in a round marked as a boss round; in others it is not looked at.
        const RoundInfo& round = stage->listRound[r];
        if (round.roundBoss && !hasEnemy(round.bossId))
          add(file, ptr("", "listRound", r, "bossId"), "no enemy with id " + std::to_string(round.bossId));
        // Every group of the round is checked, so an unknown enemy used in two groups gives two
        // findings, each with its own pointer.
        for (std::size_t g = 0; g < round.listEnemyInRound.size(); ++g)
          if (const int enemy = round.listEnemyInRound[g].enemyId; !hasEnemy(enemy))
            add(file, ptr("", "listRound", r, "listEnemyInRound", g, "enemyId"), "no enemy with id " + std::to_string(enemy));
      }
      // The win comes from a boss round's deaths: a stage that ends otherwise never ends.
      if (!stage->listRound.empty() && !stage->listRound.back().roundBoss)
        add(file, ptr("", "listRound", stage->listRound.size() - 1, "roundBoss"), "the last round must be a boss round");
      for (std::size_t i = 0; i < stage->listRelicId.size(); ++i)
        if (!hasRelic(stage->listRelicId[i]))
          add(file, ptr("", "listRelicId", i), "no relic with id " + std::to_string(stage->listRelicId[i]));
    }
  }

  // The at argument is the pointer of the buff that owns the condition. The value counts only when
  // hasCondition is set, so a buff without a condition may leave it at 0.
  void checkCondition(const std::string& file, const std::string& at, bool hasCondition, const BuffCondition& c) {
    if (hasCondition && !(c.valueFormation.value > 0))
      add(file, ptr(at, "condition", "valueFormation", "value"), "a condition value must be above 0");
  }

  void checkCards() {
    const std::string file = listFile("listLevelUpUpgradeAsset");
    for (std::size_t i = 0; i < c_.listLevelUpUpgradeAsset.size(); ++i) {
      const LevelUpUpgradeAsset* card = c_.listLevelUpUpgradeAsset[i].get();
      if (!card) continue;
      // A requireId of 0 means that the card needs no other. Any other number must be the id of a
      // card in this same list.
      if (card->requireId != 0 && !findFirst(c_.listLevelUpUpgradeAsset, [&](const LevelUpUpgradeAsset& other) {
            return other.id() == card->requireId;
          }))
        add(file, ptr("", i, "requireId"), "no card with id " + std::to_string(card->requireId));
      for (std::size_t b = 0; b < card->listBuff.size(); ++b)
        checkCondition(file, ptr("", i, "listBuff", b), card->listBuff[b].hasCondition, card->listBuff[b].condition);
    }
    // Relic buffs are held to the same rule for conditions as card buffs, though the list has
    // another name and file.
    for (std::size_t i = 0; i < c_.listRelic.size(); ++i) {
      if (!c_.listRelic[i]) continue;
      const auto& buffs = c_.listRelic[i]->listBuffFormation;
      for (std::size_t b = 0; b < buffs.size(); ++b)
        checkCondition(listFile("listRelic"), ptr("", i, "listBuffFormation", b), buffs[b].hasCondition, buffs[b].condition);
    }
  }

  void checkQuizzes() {
    const std::string file = listFile("listQuizAsset");
    for (std::size_t i = 0; i < c_.listQuizAsset.size(); ++i) {
      const QuizAsset* quiz = c_.listQuizAsset[i].get();
      if (!quiz) continue;
      const auto count = quiz->listAnswer.size();
      if (count < minQuizAnswers)
        add(file, ptr("", i, "listAnswer"), "a quiz needs at least " + std::to_string(minQuizAnswers) + " answers");
      // The first answer must carry 0, the second 1 and so on. That makes the stored index and the
      // position interchangeable, which the test of correctAnswerIndex against the count below
      // relies on.
      for (std::size_t a = 0; a < count; ++a)
        if (quiz->listAnswer[a].index != static_cast<int>(a))
          add(file, ptr("", i, "listAnswer", a, "index"), "an answer's index must be its position " + std::to_string(a));
      // With three answers 0 to 2 pass; with no answers nothing does.
      if (quiz->correctAnswerIndex < 0 || static_cast<std::size_t>(quiz->correctAnswerIndex) >= count)
        add(file, ptr("", i, "correctAnswerIndex"), "outside the list of answers");
    }
  }

  // The shop flag picks the set of currencies. A shop price must use one of shopCurrencies, while
  // any other price may be Free, Ad or one of storeCurrencies: MagicRune passes for a talent but
  // not for a shop item. A price of 0 passes, and one pricing can give two findings, for its
  // amount and for its currency.
  void checkPrice(const std::string& file, const std::string& at, const PackagePricing& p, bool shop) {
    if (p.price < 0) add(file, ptr(at, "price"), "a price below 0");
    const bool ok = shop ? contains(shopCurrencies, p.priceCurrency)
                         : p.priceCurrency == CurrencyType::Free || p.priceCurrency == CurrencyType::Ad ||
                               contains(storeCurrencies, p.priceCurrency);
    if (!ok)
      add(file, ptr(at, "priceCurrency"),
          engine::enumName(p.priceCurrency) + (shop ? " is not a currency of the shop" : " has no store to charge it"));
  }

  // Packages and daily shop entries are checked as shop prices, research and talents as store
  // prices. A package without pricing has nothing to check and is passed over.
  void checkPrices() {
    for (std::size_t i = 0; i < c_.listProductPackage.size(); ++i)
      if (const auto* p = c_.listProductPackage[i].get(); p && p->packagePricing)
        checkPrice(listFile("listProductPackage"), ptr("", i, "packagePricing"), *p->packagePricing, true);
    for (std::size_t i = 0; i < c_.listDailyShopAsset.size(); ++i) {
      const DailyShopAsset* d = c_.listDailyShopAsset[i].get();
      if (!d) continue;
      if (d->stepLimit > maxDailyShopStepLimit)
        add(listFile("listDailyShopAsset"), ptr("", i, "stepLimit"),
            "at most " + std::to_string(maxDailyShopStepLimit) + " a day");
      // This package sits inside the shop entry and is not looked up in listProductPackage, so its
      // pointer leads through productPackageAsset.
      if (d->productPackageAsset && d->productPackageAsset->packagePricing)
        checkPrice(listFile("listDailyShopAsset"), ptr("", i, "productPackageAsset", "packagePricing"),
                   *d->productPackageAsset->packagePricing, true);
    }
    for (std::size_t i = 0; i < c_.listResearchAsset.size(); ++i)
      if (const auto* r = c_.listResearchAsset[i].get())
        checkPrice(listFile("listResearchAsset"), ptr("", i, "pricing"), r->pricing, false);
    for (std::size_t i = 0; i < c_.listTalentAsset.size(); ++i) {
      const TalentAsset* t = c_.listTalentAsset[i].get();
      if (!t) continue;
      checkPrice(listFile("listTalentAsset"), ptr("", i, "talentLeft", "pricing"), t->talentLeft.pricing, false);
      // As with the ids, an unused right side is left out, so its pricing may hold anything.
      if (t->hasRight)
        checkPrice(listFile("listTalentAsset"), ptr("", i, "talentRight", "pricing"), t->talentRight.pricing, false);
    }
  }

  /// One reward item. validated: the list goes through the reward service's validation, which
  /// draws random items and clears skin ids.
  void checkItem(const std::string& file, const std::string& at, const PackageItem& item, bool validated) {
    const int id = item.itemId;
    // The reward type decides what itemId has to name. Types without a case of their own are
    // accepted with any id, so a new type that refers to an asset needs a case here.
    switch (item.rewardType) {
      case RewardType::RedBean:
        add(file, ptr(at, "rewardType"), "RedBean is granted into no store");
        break;
      // A skin id holds the hero id in front of its last digit: 32 divided by 10 gives hero 3.
      case RewardType::HeroSkin:
        if (validated) add(file, ptr(at, "rewardType"), "a HeroSkin in a validated list loses its skin id");
        if (!hasHero(id / 10)) add(file, ptr(at, "itemId"), "no hero with id " + std::to_string(id / 10));
        break;
      // With randomAmount set the id is not looked up, since it need not name a hero yet.
      case RewardType::HeroFragment:
        if (!item.randomAmount && !hasHero(id)) add(file, ptr(at, "itemId"), "no hero with id " + std::to_string(id));
        break;
      case RewardType::Artifact:
      case RewardType::RelicFragment:
        if (!item.randomAmount && !hasRelic(id)) add(file, ptr(at, "itemId"), "no relic with id " + std::to_string(id));
        break;
      // Here itemId is the number of a HeroProfession. A number without a member is recognised by
      // enumName() giving back its digits, and 0 or less is refused before that test. The finding
      // about randomAmount applies to validated lists alone; in others the id is checked even when
      // the flag is set.
      case RewardType::EquipmentEnhancementStone:
        if (validated && item.randomAmount)
          add(file, ptr(at, "randomAmount"), "a random enhancement stone in a validated list takes a relic id as its profession");
        else if (id <= 0 || engine::enumName(static_cast<HeroProfession>(id)) == std::to_string(id))
          add(file, ptr(at, "itemId"), std::to_string(id) + " is not a hero profession");
        break;
      default:
        break;
    }
  }

  // Expects the pointer of the list itself in at, because the index of each item is added straight
  // behind it.
  void checkItems(const std::string& file, const std::string& at, const std::vector<PackageItem>& items, bool validated) {
    for (std::size_t i = 0; i < items.size(); ++i) checkItem(file, ptr(at, i), items[i], validated);
  }

  // Everything in a package counts as validated, its daily lists included.
  void checkPackage(const std::string& file, const std::string& at, const ProductPackageAsset& p) {
    checkItems(file, ptr(at, "listPackage"), p.listPackage, true);
    // The cast gives null for any other kind of package. A PPA_DailyReward holds further rewards
    // by day, which listPackage does not contain, so their ids would go unchecked without this
    // step.
    if (const auto* daily = dynamic_cast<const PPA_DailyReward*>(&p)) {
      const auto& days = daily->listDailyPackage.listDay;
      for (std::size_t d = 0; d < days.size(); ++d)
        if (days[d]) checkItems(file, ptr(at, "listDailyPackage", "listDay", d, "listPackage"), days[d]->listPackage, true);
    }
  }

  // Goes through the places that hold reward items. Product packages, in their own list or inside
  // a daily shop entry, are checked as validated; the others pass false, so a HeroSkin is accepted
  // there if its hero exists. A new asset with rewards needs its own loop here.
  void checkRewards() {
    for (std::size_t i = 0; i < c_.listProductPackage.size(); ++i)
      if (c_.listProductPackage[i]) checkPackage(listFile("listProductPackage"), ptr("", i), *c_.listProductPackage[i]);
    for (std::size_t i = 0; i < c_.listDailyShopAsset.size(); ++i)
      if (c_.listDailyShopAsset[i] && c_.listDailyShopAsset[i]->productPackageAsset)
        checkPackage(listFile("listDailyShopAsset"), ptr("", i, "productPackageAsset"),
                     *c_.listDailyShopAsset[i]->productPackageAsset);
    for (std::size_t i = 0; i < c_.listHeroUnlockingAsset.size(); ++i)
      if (const auto* u = c_.listHeroUnlockingAsset[i].get(); u && u->listPackageAsset)
        checkItems(listFile("listHeroUnlockingAsset"), ptr("", i, "listPackageAsset", "listPackage"),
                   u->listPackageAsset->listPackage, false);
    for (std::size_t i = 0; i < c_.listTreasureAsset.size(); ++i)
      if (c_.listTreasureAsset[i])
        checkItem(listFile("listTreasureAsset"), ptr("", i, "packageItem"), c_.listTreasureAsset[i]->packageItem, false);
    for (std::size_t i = 0; i < c_.listStageAchievementAsset.size(); ++i) {
      if (!c_.listStageAchievementAsset[i]) continue;
      // Takes the stored pairs and not a lookup by key, so that k is the position in the file,
      // where a dictionary is a list of Key and Value objects.
      const auto& pairs = c_.listStageAchievementAsset[i]->mapReward.serializedKvps;
      for (std::size_t k = 0; k < pairs.size(); ++k)
        checkItems(listFile("listStageAchievementAsset"), ptr("", i, "mapReward", k, "Value", "listPackage"),
                   pairs[k].Value.listPackage, false);
    }
    for (std::size_t i = 0; i < c_.listOnlineRewardAsset.size(); ++i)
      if (c_.listOnlineRewardAsset[i])
        checkItem(listFile("listOnlineRewardAsset"), ptr("", i, "reward"), c_.listOnlineRewardAsset[i]->reward, false);
    for (std::size_t i = 0; i < c_.listEventAttendanceAsset.size(); ++i)
      if (c_.listEventAttendanceAsset[i])
        checkItems(listFile("listEventAttendanceAsset"), ptr("", i, "listReward"),
                   c_.listEventAttendanceAsset[i]->listReward, false);
    // Both halves of a pair are single items, so each gets its own call and its own pointer.
    for (std::size_t i = 0; i < c_.listDailyReward.size(); ++i) {
      if (!c_.listDailyReward[i]) continue;
      checkItem(listFile("listDailyReward"), ptr("", i, "pack1"), c_.listDailyReward[i]->pack1, false);
      checkItem(listFile("listDailyReward"), ptr("", i, "pack2"), c_.listDailyReward[i]->pack2, false);
    }
    for (std::size_t i = 0; i < c_.listAchievementAsset.size(); ++i)
      if (c_.listAchievementAsset[i])
        checkItem(listFile("listAchievementAsset"), ptr("", i, "reward"), c_.listAchievementAsset[i]->reward, false);
    for (const auto& [id, stage] : c_.stages)
      if (stage) checkItems(stageFile(id), ptr("", "listReward"), stage->listReward, false);
    for (const auto& [id, level] : c_.levels)
      if (level) checkItem(levelFile(id), ptr("", "reward"), level->reward, false);
  }

  /// A format filled with `values` values has a value for each placeholder.
  void checkFormat(const std::string& file, const std::string& at, std::string_view text, std::size_t values) {
    // Only the highest index matters: with two values "{0}/{1}" and a lone "{1}" pass, while "{2}"
    // fails because 2 >= 2. The test for 0 or above has to come before the cast, since -1, meaning
    // no placeholder, would turn into a huge unsigned number and fail every plain text.
    const auto highest = maxPlaceholder(text);
    if (!highest)
      add(file, at, "a malformed placeholder");
    else if (*highest >= 0 && static_cast<std::size_t>(*highest) >= values)
      add(file, at, "placeholder {" + std::to_string(*highest) + "} has no value (" + std::to_string(values) + " given)");
  }
  // A formation brings its own values, so the length of listValue is the count its content may
  // use.
  void checkFormation(const std::string& file, const std::string& at, const StringFormation& f) {
    checkFormat(file, ptr(at, "content"), f.content, f.listValue.size());
  }
  void checkFormation(const std::string& file, const std::string& at, const BuffValueFormation& f) {
    checkFormat(file, ptr(at, "content"), f.content, f.listValue.size());
  }

  // Calls each with the pointer of an entry and the entry itself. Null entries are left out but
  // still counted, so the pointer matches the position in the file.
  template <class T, class Each>
  void eachAsset(const AssetList<T>& list, Each&& each) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]) each(ptr("", i), *list[i]);
  }

  // Formations are checked against the values they carry, plain texts against a count given at the
  // call. That count has to match what the text is filled with where it is shown, so a change
  // there must be made here too.
  void checkTexts() {
    eachAsset(c_.listHero, [&](const std::string& at, const HeroAsset& h) {
      checkFormation(listFile("listHero"), ptr(at, "buffValueFormation"), h.buffValueFormation);
    });
    eachAsset(c_.listLevelUpUpgradeAsset, [&](const std::string& at, const LevelUpUpgradeAsset& card) {
      for (std::size_t b = 0; b < card.listBuff.size(); ++b)
        checkFormation(listFile("listLevelUpUpgradeAsset"), ptr(at, "listBuff", b, "buffValueFormation"),
                       card.listBuff[b].buffValueFormation);
    });
    eachAsset(c_.listFlagAsset, [&](const std::string& at, const FlagAsset& f) {
      checkFormation(listFile("listFlagAsset"), ptr(at, "buffFlag", "buffValueFormation"), f.buffFlag.buffValueFormation);
    });
    eachAsset(c_.listQuizAsset, [&](const std::string& at, const QuizAsset& q) {
      for (std::size_t d = 0; d < q.listDebuff.size(); ++d)
        checkFormation(listFile("listQuizAsset"), ptr(at, "listDebuff", d, "buffValueFormation"),
                       q.listDebuff[d].buffValueFormation);
    });
    // The content of a relic buff is held to one value, so {0} is the only placeholder that fits.
    eachAsset(c_.listRelic, [&](const std::string& at, const RelicAsset& r) {
      for (std::size_t b = 0; b < r.listBuffFormation.size(); ++b)
        checkFormat(listFile("listRelic"), ptr(at, "listBuffFormation", b, "content"), r.listBuffFormation[b].content, 1);
    });
    eachAsset(c_.listBonusCardAsset, [&](const std::string& at, const BonusCardAsset& b) {
      checkFormation(listFile("listBonusCardAsset"), ptr(at, "valueFormation"), b.valueFormation);
    });
    eachAsset(c_.listOnlineRewardAsset, [&](const std::string& at, const OnlineRewardAsset& o) {
      checkFormation(listFile("listOnlineRewardAsset"), ptr(at, "formation"), o.formation);
    });
    eachAsset(c_.listHeroSkillAsset, [&](const std::string& at, const HeroSkillAsset& s) {
      checkFormation(listFile("listHeroSkillAsset"), ptr(at, "valueFormation"), s.valueFormation);
    });
    eachAsset(c_.listEnemySkillAsset, [&](const std::string& at, const EnemySkillAsset& s) {
      checkFormation(listFile("listEnemySkillAsset"), ptr(at, "valueFormation"), s.valueFormation);
    });
    // A fate's description also gets one value.
    eachAsset(c_.listFateAsset, [&](const std::string& at, const FateAsset& f) {
      checkFormat(listFile("listFateAsset"), ptr(at, "description"), f.description, 1);
    });
    eachAsset(c_.listSpellAsset, [&](const std::string& at, const SpellAsset& s) {
      for (std::size_t u = 0; u < s.listUpgradeAsset.size(); ++u) {
        if (!s.listUpgradeAsset[u]) continue;
        const SpellUpgradeAsset& up = *s.listUpgradeAsset[u];
        const std::string upAt = ptr(at, "listUpgradeAsset", u);
        checkFormation(listFile("listSpellAsset"), ptr(upAt, "buffEffect"), up.buffEffect);
        // The upgrade's description has no values of its own and is measured against those of
        // buffEffect: with two values there, {0} and {1} fit in both texts.
        checkFormat(listFile("listSpellAsset"), ptr(upAt, "description"), up.description, up.buffEffect.listValue.size());
      }
    });
  }

  void checkRows() {
    const std::string file = listFile("listTimedRewardInfo");
    // Maps each row id to the place that first uses it. Quests and extra rows share this map,
    // because an id may be used once across both files.
    std::map<TimedRewardId, std::string> rows;
    // This first pass only records; emplace keeps the earliest quest for each id.
    for (std::size_t i = 0; i < c_.listQuestAsset.size(); ++i)
      if (c_.listQuestAsset[i]) rows.emplace(c_.listQuestAsset[i]->timedInfo.rewardId, listFile("listQuestAsset") + " " + ptr("", i));
    for (std::size_t i = 0; i < c_.listQuestAsset.size(); ++i) {
      if (!c_.listQuestAsset[i]) continue;
      const TimedRewardId id = c_.listQuestAsset[i]->timedInfo.rewardId;
      const std::string at = listFile("listQuestAsset") + " " + ptr("", i);
      // A quest whose own place differs from the recorded one came later. If quests 0 and 2 share
      // an id, the map holds the place of 0, so 2 is reported. The entry exists in every case, as
      // the first pass went over the same quests.
      if (rows[id] != at)
        add(listFile("listQuestAsset"), ptr("", i, "timedInfo", "rewardId"),
            "duplicate row " + engine::enumName(id) + " (first at " + rows[id] + ")");
    }
    for (std::size_t i = 0; i < c_.listTimedRewardInfo.size(); ++i) {
      const TimedRewardId id = c_.listTimedRewardInfo[i].rewardId;
      // Clashes with a quest as well as with an earlier row of this list, and the message names
      // whichever came first.
      auto [first, fresh] = rows.emplace(id, file + " " + ptr("", i));
      if (!fresh)
        add(file, ptr("", i, "rewardId"), "duplicate row " + engine::enumName(id) + " (first at " + first->second + ")");
    }
    // Looks in listTimedRewardInfo alone: a quest with one of these ids does not stand in for the
    // row.
    for (TimedRewardId id : extraRows)
      if (std::none_of(c_.listTimedRewardInfo.begin(), c_.listTimedRewardInfo.end(),
                       [&](const TimedRewardInfo& row) { return row.rewardId == id; }))
        add(file, "", "no row " + engine::enumName(id));
  }

  // The research graph: ids unique, neighbours that exist and list the node back, rings from 0,
  // and every node reachable from a ring-0 node (a node no learned neighbour can reach is never
  // learned).
  void checkResearchGraph() {
    const std::string file = listFile("listResearchNode");
    const auto& nodes = c_.listResearchNode;
    // Maps each node id to its first position. Links go by id, so with a duplicate they all lead
    // to the first node of that name.
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (!nodes[i]) continue;
      if (nodes[i]->id.empty()) add(file, ptr("", i, "id"), "a node without an id");
      auto [first, fresh] = index.emplace(nodes[i]->id, i);
      if (!fresh) add(file, ptr("", i, "id"), "duplicate node id " + nodes[i]->id + " (first at " + std::to_string(first->second) + ")");
      if (nodes[i]->ringIndex < 0) add(file, ptr("", i, "ringIndex"), "a ring below 0");
    }
    // True when n names id among its neighbours; used below to ask the other end of a link.
    const auto lists = [&](const ResearchNode& n, const std::string& id) {
      return std::find(n.listAround.begin(), n.listAround.end(), id) != n.listAround.end();
    };
    // Holds just the links that passed every test below. A link to itself, to an unknown node or
    // without an answer from the other side gives a finding and does not help to reach a node.
    std::vector<std::vector<std::size_t>> edges(nodes.size());
    bool anyRoot = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const ResearchNode* n = nodes[i].get();
      if (!n) continue;
      anyRoot = anyRoot || n->ringIndex == 0;
      for (std::size_t a = 0; a < n->listAround.size(); ++a) {
        const std::string& other = n->listAround[a];
        // The order of the tests matters: found may be read only after the comparison with end().
        // The node behind it is not null, since null nodes were not put in the index.
        const auto found = index.find(other);
        if (other == n->id) add(file, ptr("", i, "listAround", a), "a node is not its own neighbour");
        else if (found == index.end()) add(file, ptr("", i, "listAround", a), "no node with id " + other);
        else if (!lists(*nodes[found->second], n->id))
          add(file, ptr("", i, "listAround", a), other + " does not list " + n->id + " back");
        else edges[i].push_back(found->second);
      }
    }
    // An empty graph is accepted and must not be reported as lacking a ring-0 node.
    if (nodes.empty()) return;
    if (!anyRoot) {
      add(file, "", "no node on ring 0: nothing can be learned first");
      // Without a start each node would be reported as out of reach, so the one finding above
      // stands for them all.
      return;
    }
    // Walks the graph from all ring-0 nodes at once. If A is on ring 0 and linked to B, and B to
    // C, all three are marked, while a node D without links on ring 2 is reported.
    std::vector<bool> reached(nodes.size(), false);
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i] && nodes[i]->ringIndex == 0) {
        reached[i] = true;
        todo.push_back(i);
      }
    while (!todo.empty()) {
      const std::size_t at = todo.back();
      todo.pop_back();
      for (std::size_t next : edges[at])
        if (!reached[next]) {
          // Marked when it is put on the list and not when taken off, so a node enters once at
          // most. That ends the walk even though each link here runs both ways.
          reached[next] = true;
          todo.push_back(next);
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i] && !reached[i]) add(file, ptr("", i), "node " + nodes[i]->id + " cannot be reached from ring 0");
  }

  // Every talent has its picture (one per talent id).
  void checkTalentIcons() {
    const std::string file = listFile("listTalentIcon");
    // Filled completely before the talents are looked at, so the order of the icons does not
    // matter. An icon whose id belongs to no talent gives no finding.
    std::map<int, std::size_t> icons;
    for (std::size_t i = 0; i < c_.listTalentIcon.size(); ++i) {
      const TalentIcon* t = c_.listTalentIcon[i].get();
      if (!t) continue;
      auto [first, fresh] = icons.emplace(t->talentId, i);
      if (!fresh) add(file, ptr("", i, "talentId"), "duplicate talent id " + std::to_string(t->talentId));
    }
    for (std::size_t i = 0; i < c_.listTalentAsset.size(); ++i) {
      const TalentAsset* t = c_.listTalentAsset[i].get();
      if (!t) continue;
      if (!icons.contains(t->talentLeft.id))
        add(listFile("listTalentAsset"), ptr("", i, "talentLeft", "id"), "talent " + std::to_string(t->talentLeft.id) + " has no icon");
      // A row without a right talent needs one picture only.
      if (!t->hasRight) continue;
      if (!icons.contains(t->talentRight.id))
        add(listFile("listTalentAsset"), ptr("", i, "talentRight", "id"), "talent " + std::to_string(t->talentRight.id) + " has no icon");
    }
  }

  // These demands hold for a complete set. A caller with a partial one, such as a few stages, can
  // leave them out through the rules.
  void checkFullContent() {
    if (rules_.everyStageId) {
      if (c_.stages.empty()) add("config/Stages", "", "no stage");
      int expected = 1;
      // The map runs in rising order of id, so a jump shows a gap. Stages 1, 2 and 5 give one
      // finding, for stage 3, with the text "1 to 5"; expected then goes on from 6. Each gap is
      // reported once, at its first id.
      for (const auto& [id, stage] : c_.stages) {
        if (id != expected) add(stageFile(expected), "", "missing: stage ids run 1 to " + std::to_string(c_.stages.rbegin()->first));
        expected = id + 1;
        // Asks for the key alone and in one direction: a level without a stage gives no finding.
        if (!c_.levels.contains(id)) add(levelFile(id), "", "missing: every stage has its level");
      }
    }
    for (PackageType type : rules_.requiredPackageTypes)
      if (!findFirst(c_.listProductPackage, [&](const ProductPackageAsset& p) { return p.packageType == type; }))
        add(listFile("listProductPackage"), "", "no package " + engine::enumName(type));
    for (int id : rules_.requiredEnemyIds)
      if (!hasEnemy(id)) add(listFile("listEnemy"), "", "no enemy with id " + std::to_string(id));
  }

  const ContentSet& c_;
  const ContentRules& rules_;
  std::vector<ContentFinding> findings_;
};

}  // namespace

ContentRules ContentRules::shipped() {
  // The loop below counts through the numbers from GoldAd to CraftRelic, so it relies on the
  // enumeration having no holes between them. A package type added after CraftRelic is not
  // required until the upper end is moved.
  ContentRules rules;
  rules.everyStageId = true;
  // Every package type but None: each has a definition a shop item can name.
  for (int type = static_cast<int>(PackageType::GoldAd); type <= static_cast<int>(PackageType::CraftRelic); ++type)
    rules.requiredPackageTypes.push_back(static_cast<PackageType>(type));
  // The battle asks for this enemy by a fixed id, so no stage file need mention it and
  // checkStages() would not notice its absence.
  rules.requiredEnemyIds = {zombieHandEnemyId};
  return rules;
}

// Writes each error as its own line, in the order found, but sums up the rest by file: forty
// placeholders in one file give a single warning. The warnings come after the errors, sorted by
// file name.
void logFindings(const std::vector<ContentFinding>& findings) {
  std::map<std::string, int> placeholders;
  for (const ContentFinding& f : findings) {
    if (f.level == ContentFinding::Level::Error)
      engine::log::error("ContentValidator: " + f.toString());
    else
      ++placeholders[f.file];
  }
  for (const auto& [file, count] : placeholders)
    engine::log::warning("ContentValidator: " + file + ": " + std::to_string(count) + " placeholder value" +
                         (count == 1 ? "" : "s"));
}

// The validator lives for this one expression, so its references to content and rules stay valid
// throughout. The list also holds the set's placeholders, so a result that is not empty does not
// by itself mean an error; the level of each finding tells.
std::vector<ContentFinding> validateContent(const ContentSet& content, const ContentRules& rules) {
  return Validator(content, rules).run();
}

}  // namespace game

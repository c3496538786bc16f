// Fields of the shared records: formations, stats, buffs, rewards and prices.
#include <optional>
#include <string>

#include "battle/BuffTarget.h"
#include "battle/BuffValue.h"
#include "battle/DamageableStat.h"
#include "battle/EffectStat.h"
#include "battle/MovementStat.h"
#include "battle/WeaponStatSet.h"
#include "core/BuffValueFormation.h"
#include "core/MinMaxInt.h"
#include "core/StringFormation.h"
#include "core/ValueFormation.h"
#include "core/ValueIncrement.h"
#include "data/TimedRewardInfo.h"
#include "data/config/BattleHudAsset.h"
#include "data/config/BuffCondition.h"
#include "data/config/BuffFormation.h"
#include "data/config/ContentFields.h"
#include "data/config/DailyShopAsset.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/IndexedPackageItem.h"
#include "data/config/ListBuffFormation.h"
#include "data/config/ListDailyPackageItem.h"
#include "data/config/ListPackageAsset.h"
#include "data/config/ListPackageItem.h"
#include "data/config/PPA_DailyReward.h"
#include "data/config/PackageIcon.h"
#include "data/config/PackageItem.h"
#include "data/config/PackagePricing.h"
#include "data/config/PackagePricingBigNumber.h"
#include "data/config/PairPackageItemAsset.h"
#include "data/config/ProductPackageAsset.h"
#include "data/config/StringBuffIncrement.h"

namespace game {

// ---- Formations ----------------------------------------------------------------------------------

void readFields(ObjectReader& o, BuffValue& out) { o.field("value", out.value).field("percent", out.percent); }

// The keys match those of StringFormation, but the two types have separate overloads, so a change
// to this format does not carry over to the other one.
void readFields(ObjectReader& o, BuffValueFormation& out) {
  o.field("content", out.content).field("listValue", out.listValue);
}

// The bounds are stored as read: they are not compared or swapped here, so a pair such as min 5
// and max 2 reaches the using code in that order.
void readFields(ObjectReader& o, MinMaxInt& out) { o.field("min", out.min).field("max", out.max); }

void readFields(ObjectReader& o, ValueFormation& out) {
  o.field("isPercentage", out.isPercentage).field("value", out.value);
}

void readFields(ObjectReader& o, ValueIncrement& out) {
  // The cast picks the base overload, which reads "isPercentage" and "value" from this same JSON
  // object. Passing out uncast would select this function again and recurse without end. An
  // increment is thus one flat object with four keys, not a ValueFormation nested in a wrapper.
  readFields(o, static_cast<ValueFormation&>(out));
  o.field("incrementValue", out.incrementValue).field("incrementInterval", out.incrementInterval);
}

void readFields(ObjectReader& o, StringFormation& out) {
  o.field("content", out.content).field("listValue", out.listValue);
}

// ---- Battle records ------------------------------------------------------------------------------

void readFields(ObjectReader& o, BuffTarget& out) { o.field("entity", out.entity).field("stat", out.stat); }

void readFields(ObjectReader& o, EffectStat& out) {
  o.field("stackType", out.stackType).field("value", out.value).field("duration", out.duration);
  o.field("cooldown", out.cooldown);
}

// A combatant's speed sits at "movementStat/movSpeed", while a weapon has its own "movSpeed"
// inside its "stat" object. The same key name never meets itself in one object.
void readFields(ObjectReader& o, MovementStat& out) { o.field("movSpeed", out.movSpeed); }

void readFields(ObjectReader& o, DamageableStat& out) {
  o.field("maxHp", out.maxHp).field("defensePoint", out.defensePoint);
  o.field("damageReduction", out.damageReduction).field("recovery", out.recovery);
}

void readFields(ObjectReader& o, WeaponStat& out) {
  o.field("attackPoint", out.attackPoint).field("movSpeed", out.movSpeed).field("critRate", out.critRate);
  o.field("critDamage", out.critDamage).field("attackSpeed", out.attackSpeed).field("size", out.size);
  o.field("detectionRange", out.detectionRange).field("penetration", out.penetration);
  o.field("projectileCount", out.projectileCount).field("projectileDuration", out.projectileDuration);
  o.field("damageBuffSelf", out.damageBuffSelf);
}

void readFields(ObjectReader& o, WeaponEffect& out) { o.field("knockback", out.knockback); }

// Numbers and side effects of a weapon sit in two nested objects, so "knockback" belongs under
// "effect"; placed beside "attackPoint" it would not be looked up.
void readFields(ObjectReader& o, WeaponStatSet& out) { o.field("stat", out.stat).field("effect", out.effect); }

void readFields(ObjectReader& o, TimedRewardInfo& out) {
  o.field("rewardId", out.rewardId).field("timedStyle", out.timedStyle);
  o.field("timedHourEachStep", out.timedHourEachStep).field("stepLimit", out.stepLimit);
  o.field("timedCycle", out.timedCycle);
}

// ---- Buffs ---------------------------------------------------------------------------------------

void readFields(ObjectReader& o, BuffCondition& out) {
  o.field("conditionType", out.conditionType).field("valueFormation", out.valueFormation);
}

void readFields(ObjectReader& o, BuffFormation& out) {
  o.field("target", out.target).field("buffValue", out.buffValue).field("isShortDesc", out.isShortDesc);
}

// As with LevelUpBuff, the condition is stored even when "hasCondition" is false, so the flag has
// to be tested before the condition is applied.
void readFields(ObjectReader& o, StringBuffIncrement& out) {
  o.field("content", out.content).field("target", out.target).field("buildingType", out.buildingType);
  o.field("buffValue", out.buffValue).field("hasCondition", out.hasCondition).field("condition", out.condition);
}

// The wrapper adds one object level: the content writes {"list": [...]} and not a bare array. The
// same holds for the other list records below, each under its own key.
void readFields(ObjectReader& o, ListBuffFormation& out) { o.field("list", out.list); }

// ---- Rewards and prices --------------------------------------------------------------------------

void readFields(ObjectReader& o, PackageItem& out) {
  // Nothing here makes "randomAmount" choose between "amount" and "rangedAmount"; all of them are
  // filled, and the code that pays out the item decides.
  o.field("rewardType", out.rewardType).field("randomAmount", out.randomAmount).field("amount", out.amount);
  o.field("rangedAmount", out.rangedAmount).field("itemId", out.itemId).field("rewardValue", out.rewardValue);
}

void readFields(ObjectReader& o, ListPackageItem& out) { o.field("listPackage", out.listPackage); }

void readFields(ObjectReader& o, ListPackageAsset& out) { o.field("listPackage", out.listPackage); }

void readFields(ObjectReader& o, PairPackageItemAsset& out) { o.field("pack1", out.pack1).field("pack2", out.pack2); }

void readFields(ObjectReader& o, ListDailyPackageItem& out) { o.field("listDay", out.listDay); }

void readFields(ObjectReader& o, PackagePricing& out) {
  o.field("priceCurrency", out.priceCurrency).field("pid", out.pid).field("price", out.price);
}

// The keys are the same three as for PackagePricing; the type of out decides which record is
// filled. The JSON itself carries no mark that tells the two price kinds apart.
void readFields(ObjectReader& o, PackagePricingBigNumber& out) {
  o.field("priceCurrency", out.priceCurrency).field("pid", out.pid).field("price", out.price);
}

void readFields(ObjectReader& o, ProductPackageAsset& out) {
  o.field("packageType", out.packageType).field("packagePricing", out.packagePricing);
  o.field("listPackage", out.listPackage);
}

void readFields(ObjectReader& o, PPA_DailyReward& out) {
  // Reads the base package keys from the same object first. As with ValueIncrement, the cast is
  // what keeps this from calling itself.
  readFields(o, static_cast<ProductPackageAsset&>(out));
  o.field("listDailyPackage", out.listDailyPackage);
}

// Picks the class of a package from its content, since the pointer's static type names just the
// base. The presence of "listDailyPackage" is the mark, even if its value is null or an empty
// list: {"packageType": ..., "listDailyPackage": []} becomes a PPA_DailyReward, and the same
// object without that key a plain package.
void readValue(ContentReader& r, const Json& j, std::shared_ptr<const ProductPackageAsset>& out) {
  if (j.is_null()) {
    // An explicit null means no package, so a pointer that was set before is released.
    out.reset();
  } else if (j.is_object() && j.contains("listDailyPackage")) {
    // The object is read through its concrete type, which is what selects the readFields overload
    // with the daily list. Reading through a base reference would leave listDailyPackage unfilled.
    auto daily = std::make_shared<PPA_DailyReward>();
    readValue(r, j, *daily);
    // The pointer becomes one to a const base here. The shared pointer still remembers how to
    // destroy the PPA_DailyReward it was made with. It is handed over even when the read has
    // failed; the failure stays in r.
    out = std::move(daily);
  } else {
    // Values that are not objects also come here, so reporting a wrong JSON type is left to the
    // ordinary readValue.
    auto plain = std::make_shared<ProductPackageAsset>();
    readValue(r, j, *plain);
    out = std::move(plain);
  }
}

void readFields(ObjectReader& o, DailyShopAsset& out) {
  o.field("stepLimit", out.stepLimit).field("productPackageAsset", out.productPackageAsset);
}

void readFields(ObjectReader& o, HeroUnlockingAsset& out) {
  o.field("heroId", out.heroId).field("listPackageAsset", out.listPackageAsset);
  o.field("requiredStage", out.requiredStage);
}

void readFields(ObjectReader& o, PackageIcon& out) { o.field("type", out.type).field("icon", out.icon); }

void readFields(ObjectReader& o, IndexedPackageItem& out) {
  o.field("index", out.index).field("packageItem", out.packageItem);
}

// ---- Battle screen -------------------------------------------------------------------------------

void readFields(ObjectReader& o, FloatNumberLook& out) {
  o.field("rise", out.rise).field("lifetime", out.lifetime).field("fade", out.fade).field("fontSize", out.fontSize);
  o.field("characterSize", out.characterSize).field("color", out.color).field("punch", out.punch);
  o.field("punchTime", out.punchTime).field("sortingOrder", out.sortingOrder);
}

void readFields(ObjectReader& o, FlightOptionAsset& out) {
  o.field("itemScale", out.itemScale).field("spawnInterval", out.spawnInterval).field("duration", out.duration);
  o.field("jumpingRadius", out.jumpingRadius).field("jumpingRotationRange", out.jumpingRotationRange);
  o.field("destroyDelay", out.destroyDelay).field("localSpace", out.localSpace);
  // The tweening library's ease by its name ("OutQuad").
  std::string ease;
  // The ease is read as text first because the content names it, while the member holds an enum
  // value.
  o.field("movementEase", ease);
  // With no name to look up, movementEase keeps the value it had on entry. The defaults in
  // BattleHudAsset depend on this: the dropping transition uses OutQuad, the other two InQuad.
  if (ease.empty()) return;
  // An unknown name is reported through the reader and leaves movementEase untouched, so a
  // misspelt ease surfaces as a finding and not as a silently different motion.
  if (std::optional<engine::tween::Ease> named = engine::tween::easeFromName(ease))
    out.movementEase = *named;
  else
    o.reader().fail("movementEase: no ease named \"" + ease + "\"");
}

void readFields(ObjectReader& o, BattleHudAsset& out) {
  o.field("normalDamage", out.normalDamage).field("critDamage", out.critDamage).field("goldInGame", out.goldInGame);
  o.field("hpHero", out.hpHero).field("resDroppingTransition", out.resDroppingTransition);
  o.field("resFlyingTransition", out.resFlyingTransition).field("expFlyingTransition", out.expFlyingTransition);
}

}  // namespace game

// Fields of the asset classes: combatants, stages, battle cards, relics, research, spells, quests.
#include "data/IIdentifiable.h"
#include "data/config/AchievementAsset.h"
#include "data/config/BonusCardAsset.h"
#include "data/config/BuffFormationAsset.h"
#include "data/config/BuildingAsset.h"
#include "data/config/ContentFields.h"
#include "data/config/EnemyAsset.h"
#include "data/config/EnemySkillAsset.h"
#include "data/config/EventAttendanceAsset.h"
#include "data/config/FateAsset.h"
#include "data/config/FlagAsset.h"
#include "data/config/GemAsset.h"
#include "data/config/HeroAsset.h"
#include "data/config/HeroSkillAsset.h"
#include "data/config/HeroTalentAsset.h"
#include "data/config/LevelAsset.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "data/config/ListWaveRewardAsset.h"
#include "data/config/OnlineRewardAsset.h"
#include "data/config/PetAsset.h"
#include "data/config/QuestAsset.h"
#include "data/config/QuizAsset.h"
#include "data/config/RelicAsset.h"
#include "data/config/ResearchAsset.h"
#include "data/config/ResearchNode.h"
#include "data/config/Reward.h"
#include "data/config/RewardInGameAsset.h"
#include "data/config/RoundAsset.h"
#include "data/config/SoulRitualAsset.h"
#include "data/config/SpellAsset.h"
#include "data/config/SpellTrainingAsset.h"
#include "data/config/StageAchievementAsset.h"
#include "data/config/StageAsset.h"
#include "data/config/TalentAsset.h"
#include "data/config/TalentCustom.h"
#include "data/config/TreasureAsset.h"

namespace game {

namespace {
/// The id property every identifiable asset stores under "id".
void readId(ObjectReader& o, IIdentifiable& out) {
  // The id goes in through setId, so the value read is handed to a lambda instead of being bound
  // to a member with field. Taking the interface by reference lets one helper serve asset classes
  // that otherwise share nothing.
  o.property<std::int32_t>("id", [&](std::int32_t v) { out.setId(v); });
}

// Reads from the caller's own ObjectReader, so the fighting stats lie flat in the asset's JSON
// object, next to keys such as "displayName", and not under a nested combatant object. A stat
// added here becomes content of heroes, enemies, pets and buildings at once.
void readCombatant(ObjectReader& o, CombatantAsset& out) {
  o.field("movementStat", out.movementStat).field("damageableStat", out.damageableStat);
  o.field("listWeapon", out.listWeapon);
}
}  // namespace

// ---- Combatants ----------------------------------------------------------------------------------

void readFields(ObjectReader& o, HeroAsset& out) {
  // The shared parts come first and the hero's own keys follow, all from one JSON object. A key
  // added below must therefore differ from "id", "movementStat", "damageableStat" and
  // "listWeapon".
  readCombatant(o, out);
  readId(o, out);
  o.field("displayName", out.displayName).field("preview", out.preview);
  o.field("heroResurrection", out.heroResurrection).field("grade", out.grade);
  o.field("atkBuffPercent", out.atkBuffPercent).field("hpBuffPercent", out.hpBuffPercent);
  o.field("buffValueFormation", out.buffValueFormation);
}

// The enemy adds just its presentation to the shared combatant stats and id; the fight numbers
// come entirely through readCombatant.
void readFields(ObjectReader& o, EnemyAsset& out) {
  readCombatant(o, out);
  readId(o, out);
  o.field("preview", out.preview).field("displayName", out.displayName);
}

// The equipment type is stored apart from the id, so content has to give both: the id does not
// follow from the type or the other way round.
void readFields(ObjectReader& o, PetAsset& out) {
  readCombatant(o, out);
  readId(o, out);
  o.field("equipmentType", out.equipmentType).field("icon", out.icon).field("displayName", out.displayName);
}

void readFields(ObjectReader& o, BuildingAsset& out) {
  // There is no readId call, unlike in the other combatants: BuildingAsset::id() is computed from
  // buildingType. A building of type Wall has the id 4 with no "id" key involved, so adding one
  // would create a second source for the same number.
  readCombatant(o, out);
  o.field("displayName", out.displayName).field("requireLogCount", out.requireLogCount);
  // The order of the icons carries meaning: iconOfGrade takes entry grade - 1, so the first
  // element of "listIcon" is grade 1 and the third is grade 3. Inserting an icon in the middle
  // shifts the later grades.
  o.field("buildingType", out.buildingType).field("shadowIcon", out.shadowIcon).field("listIcon", out.listIcon);
}

// ---- Stages and rounds ---------------------------------------------------------------------------

void readFields(ObjectReader& o, StageAsset& out) {
  // A stage's number is not read from its object. When the whole content is loaded, the number
  // comes from the file name, so "3.json" is stored under key 3, and renaming the file renumbers
  // the stage.
  o.field("displayName", out.displayName).field("previewSmall", out.previewSmall);
  o.field("prefabTree", out.prefabTree).field("groundMaterial", out.groundMaterial);
  o.field("listRelicId", out.listRelicId).field("listRound", out.listRound).field("listReward", out.listReward);
}

// The boss flag and the boss id are read independently: "roundBoss" does not decide whether
// "bossId" is looked at. Code that uses a round has to combine the two itself.
void readFields(ObjectReader& o, RoundInfo& out) {
  o.field("roundBoss", out.roundBoss).field("bossId", out.bossId).field("listEnemyInRound", out.listEnemyInRound);
}

void readFields(ObjectReader& o, EnemyInRound& out) { o.field("enemyId", out.enemyId).field("count", out.count); }

void readFields(ObjectReader& o, StageAchievementAsset& out) {
  readId(o, out);
  o.field("bgStage", out.bgStage).field("previewStage", out.previewStage).field("nameStage", out.nameStage);
  o.field("mapReward", out.mapReward);
}

void readFields(ObjectReader& o, LevelAsset& out) {
  // This id lives in the level object, while the map of levels built by the content load is keyed
  // by the file name. The two numbers come from different places, so renumbering a level touches
  // both the file name and this key.
  readId(o, out);
  o.field("isHidden", out.isHidden).field("block", out.block).field("col", out.col);
  o.field("colHeight", out.colHeight).field("imageId", out.imageId).field("state", out.state);
  o.field("reward", out.reward);
}

void readFields(ObjectReader& o, RoundAsset& out) {
  o.field("bg", out.bg).field("wall", out.wall).field("connector", out.connector);
  o.field("emptyPrefab", out.emptyPrefab).field("floor", out.floor).field("decor", out.decor);
}

void readFields(ObjectReader& o, WaveRewardAsset& out) {
  o.field("requiredWave", out.requiredWave).field("bossId", out.bossId).field("reward", out.reward);
}

void readFields(ObjectReader& o, ListWaveRewardAsset& out) { o.field("listAsset", out.listAsset); }

// ---- Battle upgrades, flags, quiz and cards ------------------------------------------------------

void readFields(ObjectReader& o, LevelUpUpgradeAsset& out) {
  // The requirement on a building takes two separate keys, "requiredBuilding" and
  // "buildingRequired". The names differ just in word order but fill different members, so
  // swapping them is easy to miss when editing content or this code.
  readId(o, out);
  o.field("grade", out.grade).field("icon", out.icon).field("listBuff", out.listBuff);
  o.field("maxCount", out.maxCount).field("requiredBuilding", out.requiredBuilding);
  o.field("buildingRequired", out.buildingRequired).field("equipmentRequired", out.equipmentRequired);
  o.field("requireId", out.requireId);
}

// "hasCondition" does not gate the reading of "condition". A condition given with the flag off is
// still stored, so code that applies the buff has to look at the flag and not at whether a
// condition is present.
void readFields(ObjectReader& o, LevelUpBuff& out) {
  o.field("buffTarget", out.buffTarget).field("buildingType", out.buildingType);
  o.field("buffValueFormation", out.buffValueFormation).field("hasCondition", out.hasCondition);
  o.field("condition", out.condition);
}

void readFields(ObjectReader& o, FlagAsset& out) {
  // The duration is read whatever "hasDuration" says, so its value alone does not tell a timed
  // flag from a lasting one.
  o.field("buffFlag", out.buffFlag).field("icon", out.icon).field("hasDuration", out.hasDuration);
  o.field("duration", out.duration);
}

// Unlike LevelUpBuff, a flag's buff has no condition keys; the building type is the one thing that
// narrows the target further.
void readFields(ObjectReader& o, FlagBuff& out) {
  o.field("buffTarget", out.buffTarget).field("buildingType", out.buildingType);
  o.field("buffValueFormation", out.buffValueFormation);
}

void readFields(ObjectReader& o, QuizAsset& out) {
  // The key is "displayname" with a small n, while most neighbouring records use "displayName".
  // The key must match the content files letter for letter, so tidying the spelling here means
  // changing the files too.
  o.field("icon", out.icon).field("displayname", out.displayname).field("intro", out.intro);
  o.field("question", out.question).field("listAnswer", out.listAnswer);
  // The index is taken as it stands, without comparing it here with the length of "listAnswer". An
  // edit that removes an answer has to adjust this number by hand.
  o.field("correctAnswerIndex", out.correctAnswerIndex).field("listDebuff", out.listDebuff);
}

// Each answer also carries an explicit "index" next to its position in the list. Reordering
// answers moves the position but leaves this number alone.
void readFields(ObjectReader& o, Answer& out) {
  o.field("index", out.index).field("textAnswer", out.textAnswer).field("textFeedBack", out.textFeedBack);
}

void readFields(ObjectReader& o, DeBuff& out) {
  o.field("buffTarget", out.buffTarget).field("buffValueFormation", out.buffValueFormation);
}

void readFields(ObjectReader& o, TreasureAsset& out) { o.field("packageItem", out.packageItem); }

void readFields(ObjectReader& o, Reward& out) {
  o.field("packageItem", out.packageItem).field("buffTarget", out.buffTarget);
  o.field("buffValueFormation", out.buffValueFormation);
}

// "id" and "cardId" are separate keys filling separate members: the first goes through setId, the
// second is the card kind, where for example Gold is 10.
void readFields(ObjectReader& o, BonusCardAsset& out) {
  readId(o, out);
  o.field("cardId", out.cardId).field("cardName", out.cardName).field("cardIcon", out.cardIcon);
  o.field("valueFormation", out.valueFormation);
}

// Also does the whole work for FateAsset, so a key added here becomes a fate key as well.
void readFields(ObjectReader& o, WaveBonusAsset& out) {
  readId(o, out);
  o.field("grade", out.grade).field("displayName", out.displayName).field("description", out.description);
  o.field("value1", out.value1).field("colorTextName", out.colorTextName).field("icon", out.icon);
}

// The cast selects the WaveBonusAsset overload. Without it, overload resolution would pick this
// same function again and the call would recurse without end. FateAsset adds no key of its own;
// one added later belongs after this call.
void readFields(ObjectReader& o, FateAsset& out) { readFields(o, static_cast<WaveBonusAsset&>(out)); }

void readFields(ObjectReader& o, EnemySkillAsset& out) {
  o.field("skillType", out.skillType).field("icon", out.icon).field("skillNameDisplay", out.skillNameDisplay);
  o.field("effectStat", out.effectStat).field("valueFormation", out.valueFormation);
}

void readFields(ObjectReader& o, HeroSkillAsset& out) {
  o.field("skillType", out.skillType).field("icon", out.icon).field("skillNameDisplay", out.skillNameDisplay);
  o.field("valueFormation", out.valueFormation).field("duration", out.duration);
}

void readFields(ObjectReader& o, HeroTalentAsset& out) {
  readId(o, out);
  o.field("buff", out.buff).field("maxStackCount", out.maxStackCount);
}

// "isBuffElemental", "elemental" and "profession" are stored side by side without being checked
// against each other, so the flag can be set while the element is still None.
void readFields(ObjectReader& o, BuffFormationAsset& out) {
  o.field("isBuffElemental", out.isBuffElemental).field("elemental", out.elemental);
  o.field("description", out.description).field("profession", out.profession);
  o.field("mapBuffFormation", out.mapBuffFormation);
}

void readFields(ObjectReader& o, GemAsset& out) {
  o.field("grade", out.grade).field("icon", out.icon).field("nameGem", out.nameGem);
}

// ---- Relics, research, talents and spells --------------------------------------------------------

void readFields(ObjectReader& o, RelicAsset& out) {
  readId(o, out);
  o.field("icon", out.icon).field("displayName", out.displayName).field("description", out.description);
  o.field("grade", out.grade).field("listBuffFormation", out.listBuffFormation);
}

void readFields(ObjectReader& o, ResearchAsset& out) {
  o.field("buffFormation", out.buffFormation).field("pricing", out.pricing);
  o.field("isListSerial", out.isListSerial).field("listChildAsset", out.listChildAsset);
}

// The node's id is a plain member, so it is bound with field and does not pass through setId as
// the ids read by readId do.
void readFields(ObjectReader& o, ResearchNode& out) {
  o.field("id", out.id).field("ringIndex", out.ringIndex).field("buffFormation", out.buffFormation);
  o.field("listAround", out.listAround).field("icon", out.icon);
}

void readFields(ObjectReader& o, TalentIcon& out) { o.field("talentId", out.talentId).field("icon", out.icon); }

void readFields(ObjectReader& o, SoulRitualAsset& out) {
  o.field("buffFormation", out.buffFormation).field("pricing", out.pricing).field("chestReward", out.chestReward);
}

// The right-hand talent is read even when "hasRight" is false. Using code should test the flag
// before it touches talentRight, since that member exists either way.
void readFields(ObjectReader& o, TalentAsset& out) {
  o.field("talentLeft", out.talentLeft).field("hasRight", out.hasRight).field("talentRight", out.talentRight);
  o.field("requireReached", out.requireReached);
}

void readFields(ObjectReader& o, TalentWave& out) {
  o.field("id", out.id).field("pricing", out.pricing).field("buff", out.buff);
}

void readFields(ObjectReader& o, TalentCustom& out) {
  o.field("icon", out.icon).field("description", out.description).field("value", out.value);
}

// A spell is identified by "spellId" and has no separate "id" key, whereas a spell upgrade below
// carries both.
void readFields(ObjectReader& o, SpellAsset& out) {
  o.field("spellId", out.spellId).field("spellGroup", out.spellGroup).field("spellClass", out.spellClass);
  o.field("isExclusive", out.isExclusive).field("displayName", out.displayName);
  o.field("description", out.description).field("icon", out.icon).field("iconAwakening", out.iconAwakening);
  o.field("listUpgradeAsset", out.listUpgradeAsset);
}

void readFields(ObjectReader& o, SpellTrainingAsset& out) {
  readId(o, out);
  o.field("grade", out.grade).field("affectedGroup", out.affectedGroup).field("displayName", out.displayName);
  o.field("buffEffect", out.buffEffect);
}

// Two identities are read: "id" names the upgrade itself and "spellId" the spell, and both go in
// through setters.
void readFields(ObjectReader& o, SpellUpgradeAsset& out) {
  readId(o, out);
  o.field("grade", out.grade).field("affectedGroup", out.affectedGroup).field("displayName", out.displayName);
  o.field("description", out.description).field("buffEffect", out.buffEffect);
  // SpellId is named explicitly because the lambda passed to property does not tell it which type
  // to read. The value then reaches the object through setSpellId, not by direct access to a
  // member.
  o.property<SpellId>("spellId", [&](SpellId v) { out.setSpellId(v); });
}

// ---- Quests, online time, achievements, attendance, wheel rewards --------------------------------

void readFields(ObjectReader& o, QuestAsset& out) {
  o.field("title", out.title).field("description", out.description).field("timedInfo", out.timedInfo);
  o.field("dailyQuestStarValue", out.dailyQuestStarValue);
}

void readFields(ObjectReader& o, OnlineRewardAsset& out) {
  readId(o, out);
  o.field("formation", out.formation).field("reward", out.reward);
}

// No "id" is read for an achievement; "achievementType" is stored as an ordinary field.
void readFields(ObjectReader& o, AchievementAsset& out) {
  o.field("title", out.title).field("description", out.description);
  o.field("achievementType", out.achievementType).field("maxLevel", out.maxLevel);
  o.field("requireValue", out.requireValue).field("reward", out.reward);
}

void readFields(ObjectReader& o, EventAttendanceAsset& out) {
  o.field("attendanceId", out.attendanceId).field("periodActivationDay", out.periodActivationDay);
  o.field("periodInactivationDay", out.periodInactivationDay).field("listReward", out.listReward);
}

// The fixed amount and the range are both read, whatever "randomAmount" says. The choice between
// them is left to the code that grants the reward, so switching the flag needs no change to the
// other keys.
void readFields(ObjectReader& o, RewardInGameAsset& out) {
  o.field("rewardTypeInGame", out.rewardTypeInGame).field("randomAmount", out.randomAmount);
  o.field("amount", out.amount).field("rangedAmount", out.rangedAmount).field("imageReward", out.imageReward);
  o.field("formation", out.formation);
}

}  // namespace game

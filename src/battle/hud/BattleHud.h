#pragma once
// The battle screen's heads-up display, built in one place for every battle scene: the gold, log
// and crystal counters, the level bar, the pause, speed and settings buttons, the flag column,
// the hurt marker and the home arrow, the reward effects, and the scene's screen singletons
// (hurt flash, game speed, floating numbers, reward effects, drop flights). It also places the
// wave bar and the hidden-relic row when the scene has them. Templates of the screen are
// registered by registerBattleHud.
namespace engine {
class RectTransform;
}

namespace game {

class DamageNumberDirector;
class MetaDroppingRes;
class MetaExpBar;
class MetaFightHurt;
class MetaFlagBuff;
class MetaGameSpeed;
class MetaHomeAlert;
class MetaShowVfxReward;
class UiButtonSpeedBoost;
class UiIngamePause;
class UiResIngameGold;
class UiResIngameLog;
class UiResourceCrystal;

struct BattleHud {
  UiResIngameGold& gold;
  UiResIngameLog& log;
  UiResourceCrystal& crystal;
  MetaExpBar& expBar;
  UiIngamePause& pause;
  UiButtonSpeedBoost& speed;
  MetaFlagBuff& flags;
  MetaHomeAlert& homeAlert;
  MetaFightHurt& hurt;
  MetaGameSpeed& gameSpeed;
  DamageNumberDirector& numbers;
  MetaShowVfxReward& rewards;
  MetaDroppingRes& drops;
};

/// Builds the display on the battle screen's canvas; call it before the battle's first frame.
BattleHud buildBattleHud(engine::RectTransform& battleScreen);

/// The drop items, the flag item and the screen's popups.
void registerBattleHud();

}  // namespace game

#pragma once
// Pooled effects of the battle screen that the battle flow does not call yet: death effects, the
// floating coin and diamond amounts, the win effect with its sounds, and the skill effects pooled
// by name. Each is a few lines and they are read together.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/EventEnums.h"
#include "core/PoolingData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/SoundBuilder.h"

namespace engine {
class Template;
}

namespace game {

class Combatant;
class ObjectPooler;


/// Pulls a death effect at a unit's centre point.
class MetaEffectDie : public engine::Behaviour {
 public:
  PoolingData effectDie;
  engine::Ref<engine::SceneObject> showEffect(const Combatant& character);
};

class MetaEnemyDie : public MetaEffectDie {
 protected:
  void onEnable() override {}
  void onDisable() override {}
};

/// A coin or diamond amount floating up where it was earned.
class MetaVfxIngameCurrency : public engine::Behaviour {
 public:
  PoolingData fxCoin;
  PoolingData fxDiamond;
  /// Pulls the effect at pos with the amount as its text; action is not called, as the effect
  /// was left.
  engine::Ref<engine::SceneObject> showFxCoin(engine::Vector3 pos, int amount, std::function<void()> action,
                                              std::string_view prefix);
  engine::Ref<engine::SceneObject> showFxDiamond(engine::Vector3 pos, int amount, std::function<void()> action,
                                                 std::string_view prefix);
  void updateCoinUi(engine::Vector3 pos, int amount) { showFxCoin(pos, amount, nullptr, {}); }
  void updateDiamondUi(engine::Vector3 pos, int amount) { showFxDiamond(pos, amount, nullptr, {}); }
};

class MetaVfxFloatingCoin : public MetaVfxIngameCurrency {
 protected:
  void onEnable() override {}
  void onDisable() override {}
};

/// The sounds of the board screen.
class MetaSoundInGame : public engine::Behaviour {
 public:
  SoundBuilder soundMove, soundDown, soundAddTube, soundGameWin, soundClick, soundUndo, soundTubeFull;
  void playMove() { play(soundMove); }
  void playDown() { play(soundDown); }
  void playAddTube() { play(soundAddTube); }
  void playGameWin() { play(soundGameWin); }
  void playClick() { play(soundClick); }
  void playUndo() { play(soundUndo); }
  void playTubeFull() { play(soundTubeFull); }

 private:
  static void play(const SoundBuilder& sound);
};

/// The board screen's end: the background swells, the battle's queue is emptied, the menu shows
/// unless it is a win, and the win sound plays.
class MetaWinEffect : public engine::Behaviour {
 public:
  static constexpr float SWELL_SCALE = 1.1f;
  static constexpr float SWELL_DURATION = 1;
  engine::Ref<engine::Transform> backgroudGame;
  engine::Ref<engine::SceneObject> menu;
  engine::Ref<MetaSoundInGame> sound;
  PoolingData tubeFullEffectPooler;

  void showEffectPopupWin(GameResult gameResult);
  engine::Ref<engine::SceneObject> showEffect(engine::Vector3 pos);
};

/// One pool per skill-effect name, made on first use from the effect template of that name.
class MetaSkillVisualEffectPooler : public engine::Behaviour {
 public:
  /// The folder the effect templates are found in, by name.
  std::string effectFolder = "SkillEffects";
  engine::Ref<engine::SceneObject> pull(std::string_view effectName, engine::Vector3 position);

 private:
  std::map<std::string, PoolingData, std::less<>> pools_;
};

}  // namespace game

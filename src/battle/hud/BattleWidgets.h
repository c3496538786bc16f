#pragma once
// Small widgets of the battle screen that the battle flow does not drive yet (nothing calls them or
// raises what they wait for); each is a few lines and they are read together. Scenes and
// templates that hold them keep working.
#include <memory>
#include <string>
#include <vector>

#include "battle/FrameCallbackList.h"
#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "core/RunnerQueue.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Slider;
class Text;
class Button;
}  // namespace engine

namespace game {

class FateAsset;
class WaveBonusAsset;

/// A number that floats up from where it is shown and hides.
class FloatVfx : public engine::Behaviour {
 public:
  static constexpr float DURATION = 1;
  static constexpr engine::Vector2 MAX_OFFSET{0.2f, 0.1f};
  /// How far it rises (relative to where it starts).
  float rangeY = 1;
  /// At position plus a random offset up to +-0.2 right and +-0.1 up, then a 1 s linear rise by
  /// rangeY, then hidden.
  void show(engine::Vector3 position);
};

/// The shield counter.
class MetaShield : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> shieldCounter;
  engine::Ref<engine::Text> textShield;
  static MetaShield* instance();
  /// Shows the counter when shield < 0 (as the screen was left).
  void setAcativeShield(int shield);
  void SetTextShield(const std::string& text);

 protected:
  void awake() override;
  void onDestroy() override;
};

/// A progress bar with a show/hide switch: an enemy's life, the hero's cooking.
class UiEnemyHp : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> progressBar;
  void setHpPercent(float percent);
  void setShown(bool shown) { object().setActive(shown); }
};

class UiHeroCookingProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> progressBar;
  void setCookingPercent(float percent);
  void setShown(bool shown) { object().setActive(shown); }
};

/// Listens for the battle's start and each round; both do nothing.
class UiStageWave : public engine::Behaviour,
                    public IEventListener<OnGameInitializedEvent>,
                    public IEventListener<OnNewRoundStart> {
 public:
  void onEvent(OnGameInitializedEvent) override {}
  void onEvent(OnNewRoundStart) override {}

 protected:
  void onEnable() override;
  void onDisable() override;
};

class UiGameButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> buttonBuyGrid;
  static UiGameButton* instance();

 protected:
  void awake() override;
  void onDestroy() override;
};

class UiUserInfoBasic : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
};

/// The boss's life bar: a battle-frame callback while enabled, which does nothing without a boss.
class UiBossHp : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> sliderHp;
  engine::Ref<engine::Text> textHpLeft;
  engine::Ref<engine::Text> textTimeLeft;
  /// The bar full and the full-life text.
  void initUi();
  /// The minutes timer of seconds left.
  void setTimeLeft(std::int64_t seconds);
  void tickFrame() {}

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  FrameCallbackHandle frameCallback_;
};

/// Runs damage-number steps one after another.
class FloatDamageHp : public engine::Behaviour {
 public:
  static FloatDamageHp* instance();
  void show(std::shared_ptr<AsyncRunner> runner) { queue_.enqueue(std::move(runner)); }
  void currrentHpPositionChanged() {}

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  RunnerQueue queue_;
};

namespace VFXHelper {
void setStartColor(engine::ParticleSystem& fx, engine::Color color);
}

/// One row of the wave bonus history (its data is not shown).
class ILvWaveBonusHistory : public engine::Behaviour {
 public:
  void setData(const WaveBonusAsset*) {}
};

/// The wave bonus history panel: a row per bonus added (nothing adds one).
class MetaWaveBonus : public engine::Behaviour,
                      public IEventListener<OnNewRoundStart>,
                      public IEventListener<OnBonusAssetAddedEvent> {
 public:
  static constexpr float PANEL_DURATION = 0.3f;
  static constexpr float PANEL_SMALL_SCALE = 0.3f;

  engine::Color colorCurse, colorBonus, colorFate;
  engine::Ref<engine::CanvasGroup> panelHistory;
  engine::Ref<engine::Transform> layoutItemHistory;
  engine::TemplateOf<ILvWaveBonusHistory> itemHistoryTemplate;
  engine::Ref<engine::SceneObject> markerNoHistory;

  static MetaWaveBonus* instance();
  void onEvent(OnNewRoundStart) override {}
  void onEvent(OnBonusAssetAddedEvent e) override;
  /// The panel pops from 0.3 to full size and alpha 1 in 0.3 s divided by the game speed.
  void onClickButtonWaveBonus();
  void hidePanelHistory();

 protected:
  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine rebuildNextFrame();
};

/// The kill-progress bar: each kill of the main player fills it (nothing reports those kills).
class MetaTrainingUpgrade : public engine::Behaviour, public IEventListener<OnMainPlayerKilledEnemy> {
 public:
  static constexpr int MAX_REFRESH_COUNT = 10;
  static constexpr int MAX_CLAIM_ALL_COUNT = 3;
  static constexpr float FILL_SPEED = 3;

  bool testSkillUpgrade = false;
  int id = 0;
  engine::Ref<engine::Slider> progressBarLevel;
  int killsNeeded = 10;
  int killCount = 0;
  int refreshLeft = MAX_REFRESH_COUNT;
  int claimAllLeft = MAX_CLAIM_ALL_COUNT;

  static MetaTrainingUpgrade* instance();
  void onEvent(OnMainPlayerKilledEnemy) override;
  void onSkillUpgraded() { killCount -= killsNeeded; }
  void onRefreshedListUpgrade() { --refreshLeft; }
  void onClaimAllListUpgrade(const std::vector<const WaveBonusAsset*>&) { --claimAllLeft; }
  bool isUpgradeAssetReachedMaxCount(const WaveBonusAsset*) const { return false; }
  void onUpgradeSkill() {}

 protected:
  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

 private:
  RunnerQueue queue_;
};

/// A preview of an upgraded skill and its count.
class ILvUpgradedSkillPreview : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textCount;
  const WaveBonusAsset* asset = nullptr;
};

class UiListUpgradedSkill : public engine::Behaviour {
 public:
  engine::TemplateOf<ILvUpgradedSkillPreview> previewTemplate;
  engine::Ref<engine::Transform> layout;
  std::vector<engine::Ref<ILvUpgradedSkillPreview>> previews;
  void addNewSkillPreview(const WaveBonusAsset* upgradeAsset);
  void updateCount(const WaveBonusAsset* upgradeAsset, int value);
};

/// The fate cards: an instance, an empty handler of the fate-card event, the claimed fate kept.
class MetaFate : public engine::Behaviour, public IEventListener<OnIngameFateCardUpdatedEvent> {
 public:
  static MetaFate* instance();
  void onEvent(OnIngameFateCardUpdatedEvent) override {}
  void onClaimFate(std::shared_ptr<const FateAsset> fateAsset) { claimed_ = std::move(fateAsset); }
  void onClickButtonBuy() {}
  const std::shared_ptr<const FateAsset>& claimed() const { return claimed_; }

 protected:
  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<const FateAsset> claimed_;
};

class ILvFate : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  void setData(const FateAsset& fateAsset);
};

}  // namespace game

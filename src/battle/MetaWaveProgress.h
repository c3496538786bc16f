#pragma once
// MetaWaveProgress: the wave timer and the wave bar of the battle screen. For each round of the
// stage it counts 20 s of engine time (held while the battle is paused, skippable with the
// next-round button), asks the controller for the round, waits until every enemy is dead and
// records the best wave. The bar carries one marker per round and slides along long stages.
#include <functional>
#include <vector>

#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BattleController;
class ItemIngameWave;
class TzSlider;
class UiBossSpawnTime;

class MetaWaveProgress : public engine::Behaviour,
                         public IEventListener<OnGameInitializedEvent>,
                         public IEventListener<OnNewRoundStart> {
 public:
  /// Spacing of the markers and slide step of the bar, in canvas units.
  static constexpr float ITEM_RANGE = 200;
  /// Engine seconds of one wave's countdown.
  static constexpr float WAVE_SECONDS = 20;

  engine::TemplateOf<ItemIngameWave> waveItemTemplate;
  /// Parent of the markers; it moves with the bar.
  engine::Ref<engine::RectTransform> listItemLayout;
  /// The wave bar, 0 to 1 over the whole stage.
  engine::Ref<TzSlider> progressBarWave;
  engine::Ref<engine::Text> textBestWave;
  /// Elapsed part of a countdown -> filled part of one wave's stretch of the bar; linear when empty.
  std::function<float(float)> fillingWaveCurve;
  engine::Ref<UiBossSpawnTime> countdown;
  /// Skips the running countdown; hidden during the last one.
  engine::Ref<engine::SceneObject> buttonNextRound;
  /// The markers, in round order.
  std::vector<engine::Ref<ItemIngameWave>> listWaveItem;
  /// Width given to the bar: rounds x ITEM_RANGE.
  float barWidth = 0;
  /// 0, 20, 40, ..., 20 x rounds.
  std::vector<float> waveTimes;
  /// Set by the next-round button, taken by the countdown.
  bool skipRequested = false;

  /// Markers, bar width, the wave routine and the best-wave text, for the running battle's stage.
  void initUi();
  /// Ends the running countdown at its next frame; the first time on this install, also queues
  /// (with pausing) the dialog that explains the skip.
  void onClickButtonNextRound();
  static float getItemPosX(int waveIndex) { return static_cast<float>(waveIndex + 1) * ITEM_RANGE; }
  void updateBestWaveText();

  void onEvent(OnGameInitializedEvent e) override;
  void onEvent(OnNewRoundStart e) override;

  /// The wave bar with its markers' parent, best-wave text, countdown and next-round button, on a
  /// new child of parent; the battle screen places it.
  static MetaWaveProgress& build(engine::Transform& parent);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine fillTheBar();
  engine::Routine waitForRoundClear(int waveIndex);
  void setBarValue(float value);
  void slideBar(int waveIndex, int roundCount);
  void addWaveItem(int waveIndex);
  int roundCount() const;

  engine::Ref<BattleController> controller_;
};

}  // namespace game

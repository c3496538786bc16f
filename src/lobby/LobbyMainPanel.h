#pragma once
// LobbyMainPanel: the lobby's pager, five page-snapping pages over a tab bar with a sliding handle.
// It starts the lobby (listener fade-in, game speed 1, tabs and pages set up one at a time, then
// the world page), unlocks pages by the reached stage, switches among the three music players on
// a page change and publishes LobbyPageChangedEvent after every real change. Nothing is saved:
// every lobby load opens on the world page.
//
// LobbyPageScrollbarItem: one tab of the bar, focused (wider when the bar is extended, scaled,
// coloured) while its page shows.
#include <functional>
#include <vector>

#include "core/AppEvents.h"
#include "core/BackPressHandler.h"
#include "core/IEventListener.h"
#include "core/QuestEvents.h"
#include "core/TzCallback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LobbyPageView;
class MusicPlayer;
class ScrollRectBase;

class LobbyPageScrollbarItem : public engine::Behaviour {
 public:
  static constexpr float FOCUS_DURATION = 0.3f;
  static constexpr float FOCUS_SCALE = 1.25f;
  static constexpr const char* animatorFlag = "Active";
  static constexpr engine::Color UNFOCUS_LABEL_COLOR{230 / 255.f, 230 / 255.f, 230 / 255.f, 1};

  engine::Ref<engine::Button> buttonClick;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> fx;
  engine::Ref<engine::SceneObject> iconLocked;
  engine::Ref<engine::Transform> scaler;
  engine::Ref<engine::Text> textPageLabel;
  engine::Color focusLabelColor{1, 1, 1, 1};

  int pageIndex = 0;
  TzCallback<bool, int> pageUnlockedChecker;
  std::function<void(int)> callbackGuideWhileLocked;

  void init(int index, TzCallback<bool, int> unlockedChecker, std::function<void(int)> guideWhileLocked);
  void AddButtonClick(std::function<void(int)> onClick);
  void focus();
  void unfocus();
  void reAlignOnMainPageChanged(int mainPage);
  void alignToMainPage(int mainPage, float duration);
  /// Slot s counts tab widths from the bar's left edge.
  void moveToSlot(float slot, float duration);
  void onClickTab();

 private:
  engine::Routine alignNextFrame();
  void setWidth(float width);
  engine::RectTransform* rect() const;
  std::function<void(int)> onClick_;
};

class LobbyMainPanel : public engine::Behaviour,
                       public IBackPressListener,
                       public IEventListener<OnProductPackageRewarded>,
                       public IEventListener<CheckNotificationEvent> {
 public:
  static constexpr float DESIGN_WIDTH = 1080;
  static constexpr float DESIGN_HEIGHT = 1920;
  static constexpr int PAGE_SHOP_INDEX = 0;
  static constexpr int PAGE_HERO_INDEX = 1;
  static constexpr int PAGE_WORLD_INDEX = 2;
  static constexpr int PAGE_BUILD_INDEX = 3;
  static constexpr int PAGE_RELIC_INDEX = 4;
  static constexpr float BGM_FADE_DURATION = 0.5f;

  /// The live pager; empty outside the lobby.
  static engine::Ref<LobbyMainPanel> instance();

  engine::Ref<ScrollRectBase> scrollView;
  engine::Ref<engine::RectTransform> cellMatch;
  engine::Ref<engine::RectTransform> scrollBarHand;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool extendScrollbarMainPage = false;
  float scrollbarHandPadding = 0;
  std::vector<engine::Ref<LobbyPageView>> pageViews;
  std::vector<engine::Ref<LobbyPageScrollbarItem>> scrollBarItems;
  engine::Ref<MusicPlayer> bgmHero;
  engine::Ref<MusicPlayer> bgmBattle;
  engine::Ref<MusicPlayer> bgmBuild;

  float pageButtonWidth() const { return pageButtonWidth_; }
  int currentPageIndex() const { return currentPageIndex_; }
  int pageCount = 0;
  bool isInitialized = false;

  static bool checkPageUnlocked(int pageIndex);
  static void showLockedPageGuide(int pageIndex);
  void switchMusic(int fromPage, int toPage);
  void goToPage(int nextPageIndex);
  void EndDragItem(int pageIndex);
  void onScrollValueChanged(engine::Vector2 position);
  void requestNotificationRefresh();

  bool onBackPress() override { return false; }
  void onEvent(OnProductPackageRewarded) override { requestNotificationRefresh(); }
  void onEvent(CheckNotificationEvent) override { requestNotificationRefresh(); }

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::Routine init();
  engine::Routine refreshNextFrame();
  static void play(const engine::Ref<MusicPlayer>& player);
  static void pause(const engine::Ref<MusicPlayer>& player);
  float pageButtonWidth_ = 0;
  int currentPageIndex_ = 0;
};

}  // namespace game

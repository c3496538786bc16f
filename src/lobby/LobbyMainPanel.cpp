/*
 * Runs the lobby's pager: a scroll view of pages, a bar of tabs and the music that goes with each
 * page. start launches init, which waits a frame, gives every tab and page its index and unlock
 * test, and opens the world page. A tap on an open tab and the end of a drag both lead to
 * goToPage, which moves the view, swaps the pages, rearranges the tabs and announces the change.
 * The tabs read their width and layout from the panel through instance(), so awake has to register
 * it and compute the width before they are placed.
 */
#include "lobby/LobbyMainPanel.h"

#include <cmath>
#include <string>

#include "battle/BattleSession.h"
#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/EventListenerExtensions.h"
#include "core/LobbyEvents.h"
#include "data/StageProgressData.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/LobbyPageView.h"
#include "ui/MusicPlayer.h"
#include "ui/NotificationNode.h"
#include "ui/ScrollRectBase.h"

namespace game {

namespace {

engine::StaticSlot<engine::Ref<LobbyMainPanel>> instanceSlot("LobbyMainPanel.instance");

constexpr float kToastTime = 1.5f;

}  // namespace

// ---- One tab ------------------------------------------------------------------------------------

engine::RectTransform* LobbyPageScrollbarItem::rect() const { return engine::rectOf(object()); }

void LobbyPageScrollbarItem::init(int index, TzCallback<bool, int> unlockedChecker,
                                  std::function<void(int)> guideWhileLocked) {
  pageIndex = index;
  pageUnlockedChecker = std::move(unlockedChecker);
  callbackGuideWhileLocked = std::move(guideWhileLocked);
  // The lock icon is judged here, at init, and shows only when a checker is given and refuses the
  // page.
  if (engine::SceneObject* lock = iconLocked.get())
    lock->setActive(pageUnlockedChecker && !pageUnlockedChecker(pageIndex));
  unfocus();
  if (object().activeInHierarchy()) startRoutine(alignNextFrame());
}

engine::Routine LobbyPageScrollbarItem::alignNextFrame() {
  co_await engine::nextFrame();
  const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  // Duration 0 places the tab without a tween. The fallback page 0 has no effect, since moveToSlot
  // returns when there is no panel.
  alignToMainPage(pager ? pager->currentPageIndex() : 0, 0);
}

void LobbyPageScrollbarItem::AddButtonClick(std::function<void(int)> onClick) {
  onClick_ = std::move(onClick);
  if (engine::Button* button = buttonClick.get())
    button->onClick().add(engine::Ref<LobbyPageScrollbarItem>(*this), &LobbyPageScrollbarItem::onClickTab);
}

void LobbyPageScrollbarItem::onClickTab() {
  if (pageUnlockedChecker && pageUnlockedChecker(pageIndex)) {
    if (onClick_) onClick_(pageIndex);
  } else if (callbackGuideWhileLocked) {
    callbackGuideWhileLocked(pageIndex);
  }
}

void LobbyPageScrollbarItem::setWidth(float width) {
  if (engine::RectTransform* r = rect()) r->setSizeDelta({width, r->sizeDelta().y});
}

void LobbyPageScrollbarItem::moveToSlot(float slot, float duration) {
  engine::RectTransform* r = rect();
  const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  if (!r || !pager) return;
  // A slot counts tab widths from the bar's left end, and taking off half the design width turns
  // it into an offset from the centre. For example, with a design width of 1200 and tabs of 200,
  // slot 2.5 gives 500 - 600 = -100.
  const float x = pager->pageButtonWidth() * slot - LobbyMainPanel::DESIGN_WIDTH / 2;
  if (duration != 0)
    engine::tween::anchorPosX(*r, x, duration).setLink(object());
  else
    r->setAnchoredPosition({x, r->anchoredPosition().y});
}

void LobbyPageScrollbarItem::alignToMainPage(int mainPage, float duration) {
  const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  const bool extended = pager && pager->extendScrollbarMainPage;
  // In the extended bar the focused tab is two widths wide, which pushes the tabs to its right
  // along by one. With page 2 focused, tab 1 is centred at 1.5 and tab 3 at 4.5. Otherwise a tab's
  // centre is its index plus 0.5.
  moveToSlot(static_cast<float>(pageIndex) + (mainPage < pageIndex && extended ? 1.5f : 0.5f), duration);
}

void LobbyPageScrollbarItem::reAlignOnMainPageChanged(int mainPage) {
  const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  // With equal widths the centres do not depend on the focused page, so only the extended bar has
  // to move its tabs.
  if (pager && pager->extendScrollbarMainPage) alignToMainPage(mainPage, FOCUS_DURATION);
}

void LobbyPageScrollbarItem::focus() {
  const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  const bool extended = pager && pager->extendScrollbarMainPage;
  const float width = pager ? pager->pageButtonWidth() : 0;
  setWidth(extended ? 2 * width : width);
  // A double-width tab covers the slots from its index to index + 2, so its centre is index + 1:
  // tab 2 covers 2 to 4 and sits at 3.
  moveToSlot(static_cast<float>(pageIndex) + (extended ? 1.f : 0.5f), FOCUS_DURATION);
  if (engine::Animator* a = animator.get()) a->setBool(animatorFlag, true);
  if (engine::SceneObject* effect = fx.get()) effect->setActive(true);
  if (engine::Transform* s = scaler.get()) engine::tween::scale(*s, FOCUS_SCALE, FOCUS_DURATION).setLink(object());
  if (engine::Text* label = textPageLabel.get())
    engine::tween::color(*label, focusLabelColor, FOCUS_DURATION).setLink(object());
}

// Resets width and look but not the position; the caller realigns the tab once the new main page
// is known.
void LobbyPageScrollbarItem::unfocus() {
  const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance();
  setWidth(pager ? pager->pageButtonWidth() : 0);
  if (engine::Animator* a = animator.get()) a->setBool(animatorFlag, false);
  if (engine::SceneObject* effect = fx.get()) effect->setActive(false);
  if (engine::Transform* s = scaler.get()) engine::tween::scale(*s, 1.f, FOCUS_DURATION).setLink(object());
  if (engine::Text* label = textPageLabel.get())
    engine::tween::color(*label, UNFOCUS_LABEL_COLOR, FOCUS_DURATION).setLink(object());
}

// ---- The pager ----------------------------------------------------------------------------------

engine::Ref<LobbyMainPanel> LobbyMainPanel::instance() {
  // Before a panel has registered, callers get an empty reference, so they have to test it.
  return instanceSlot.has() ? instanceSlot.get() : engine::Ref<LobbyMainPanel>();
}

// With stage 1 reached, the hero and relic pages are open and the build page is not; it follows at
// 2. An index outside these cases counts as unlocked, so goToPage checks the range itself.
bool LobbyMainPanel::checkPageUnlocked(int pageIndex) {
  const int reached = StageProgressData::reachedIndex();
  switch (pageIndex) {
    case PAGE_SHOP_INDEX: return false;
    case PAGE_HERO_INDEX: return reached > 0;
    case PAGE_WORLD_INDEX: return true;
    case PAGE_BUILD_INDEX: return reached >= 2;
    case PAGE_RELIC_INDEX: return reached > 0;
    default: return true;
  }
}

void LobbyMainPanel::showLockedPageGuide(int pageIndex) {
  std::string message;
  if (pageIndex == PAGE_SHOP_INDEX) {
    message = CommonUtils::FormatString(Texts::lobbyShopLocked);
  } else if (pageIndex == PAGE_HERO_INDEX || pageIndex == PAGE_BUILD_INDEX || pageIndex == PAGE_RELIC_INDEX) {
    // These stages mirror the thresholds in checkPageUnlocked, where above 0 means 1 or more;
    // change both together or the toast names the wrong stage.
    const int stage = pageIndex == PAGE_BUILD_INDEX ? 2 : 1;
    message = CommonUtils::FormatString(Texts::lobbyPageGuide, CommonUtils::FormatString(Texts::lobbyStageLabel, stage));
  } else {
    message = std::string(Texts::lobbyPageLocked);
  }
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, kToastTime);
}

void LobbyMainPanel::play(const engine::Ref<MusicPlayer>& player) {
  if (MusicPlayer* p = player.get()) p->playClip(BGM_FADE_DURATION);
}

void LobbyMainPanel::pause(const engine::Ref<MusicPlayer>& player) {
  if (MusicPlayer* p = player.get()) p->pause(BGM_FADE_DURATION);
}

// Relies on the page order, with the hero side below the world page and the build side above it. A
// move between two pages on the same side matches no branch, so the current track plays on.
void LobbyMainPanel::switchMusic(int fromPage, int toPage) {
  if (fromPage != PAGE_WORLD_INDEX && toPage == PAGE_WORLD_INDEX) {
    play(bgmBattle);
    pause(bgmHero);
    pause(bgmBuild);
  } else if (fromPage <= PAGE_WORLD_INDEX && toPage >= PAGE_BUILD_INDEX) {
    pause(bgmBattle);
    pause(bgmHero);
    play(bgmBuild);
  } else if (fromPage >= PAGE_WORLD_INDEX && toPage <= PAGE_HERO_INDEX) {
    pause(bgmBuild);
    pause(bgmBattle);
    play(bgmHero);
  }
}

void LobbyMainPanel::goToPage(int nextPageIndex) {
  switchMusic(currentPageIndex_, nextPageIndex);
  // Refuses the page already open, a locked page and an index without a page view. The trace below
  // records refused requests too.
  const bool accepted = nextPageIndex != currentPageIndex_ && checkPageUnlocked(nextPageIndex) &&
                        nextPageIndex >= 0 && nextPageIndex < static_cast<int>(pageViews.size());
  engine::trace::emit(Texts::traceLobbyPage, {{"from", currentPageIndex_}, {"to", nextPageIndex}, {"accepted", accepted}});
  if (!accepted) return;
  if (ScrollRectBase* view = scrollView.get()) view->SetPage(nextPageIndex, true);
  // Both lookups answer null outside their list, so a tab bar shorter than the page list needs no
  // extra test.
  const auto pageAt = [this](int index) -> LobbyPageView* {
    return index >= 0 && index < static_cast<int>(pageViews.size()) ? pageViews[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
  };
  const auto tabAt = [this](int index) -> LobbyPageScrollbarItem* {
    return index >= 0 && index < static_cast<int>(scrollBarItems.size())
               ? scrollBarItems[static_cast<std::size_t>(index)].get()
               : nullptr;
  };
  if (LobbyPageView* current = pageAt(currentPageIndex_)) current->hide(0.5f);
  if (LobbyPageView* next = pageAt(nextPageIndex)) next->show();
  // Only tabs from the old page up to, but not including, the new one change place. Going from 2
  // to 4 collects 2 and 3: tab 2 moves from 3 to 2.5 and tab 3 from 4.5 to 3.5 in the extended
  // bar. The new tab is left out because focus places it.
  std::vector<int> passed;
  const int stepDir = nextPageIndex < currentPageIndex_ ? -1 : 1;
  for (int i = currentPageIndex_; i != nextPageIndex; i += stepDir) passed.push_back(i);
  if (LobbyPageScrollbarItem* tab = tabAt(currentPageIndex_)) tab->unfocus();
  if (LobbyPageScrollbarItem* tab = tabAt(nextPageIndex)) tab->focus();
  for (int i : passed)
    if (LobbyPageScrollbarItem* tab = tabAt(i)) tab->reAlignOnMainPageChanged(nextPageIndex);
  // Changed only now, since the steps above need the old index, and before the event, so listeners
  // that ask the panel see the new page.
  currentPageIndex_ = nextPageIndex;
  EventBus::triggerEvent<LobbyPageChangedEvent>(LobbyPageChangedEvent{nextPageIndex});
}

// A drag that ends on a locked page goes to the nearest open page on the same side of the current
// one, which may lie beyond the target: from page 2 to a locked 3, an open 4 is taken.
void LobbyMainPanel::EndDragItem(int pageIndex) {
  if (checkPageUnlocked(pageIndex)) {
    goToPage(pageIndex);
    return;
  }
  const int current = currentPageIndex_;
  const bool left = pageIndex < current;
  int found = -1;
  for (const engine::Ref<LobbyPageView>& page : pageViews) {
    if (!page) continue;
    const int p = page->pageIndex();
    // The product is positive only when the page lies on the dragged side; the current page gives
    // 0 and is skipped.
    if ((pageIndex - current) * (p - current) <= 0 || !checkPageUnlocked(p)) continue;
    // To the left the loop runs on and overwrites the result, so the last match, the nearest to
    // the current page, wins.
    found = p;
    if (!left) break;  // to the right the first one found is the nearest
  }
  if (found >= 0)
    goToPage(found);
  else if (ScrollRectBase* view = scrollView.get())
    view->SetPage(currentPageIndex_, true);
}

void LobbyMainPanel::onScrollValueChanged(engine::Vector2 position) {
  const float span = static_cast<float>(pageCount - 1);
  if (engine::RectTransform* hand = scrollBarHand.get()) {
    // Measured from the middle of the bar: with 5 pages the span is 4, so position 0.5 gives 0 and
    // 0.75 gives one tab width to the right.
    const float x = pageButtonWidth_ * (position.x * span - span / 2);
    hand->setAnchoredPosition({x, hand->anchoredPosition().y});
  }
  // The open page is told how many pages the view is away from it: page 2 of 5 at position 0.75 is
  // 1 away.
  if (currentPageIndex_ >= 0 && currentPageIndex_ < static_cast<int>(pageViews.size()))
    if (LobbyPageView* page = pageViews[static_cast<std::size_t>(currentPageIndex_)].get())
      page->onScrollAway(std::fabs(static_cast<float>(currentPageIndex_) - position.x * span));
}

void LobbyMainPanel::requestNotificationRefresh() {
  // Requests made before init has finished are dropped, as the pages are not set up yet; init
  // sends its own after setting the flag.
  if (!isInitialized || !object().activeInHierarchy()) return;
  startRoutine(refreshNextFrame());
}

engine::Routine LobbyMainPanel::refreshNextFrame() {
  co_await engine::nextFrame();
  for (const engine::Ref<LobbyPageView>& page : pageViews)
    if (page)
      if (NotificationNode* node = page->getComponent<NotificationNode>()) node->refreshNotification();
}

void LobbyMainPanel::awake() {
  instanceSlot.get() = engine::Ref<LobbyMainPanel>(*this);
  pageCount = static_cast<int>(pageViews.size());
  // The extended bar has one share more than there are pages, because the focused tab takes two: 5
  // pages make 6 shares.
  pageButtonWidth_ = DESIGN_WIDTH / static_cast<float>(pageCount + (extendScrollbarMainPage ? 1 : 0));
  if (engine::RectTransform* hand = scrollBarHand.get())
    hand->setSizeDelta({2 * scrollbarHandPadding + (extendScrollbarMainPage ? 2.f : 1.f) * pageButtonWidth_,
                        hand->sizeDelta().y});
  if (ScrollRectBase* view = scrollView.get()) {
    if (engine::RectTransform* cell = cellMatch.get()) view->SetWhole(*cell, pageCount);
    // The view's callbacks may be called after the panel is gone, so they hold a reference they
    // can test.
    engine::Ref<LobbyMainPanel> self(*this);
    view->ValueChanged = [self](engine::Vector2 position) {
      if (self) self->onScrollValueChanged(position);
    };
    view->EndDragItem = [self](int page) {
      if (self) self->EndDragItem(page);
    };
  }
  BattleSession::setTimeScale(1);
  // The listener's volume starts from silence and rises evenly to 1, which fades in all lobby
  // sound together.
  engine::AudioListener::setVolume(0);
  engine::tween::to([] { return engine::AudioListener::volume(); }, [](float v) { engine::AudioListener::setVolume(v); },
                    1.f, BGM_FADE_DURATION)
      .setEase(engine::tween::Ease::Linear)
      .setLink(object());
}

void LobbyMainPanel::onEnable() {
  // Each registration here is undone in onDisable, so a disabled panel gets neither back presses
  // nor events.
  BackPressHandler::addListener(this);
  startEventListener<OnProductPackageRewarded>(*this);
  startEventListener<CheckNotificationEvent>(*this);
  requestNotificationRefresh();
}

void LobbyMainPanel::onDisable() {
  BackPressHandler::removeListener(this);
  stopEventListener<OnProductPackageRewarded>(*this);
  stopEventListener<CheckNotificationEvent>(*this);
}

void LobbyMainPanel::onDestroy() {
  // Cleared only while it still points to this panel, so a newer panel that has already registered
  // is kept.
  if (instanceSlot.has() && instanceSlot.get().get() == this) instanceSlot.get() = engine::Ref<LobbyMainPanel>();
}

void LobbyMainPanel::start() { startRoutine(init()); }

engine::Routine LobbyMainPanel::init() {
  co_await engine::nextFrame();
  const TzCallback<bool, int> checker = &LobbyMainPanel::checkPageUnlocked;
  engine::Ref<LobbyMainPanel> self(*this);
  for (int i = 0; i < pageCount; ++i) {
    if (i < static_cast<int>(scrollBarItems.size()))
      if (LobbyPageScrollbarItem* tab = scrollBarItems[static_cast<std::size_t>(i)].get()) {
        tab->init(i, checker, &LobbyMainPanel::showLockedPageGuide);
        tab->AddButtonClick([self](int page) {
          if (self) self->goToPage(page);
        });
      }
    // Each page's init is awaited before the next tab and page are set up, so the world page opens
    // only after all have finished.
    if (LobbyPageView* page = pageViews[static_cast<std::size_t>(i)].get()) co_await page->init(i, checker);
  }
  isInitialized = true;
  goToPage(PAGE_WORLD_INDEX);
  requestNotificationRefresh();
  // goToPage starts this track only when coming from another page, so it is started here in any
  // case.
  if (MusicPlayer* battle = bgmBattle.get()) battle->playClip(1.f);
  engine::trace::emit(Texts::traceLobbyStart, {{"page", currentPageIndex_}, {"reached", StageProgressData::reachedIndex()}});
}

}  // namespace game

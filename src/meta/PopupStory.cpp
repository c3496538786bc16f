/*
 * Plays an illustrated story page by page and then leads into the first battle stage. The popup
 * owns the page index and moves it on; each page handles its own fade, text reveal and Next
 * button. Next stays hidden until the page's text is fully out, and the start button appears only
 * after the last page is left. The template builders for the story and for the game-over popup
 * come last.
 */
#include "meta/PopupStory.h"

#include <string>

#include "battle/BattleSession.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/EconomyTexts.h"
#include "meta/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {
constexpr float kPageFadeIn = 0.5f;
constexpr float kPageFadeOut = 0.3f;
}  // namespace

// ---- a page ----

void UiStory::awake() {
  if (engine::RichText* t = text.get())
    t->onRevealComplete().add(engine::Ref<UiStory>(*this), &UiStory::onFadedInEntireText);
}

void UiStory::show() {
  object().setActive(true);
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    // The page's address is its tween id, so show and hide each stop the other's fade and two
    // fades never pull at the same alpha.
    engine::tween::kill(static_cast<const void*>(this));
    group->setAlpha(0);
    group->setBlocksRaycasts(true);
    engine::tween::fade(*group, 1.f, kPageFadeIn).setId(static_cast<const void*>(this));
  }
  // Hidden again on each show; the end of the reveal or a tap on the text brings it back.
  if (engine::Button* next = buttonNext.get()) next->object().setActive(false);
  if (engine::RichText* t = text.get()) t->startReveal(Texts::storyRevealCharsPerSecond);
}

void UiStory::hide() {
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    engine::tween::kill(static_cast<const void*>(this));
    engine::tween::fade(*group, 0.f, kPageFadeOut).setId(static_cast<const void*>(this));
    // Taps are let through at once, not after the 0.3 second fade, so the leaving page cannot take
    // a tap meant for the next. The object stays active, only transparent.
    group->setBlocksRaycasts(false);
  }
}

void UiStory::skipTextAnimation() {
  if (engine::RichText* t = text.get()) t->showAll();
  // Called directly, so Next appears whether or not showing all the text reports the end of the
  // reveal. A second call would only activate an active button.
  onFadedInEntireText();
}

void UiStory::onFadedInEntireText() {
  if (engine::Button* next = buttonNext.get()) next->object().setActive(true);
}

// ---- the story ----

void PopupStory::start() {
  index_ = 0;
  if (engine::Button* b = buttonStart.get()) b->object().setActive(false);
  // All pages are switched off first, because the template stacks them in one container; then page
  // 0 alone is shown.
  for (std::size_t i = 0; i < listUiStory.size(); ++i)
    if (UiStory* page = listUiStory[i].get()) page->object().setActive(false);
  if (!listUiStory.empty())
    if (UiStory* page = listUiStory[0].get()) page->show();
  engine::trace::emit(Texts::traceStoryPage, {{"index", std::int64_t{0}}});
}

void PopupStory::onClickButtonNextStory() {
  // The index runs from 0 to the page count. With three pages the taps take it from 0 to 1, 2 and
  // 3; at 3 the start button appears, and a further tap ends here.
  if (index_ >= static_cast<int>(listUiStory.size())) return;  // past the last page already
  // The old page starts fading out before the next fades in, so the two overlap for a moment.
  if (UiStory* page = listUiStory[static_cast<std::size_t>(index_)].get()) page->hide();
  ++index_;
  if (index_ < static_cast<int>(listUiStory.size())) {
    if (UiStory* page = listUiStory[static_cast<std::size_t>(index_)].get()) page->show();
    engine::trace::emit(Texts::traceStoryPage, {{"index", std::int64_t{index_}}});
    return;
  }
  if (engine::Button* b = buttonStart.get()) b->object().setActive(true);
}

void PopupStory::onClickButtonStart() {
  // A refused action ends here, so a repeated tap neither closes again nor enters the stage twice.
  if (!beginAction()) return;
  Close();
  BattleSession::checkToEnterGameStage(0);
}

void PopupStory::buildTemplate(PopupStory& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {1000, 1300});
  engine::RectTransform& pages = engine::ui::fill(panel, "Container");
  popup.container = engine::Ref<engine::Transform>(pages);
  for (std::size_t i = 0; i < std::size(Texts::storyPages); ++i) {
    engine::RectTransform& pageRect = engine::ui::fill(pages, "UiStory" + std::to_string(i));
    UiStory& page = pageRect.object().addComponent<UiStory>();
    page.canvasGroup = engine::Ref<engine::CanvasGroup>(pageRect.object().addComponent<engine::CanvasGroup>());
    page.anchorPoint = engine::Ref<engine::Transform>(pageRect);
    page.image = engine::Ref<engine::Image>(
        *Widgets::panel(pageRect, "Image", {900, 700}, {0, 220}, Palette::card).object().getComponent<engine::Image>());
    engine::RectTransform& textRect = Widgets::panel(pageRect, "Text", {900, 260}, {0, -300}, Palette::panel);
    engine::RichText& text = textRect.object().addComponent<engine::RichText>();
    text.setFontSize(Palette::textSize);
    text.setColor(Palette::labelDark);
    text.setText(std::string(Texts::storyPages[i]));
    page.text = engine::Ref<engine::RichText>(text);
    engine::Button& next = Widgets::button(pageRect, "ButtonNext", Texts::storyNext, {300, -540}, {300, 130});
    // Next calls the popup and not the page, since the popup alone knows which page follows.
    next.onClick().add(engine::Ref<PopupStory>(popup), &PopupStory::onClickButtonNextStory);
    page.buttonNext = engine::Ref<engine::Button>(next);
    // A tap on the text shows it all at once.
    engine::Button& skip = textRect.object().addComponent<engine::Button>();
    // This tap stays within its page: it finishes the text but does not turn the page.
    skip.onClick().add(engine::Ref<UiStory>(page), &UiStory::skipTextAnimation);
    popup.listUiStory.push_back(engine::Ref<UiStory>(page));
  }
  engine::Button& startButton = Widgets::button(panel, "ButtonStart", Texts::storyStart, {0, -540}, {400, 130}, Palette::buttonGo);
  startButton.onClick().add(engine::Ref<PopupStory>(popup), &PopupStory::onClickButtonStart);
  popup.buttonStart = engine::Ref<engine::Button>(startButton);
}

// The two buttons are not stored in the popup's fields; the listeners bound here are what connects
// them to it.
void PopupGameOver::buildTemplate(PopupGameOver& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::gameOverTitle, {900, 700});
  Widgets::button(panel, "ButtonRestart", Texts::gameOverRestart, {-200, -200})
      .onClick()
      .add(engine::Ref<PopupGameOver>(popup), &PopupGameOver::onClickButtonRestart);
  Widgets::button(panel, "ButtonHome", Texts::gameOverHome, {200, -200})
      .onClick()
      .add(engine::Ref<PopupGameOver>(popup), &PopupGameOver::onClickButtonHome);
}

}  // namespace game

/*
 * Asks for one to five stars and sends the player down one of two paths: four or more bring up the
 * rate button, fewer the feedback button. A star press stores the rating and switches the texts
 * and the button node together, and either button then sets the pausing source, marks the game as
 * rated, traces the result and closes. Closing destroys the popup, so each request starts from the
 * cleared looks set in awake.
 */
#include "meta/PopupRating.h"

#include <algorithm>
#include <string>

#include "core/CommonUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/IngamePausingTracker.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/RatingHelper.h"
#include "ui/RatingStar.h"
#include "ui/Widgets.h"

namespace game {

namespace {

void setShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (engine::Text* t = text.get()) t->object().setActive(shown);
}

void pauseForRating(float resetAfter) {
  engine::Ref<IngamePausingTracker> tracker = IngamePausingTracker::instance();
  // Records the source, stops a pending reset and starts a new one.
  if (IngamePausingTracker* t = tracker.get()) t->setPausingSource(IngamePausingSource::Rating, resetAfter);
}

void traceDone(int stars, std::string_view button) {
  engine::trace::emit(Texts::traceRatingDone, {{"stars", stars}, {"button", button}});
}

}  // namespace

engine::Ref<Popup> CanvasGlobal::showPopupRating() { return showPopup<PopupRating>(); }

// The request day is recorded as soon as the popup is made, so dismissing it without an answer
// still counts as a request.
void PopupRating::awake() {
  resetLooks();
  RatingHelper::setDayRequestRating();
  engine::trace::emit(Texts::traceRatingOpen, {});
}

// The node starts on its positive side, so the rate button is the one visible before any star is
// chosen.
void PopupRating::resetLooks() {
  for (const engine::Ref<RatingStar>& star : stars)
    if (RatingStar* s = star.get()) s->setActive(false);
  if (ItemNode* node = nodeButtonRate_Feedback.get()) node->setPositive(true);
  setShown(textTapStar, true);
  setShown(textDoRate, false);
  setShown(textDoFeedback, false);
}

void PopupRating::onTriggerStar(int index) {
  if (stars.empty()) return;
  // Keeps an index from outside within the row: with five stars, 7 is treated as 4 and -1 as 0.
  index = std::clamp(index, 0, static_cast<int>(stars.size()) - 1);
  // Lights every star up to the pressed one and darkens the rest, so a lower second press also
  // lowers the rating.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (RatingStar* s = stars[static_cast<std::size_t>(i)].get()) s->setActive(i <= index);
  if (index < static_cast<int>(ratingSounds.size()) && ratingSounds[static_cast<std::size_t>(index)])
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(ratingSounds[static_cast<std::size_t>(index)], 1);
  // The index counts from 0 and the rating from 1: index 2 gives 3 stars and the feedback side,
  // index 3 gives 4 stars and the rate side.
  ratedStars = index + 1;
  setShown(textTapStar, false);
  setShown(textDoRate, ratedStars > 3);
  setShown(textDoFeedback, ratedStars < 4);
  if (ItemNode* node = nodeButtonRate_Feedback.get()) node->setPositive(ratedStars > 3);
}

void PopupRating::onClickButtonRate() {
  // The rate button can be pressed before any star, so this case shows a toast and leaves the
  // popup open.
  if (ratedStars <= 0) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(Texts::ratingNoStarToast, toastSeconds);
    return;
  }
  pauseForRating(rateResetSeconds);
  RatingHelper::setRated();
  traceDone(ratedStars, "rate");
  Close();
}

void PopupRating::onClickButtonSendFeedback() {
  // Set before the link is opened, so the source is already recorded if the link takes the player
  // out of the game.
  pauseForRating(feedbackResetSeconds);
  const std::string url = feedbackUrl();
  // A link that fails to open is only logged; the game is still marked as rated and the popup
  // closes.
  if (!engine::Application::openUrl(url)) engine::log::warning("PopupRating: the feedback link could not be opened");
  RatingHelper::setRated();
  traceDone(ratedStars, "feedback");
  Close();
}

// Only the subject with the product name is escaped. The fixed parts are joined as they are, since
// escaping them would break the separators of the link.
std::string PopupRating::feedbackUrl() {
  std::string url;
  for (std::string_view part : Texts::ratingFeedbackUrlParts) url += part;
  url += CommonUtils::escapeStringToUrl(std::string(Texts::ratingFeedbackSubject) + engine::Application::productName());
  return url;
}

// The two tests leave alone a popup that was never opened and one whose destruction is already
// under way.
void PopupRating::onDisable() {
  // Closed: a new request makes a new popup.
  if (opened_ && !object().isPending()) engine::destroy(object());
}

void PopupRating::buildTemplate(PopupRating& popup) {
  namespace ui = engine::ui;
  popup.destroyOnHide = true;
  popup.preventCaching = true;
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::ratingTitle, {960, 800});
  engine::Ref<PopupRating> self(popup);
  for (int i = 0; i < 5; ++i) {
    // Spaces the stars 160 apart around the centre: -320, -160, 0, 160 and 320.
    const engine::Vector2 at{-320.f + 160.f * static_cast<float>(i), 150};
    engine::Button& button = Widgets::button(panel, "Star" + std::to_string(i), "", at, {140, 140}, Palette::card);
    RatingStar& star = button.object().addComponent<RatingStar>();
    engine::Image& off = ui::image(button.transform(), "Negative", Palette::gradeCommon, {110, 110});
    // Neither star image takes pointer hits, so presses go to the button beneath.
    off.setRaycastTarget(false);
    engine::Image& on = ui::image(button.transform(), "Positive", Palette::buttonGo, {110, 110});
    on.setRaycastTarget(false);
    star.negative = engine::Ref<engine::SceneObject>(off.object());
    star.positive = engine::Ref<engine::SceneObject>(on.object());
    popup.stars.emplace_back(star);
    button.onClick().add([self, i] {
      if (PopupRating* p = self.get()) p->onTriggerStar(i);
    });
  }
  // Loaded in star order, because onTriggerStar uses the star's index to pick the sound.
  for (std::string_view path : Texts::ratingStarSounds)
    popup.ratingSounds.push_back(engine::Resources::load<engine::AudioClip>(path));
  popup.textTapStar = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextTapStar", Texts::ratingTapStar, {0, -10}));
  popup.textDoRate = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextDoRate", Texts::ratingDoRate, {0, -10}));
  popup.textDoFeedback =
      engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextDoFeedback", Texts::ratingDoFeedback, {0, -10}));
  // Both buttons sit at the same place under one node, which shows one side at a time.
  engine::RectTransform& nodeRoot = Widgets::panel(panel, "NodeButtonRate_Feedback", {400, 140}, {0, -220}, Palette::panel);
  ItemNode& node = nodeRoot.object().addComponent<ItemNode>();
  engine::Button& rate = Widgets::button(nodeRoot, "ButtonRate", Texts::ratingRateButton, {0, 0}, {340, 130}, Palette::buttonGo);
  engine::Button& feedback = Widgets::button(nodeRoot, "ButtonFeedback", Texts::ratingFeedbackButton, {0, 0}, {340, 130});
  node.itemPositive = engine::Ref<engine::SceneObject>(rate.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(feedback.object());
  popup.nodeButtonRate_Feedback = engine::Ref<ItemNode>(node);
  rate.onClick().add(self, &PopupRating::onClickButtonRate);
  feedback.onClick().add(self, &PopupRating::onClickButtonSendFeedback);
}

}  // namespace game

/*
 * Draws the account's level and progress on a badge, and checks and saves a new nickname in a
 * popup. The badge refreshes once shortly after start and again on each OnUserDataUpdated while
 * enabled. The popup validates on save: a valid name is stored and closes it, an invalid one shows
 * a notice that the next edit hides.
 */
#include "lobby/UiUserProfile.h"

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "core/SceneObjectExtensions.h"
#include "data/UserLevelCurve.h"
#include "data/UserProfile.h"
#include "engine/core/Trace.h"
#include "engine/text/Utf.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/SliderText.h"

namespace game {

float UiUserProfile::barValue(std::int64_t xp, int level) {
  // With T(L - 1) = 100 and T(L) = 250, an xp of 175 gives 75 / 250 = 0.3. A T(L) of 0 or less
  // gives 0 instead of a division.
  const float of = static_cast<float>(UserLevelCurve::getXpOfLevel(level));
  const float gained = static_cast<float>(xp - UserLevelCurve::getXpOfLevel(level - 1));
  return of > 0 ? gained / of : 0;
}

void UiUserProfile::refresh() {
  const UserProfile* user = UserProfile::mainUser();
  if (!user) return;
  const int level = user->levelRounded();
  if (engine::Text* text = textLevel.get()) text->setText(std::to_string(level));
  if (SliderText* slider = sliderLevel.get()) {
    // The caption uses the same two amounts as barValue, kept as integers so that large values are
    // not rounded by float.
    const std::int64_t of = UserLevelCurve::getXpOfLevel(level);
    const std::int64_t gained = user->xp - UserLevelCurve::getXpOfLevel(level - 1);
    slider->setValue(barValue(user->xp, level));
    slider->setText(CommonUtils::FormatString(Texts::userLevelProgress, gained, of));
  }
}

void UiUserProfile::onClick() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupNickName>();
}

void UiUserProfile::start() {
  // The badge may be destroyed before the delay ends; the captured reference is then empty and the
  // call is skipped.
  engine::Ref<UiUserProfile> self(*this);
  SceneObjectExtensions::invokeDelayed(*this, firstRefreshDelay, [self] {
    if (self) self->refresh();
  });
}

void UiUserProfile::onEnable() { startEventListener<OnUserDataUpdated>(*this); }
void UiUserProfile::onDisable() { stopEventListener<OnUserDataUpdated>(*this); }

// ---- Nickname -----------------------------------------------------------------------------------

bool PopupNickName::isValidName(std::string_view name) {
  // Length is counted in UTF-16 units, not bytes. A character outside the basic plane takes two
  // units, and the loop tests each half on its own.
  const std::u16string units = engine::toUtf16(name);
  if (units.size() < minLength || units.size() > maxLength) return false;
  for (char16_t unit : units)
    if (!engine::isLetterOrDigit(unit)) return false;
  return true;
}

bool PopupNickName::isInputFieldValid() const {
  const engine::InputField* input = inputField.get();
  return input && isValidName(input->text());
}

void PopupNickName::onClickButtonSave() {
  const bool valid = isInputFieldValid();
  engine::trace::emit(Texts::traceNicknameSave, {{"valid", valid}});
  if (valid) {
    // The field can be used unchecked here because a missing one makes valid false.
    if (UserProfile* user = UserProfile::mainUser()) user->saveUsername(inputField->text());
    Close();
    return;
  }
  if (engine::SceneObject* notice = notiInvalid.get()) notice->setActive(true);
}

void PopupNickName::onInputValueChanged() {
  if (engine::SceneObject* notice = notiInvalid.get()) notice->setActive(false);
}

void PopupNickName::start() { onInputValueChanged(); }

}  // namespace game

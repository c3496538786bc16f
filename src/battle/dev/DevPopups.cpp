/*
 * Builds one-button panels that take the place of battle popups, and registers them under the
 * popups' ids. The button and the timer of the timed kind both end in DevPopupPlain::onClickClose,
 * so one check decides whether a close goes ahead.
 */
#include "battle/dev/DevPopups.h"

#include "battle/Texts.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"

namespace game::dev {

namespace {

constexpr engine::Color panelColor{0.16f, 0.18f, 0.24f, 1.f};
constexpr engine::Color buttonColor{0.95f, 0.78f, 0.25f, 1.f};

// Title and button sit 180 above and below the centre of a panel 600 high; the button, 130 high,
// ends at -245, inside the lower edge at -300.
engine::RectTransform& popupPanel(Popup& popup, std::string_view title) {
  engine::RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", panelColor, {900, 600});
  engine::Text& text = engine::ui::text(panel, "Title", title, 60, engine::TextAnchor::MiddleCenter, {820, 100});
  engine::rectOf(text.object())->setAnchoredPosition({0, 180});
  return panel;
}

engine::Button& popupButton(engine::RectTransform& panel, std::string_view name, std::string_view label, float x) {
  engine::Button& button = engine::ui::button(panel, std::string(name), label, {340, 130}, buttonColor);
  engine::rectOf(button.object())->setAnchoredPosition({x, -180});
  return button;
}

}  // namespace

void buildPlain(DevPopupPlain& popup, std::string_view title, std::string_view button) {
  engine::RectTransform& panel = popupPanel(popup, title);
  popupButton(panel, button, Texts::devCloseLabel, 0)
      .onClick()
      .add(engine::Ref<DevPopupPlain>(popup), &DevPopupPlain::onClickClose);
}

void registerStandInPopups() {
  PopupTemplate::registerPopup<DevPopupPlain>(
      Texts::craftRelicRewardId, [](DevPopupPlain& p) { buildPlain(p, Texts::devRelicTitle, Texts::devClaimRelic); });
  const std::pair<std::string_view, std::string_view> timed[] = {{Texts::levelUpUpgradeSkillId, Texts::devLevelUpTitle},
                                                                 {Texts::treasureId, Texts::devTreasureTitle},
                                                                 {Texts::collectWeaponInGameId, Texts::devWeaponTitle}};
  // The lambda copies title, which is only a view. The array is gone when a popup is built later,
  // so the text behind the view must outlive the registration.
  for (const auto& [id, title] : timed)
    PopupTemplate::registerPopup<DevPopupTimed>(id, [title](DevPopupTimed& p) { buildPlain(p, title, Texts::devCloseStandIn); });
}

// The base opens the popup first; only then does the countdown to closing start.
void DevPopupTimed::Open() {
  DevPopupPlain::Open();
  startRoutine(closeLater());
}

engine::Routine DevPopupTimed::closeLater() {
  co_await engine::seconds(closeAfter);
  onClickClose();
}

// When beginAction refuses, the call does nothing, so a tap and the timer can both arrive here
// without each forcing a close.
void DevPopupPlain::onClickClose() {
  if (!beginAction()) return;
  Close();
}

}  // namespace game::dev

#pragma once
// Fixed texts of the UI framework.
#include <string_view>

namespace game::Texts {

/// Logged, followed by the object's name, when a SafeArea has no UI rectangle of its own.
inline constexpr std::string_view SafeAreaWithoutRect = "SafeArea needs a UI rectangle: ";
/// The SafeArea debug line: object, x, y, width, height (after the conform switches), screen size.
inline constexpr std::string_view SafeAreaLogFormat = "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}";

// ---- popups, dialogs and toasts ----

/// The popup's open and close animation states.
inline constexpr std::string_view popupOpenState = "PopupOpen";
inline constexpr std::string_view popupCloseState = "PopupClose";
/// The dim object a popup puts behind itself.
inline constexpr std::string_view popupBackgroundName = "PopupBackground";

/// Custom ids of the dialog layouts.
inline constexpr std::string_view dialogOneButtonId = "DialogOneButton";
inline constexpr std::string_view dialogTwoButtonId = "DialogTwoButton";
/// Custom ids of the plain popups opened by the canvas's entry points.
inline constexpr std::string_view tutorialSummonHeroId = "TutorialSummonHero";
inline constexpr std::string_view getDungeonTicketId = "PopupGetDungeonTicket";
inline constexpr std::string_view loadingBlockerId = "PopupLoadingBlocker";

/// Objects of the global canvas.
inline constexpr std::string_view canvasGlobalName = "CanvasGlobal";
inline constexpr std::string_view sceneTransitionCoverName = "SceneTransition";
inline constexpr std::string_view battleLoadingCoverName = "LoadingSceneBattle";
inline constexpr std::string_view toastName = "Toast";
inline constexpr std::string_view raycastBlockerName = "RaycastBlocker";

/// Labels of the dialog templates before a showing fills them.
inline constexpr std::string_view dialogDefaultButton = "OK";
inline constexpr std::string_view dialogDefaultLeftButton = "No";
inline constexpr std::string_view dialogDefaultRightButton = "Yes";

/// Trace event kinds.
inline constexpr std::string_view tracePopup = "popup";
inline constexpr std::string_view traceToast = "toast";

/// Toasts last this long unless a screen passes another lifetime.
inline constexpr float toastDefaultLifetime = 1.5f;

// ---- markers and small effects ----

/// The built-in level texts of a level badge, each applied to the level number.
inline constexpr std::string_view levelFormatNumberOnly = "{0}";
inline constexpr std::string_view levelFormatShortText = "Lv.{0}";
inline constexpr std::string_view levelFormatLongText = "Level {0}";

/// The floating number: the effect's prefix, then the formatted amount.
inline constexpr std::string_view floatingNumberFormat = "{0}{1}";
/// Put before and after an amount by the number formatter (the floating number, price buttons).
inline constexpr std::string_view amountAffix = "";

/// Logged, followed by the combo and the object's name, when a combo banner has no sprite for it.
inline constexpr std::string_view comboWithoutSprite = "FxWowCombo has no sprite for combo ";
/// Logged, followed by the object's name, when a fitter's object has no UI rectangle.
inline constexpr std::string_view fitterWithoutRect = "Layout fitter needs a UI rectangle: ";
/// Logged, followed by the object's name, when an image fitter has no image or no sprite size.
inline constexpr std::string_view fitterWithoutSprite = "ImageSizeFitter has no sprite to fit: ";
/// Logged, followed by the object's name, when a notification node is reached again while it refreshes.
inline constexpr std::string_view notificationCycle = "NotificationNode is its own sub-node, skipped: ";
/// Logged when the colour wheel finds no start-up host to run on.
inline constexpr std::string_view colorWheelNoHost = "ColorWheelTween: no InitScript to run on";

}  // namespace game::Texts

#pragma once
// Fixed texts of the UI framework: resource folders, template ids, animation states and object
// names. Callers use these names, never the literals.
#include <string_view>

namespace game::UiTexts {

/// The resource folder of popup templates: "<folder>/<class name or custom id>".
inline constexpr std::string_view popupFolder = "Popups";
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

}  // namespace game::UiTexts

#pragma once
// The world page's column of popup entrances, each button with its notification dot under the
// page's notification node.
namespace engine {
class RectTransform;
}

namespace game::EntranceBuild {

/// Adds the column "LobbyEntrances" to the world page and a NotificationNode on the page (when it
/// has none) with every entrance's node under it.
void buildLobbyEntrances(engine::RectTransform& page);

/// The hero page's select, unlock and upgrade dots, the free diamonds beside the top bar's diamond
/// counter, and the lobby's scene switch and discount-card singletons. worldPage and topBar may be
/// missing (then their parts are left out).
void buildLobbyControls(engine::RectTransform& canvas);

}  // namespace game::EntranceBuild

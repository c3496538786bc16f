#pragma once
// The scenes of the platform services.

namespace game {

/// The developer's SDK test panel scene (DemoTexts::sceneName). Registered only when the launcher
/// is asked for it: the panel takes over the ads facade's listeners for good.
void registerSdkTestPanel();

}  // namespace game

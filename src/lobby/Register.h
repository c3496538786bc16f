#pragma once
// The lobby's templates and its scene, registered in one place. The app calls registerLobby()
// once the engine exists and the content is loaded; tests call it in their set-up.
namespace engine {
class Scene;
}

namespace game {

void registerLobby();
/// Builds the lobby in code: the top bar, the pager with its five pages and tab bar, the three
/// music players and the resource holder.
void buildLobbyScene(engine::Scene& scene);

}  // namespace game

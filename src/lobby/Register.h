#pragma once
// The lobby's templates and its scene, registered in one place. The app calls registerLobby()
// once the engine exists and the content is loaded; tests call it in their set-up.
namespace engine {
class Scene;
}

namespace game {

void registerLobby();
/// Builds the lobby in code: the top bar, the pager with its five pages and tab bar, the three
/// music players, the resource holder and the start-up step queue.
void buildLobbyScene(engine::Scene& scene);
/// Whether buildLobbyScene adds the start-up step queue (the day's login reward, the rating request,
/// the page tutorials and the enhancement guide). On in the game; screen tests that load the lobby
/// for its pages turn it off so nothing opens over them.
void setLobbyStartupQueue(bool on);
bool lobbyStartupQueue();

}  // namespace game

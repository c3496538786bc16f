#pragma once
// The meta features' templates, their developer gallery and its scene, registered in one place.
// The app calls registerMeta() after registerLobby(); tests call it in their set-up.
namespace game {

void registerMeta();

}  // namespace game

#pragma once
// The meta features' templates, their developer gallery and its scene, registered in one place.
// The app calls registerMeta() after registerLobby(); tests call it in their set-up.
namespace game {

void registerMeta();
/// The small economy popups' and the dungeon raid's templates, and their gallery buttons.
void registerMetaEconomy();
void addEconomyScreens();

}  // namespace game

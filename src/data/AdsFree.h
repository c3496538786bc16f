#pragma once
// The player's ad-free state: a saved flag, read once from the saved preferences and kept in
// memory; granting the ad-free reward sets it.
namespace game {

/// True while the player holds the ad-free state.
bool isAdsFree();
/// Saves the flag and updates the copy in memory.
void setAdsFree(bool isAdsFree);

}  // namespace game

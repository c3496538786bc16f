#pragma once
// The battle units' templates, registered in one place. The app calls registerBattleUnits() once
// the engine exists; tests call it in their set-up.
namespace game {

void registerBattleUnits();

}  // namespace game

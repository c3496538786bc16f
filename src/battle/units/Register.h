#pragma once
// The battle units' templates, registered in one place. The app calls registerBattleUnits() once
// the engine exists; tests call it in their set-up.
namespace game {

void registerBattleUnits();
/// The shipped unit, model, pick-up and stage map templates, read from the resources root; false
/// (the fault logged, naming file and JSON pointer) when one does not fit.
bool registerBattleContent();

}  // namespace game

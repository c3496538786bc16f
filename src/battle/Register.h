#pragma once
// The battle core's templates, registered in one place. The app calls registerBattle() once the
// engine exists; tests call it in their set-up.
namespace game {

void registerBattle();

}  // namespace game

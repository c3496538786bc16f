#pragma once
// The app core's templates, registered in one place. The app calls registerCore() once the engine
// exists; tests call it in their set-up.
namespace game {

void registerCore();

}  // namespace game

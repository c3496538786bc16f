#pragma once
// The UI framework's templates, registered in one place. The app calls registerUi() once the
// engine exists; tests call it in their set-up.
namespace game {

void registerUi();

}  // namespace game

#pragma once
// The battle core's templates, registered in one place. The app calls registerBattle() once the
// engine exists; tests call it in their set-up.
namespace game {

void registerBattle();
/// The placeholder model of a hero in its resurrection popup (the battle registers one per hero
/// of the content).
void registerHeroPopupModel(int heroId);
void registerHeroPopupModels();

}  // namespace game

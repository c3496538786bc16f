#pragma once
// The developer scene BattleRules: a whole battle of the battle core, headless and deterministic,
// on a small stage of its own (assets/config/Dev/BattleRules) with the stand-ins of dev/ for the
// units, the map and the popups. Its stage, hero and enemies use ids of their own, reached through
// the controller's testMap and testHero, so they never shadow real content.
namespace engine {
class Scene;
}

namespace game::dev {

inline constexpr int stageId = 9001;
inline constexpr int heroId = 9001;
inline constexpr int walkerId = 9001;
inline constexpr int bossId = 9002;

/// The scene's templates (stage map, hero, enemies, projectile, popups) and the scene itself.
void registerBattleRules();
void buildBattleRulesScene(engine::Scene& scene);

}  // namespace game::dev

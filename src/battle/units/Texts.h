#pragma once
// Fixed texts of the battle units: material property names, error prefixes and model path parts.
#include <string_view>

#include "core/ResourcePaths.h"

namespace game::Texts {

/// The material colour a unit's hit flash tints: the tint every model drawn as sprites shows.
inline constexpr std::string_view unitTintProperty = "_Color";
/// The material colour the hero's hit flash darkens.
inline constexpr std::string_view unitDarkColorProperty = "_Black";
/// Error lines of a unit model's or a building model's animation that could not be started.
inline constexpr std::string_view characterAnimationError = "Character animation: ";
inline constexpr std::string_view buildingAnimationError = "Building animation: ";
/// The cause in those lines, after the animation's name.
inline constexpr std::string_view animationMissing = " is not an animation of skeleton ";

/// Building model paths: [folder, type, grade] for the barracks and the wall, [map folder,
/// folder, type, grade] for the other buildings. The folder is the one ResourceLoader keeps
/// building models in.
inline constexpr std::string_view buildingModelFolder = ResourcePaths::buildingModels;
inline constexpr std::string_view buildingModelMapFolder = "Map";

}  // namespace game::Texts

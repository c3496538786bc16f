#pragma once
// The relic screens' colours: one per grade (Common grey, Rare blue, Epic purple, Legendary
// orange) and the panel, bar, button and marker colours of their widgets.
#include "data/config/QualityGrade.h"
#include "engine/core/Math.h"

namespace game::RelicLooks {

inline constexpr engine::Color panelColor{0.16f, 0.18f, 0.24f, 1};
inline constexpr engine::Color groupColor{0.2f, 0.3f, 0.42f, 1};
inline constexpr engine::Color barColor{0.1f, 0.12f, 0.16f, 1};
inline constexpr engine::Color buttonColor{0.95f, 0.78f, 0.25f, 1};
inline constexpr engine::Color markerColor{0.3f, 0.8f, 0.4f, 1};
/// The frame of a relic not owned.
inline constexpr engine::Color notOwnedColor{0.35f, 0.35f, 0.35f, 1};

constexpr engine::Color gradeColor(QualityGrade grade) {
  switch (grade) {
    case QualityGrade::Common: return {0.62f, 0.62f, 0.62f, 1};
    case QualityGrade::Rare: return {0.25f, 0.5f, 0.95f, 1};
    case QualityGrade::Epic: return {0.62f, 0.3f, 0.85f, 1};
    case QualityGrade::Legendary: return {0.98f, 0.6f, 0.15f, 1};
    default: return notOwnedColor;
  }
}

}  // namespace game::RelicLooks

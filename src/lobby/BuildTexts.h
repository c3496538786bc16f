#pragma once
// Texts of the build page and its popups.
#include <string_view>

namespace game::Texts {

inline constexpr std::string_view buildLevelFormat = "Lv.{0}";
inline constexpr std::string_view buildDrawOneLabel = "x1";
inline constexpr std::string_view buildDrawTenLabel = "x10";
inline constexpr std::string_view buildLockedLabel = "LOCKED";
inline constexpr std::string_view buildShowListTitle = "New buildings";
inline constexpr std::string_view buildExchangeTitle = "Swap building";
inline constexpr std::string_view buildExchangeListTitle = "Drawn buildings";
inline constexpr std::string_view buildRatesTitle = "Drop rates";
inline constexpr std::string_view buildEquipLabel = "Equip";
inline constexpr std::string_view buildCancelLabel = "Cancel";
inline constexpr std::string_view buildEquipAllLabel = "Equip all";
inline constexpr std::string_view buildNextLabel = "Next";
inline constexpr std::string_view buildHpFormat = "HP: {0}";
/// The second stat's label, then its value.
inline constexpr std::string_view buildStatSecondFormat = "{0}: {1}";
/// The power label, then the power.
inline constexpr std::string_view buildPowerFormat = "{0}: {1}";
inline constexpr std::string_view buildPowerLabel = "Power";
/// A sign text, then the size of the difference.
inline constexpr std::string_view buildCompareFormat = "{0}{1}";
inline constexpr std::string_view buildSignUp = "+";
inline constexpr std::string_view buildSignDown = "-";
/// A member name, then its stored weight.
inline constexpr std::string_view buildRateFormat = "{0}: {1}%";
/// The stage that unlocks the building, then its name.
inline constexpr std::string_view buildLockedToastFormat = "Clear stage {0} to unlock {1}";
inline constexpr float buildToastSeconds = 1.5f;

inline constexpr std::string_view traceBuildDraw = "build.draw";
inline constexpr std::string_view traceBuildEquip = "build.equip";
inline constexpr std::string_view traceBuildSwing = "build.swing";

}  // namespace game::Texts

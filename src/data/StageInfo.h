#pragma once
// StageInfo: one stage named in every numbering the game uses. Also the walk over a list of
// stage-map sizes that the stage list and the dungeons number their stages with.
#include <optional>
#include <span>

namespace game {

struct StageInfo {
  /// 0-based position in the stage list.
  int stageIndex = 0;
  /// The number the stage's configuration is loaded under (stageIndex + 1 on the stage list).
  int stageId = 0;
  /// 0-based index of the map (chapter) holding the stage, and the stage's place in it.
  int mapIndex = 0;
  int indexInMap = 0;
  int mapId = 0;

  friend constexpr bool operator==(const StageInfo&, const StageInfo&) = default;
};

namespace StageNumbering {

struct MapPlace {
  int mapIndex = 0;
  int indexInMap = 0;
};

/// The first map whose running sum of sizes passes stageIndex, and the place in it (stageIndex
/// less the sizes before); past the end the last map's last place. No maps give map 0, place 0.
MapPlace locate(std::span<const int> mapSizes, int stageIndex);
/// The stage index of a place in a map: the sizes of the maps before it plus indexInMap, when the
/// map exists and indexInMap lies in it (a negative size counts as 0); otherwise none.
std::optional<int> indexOf(std::span<const int> mapSizes, int mapIndex, int indexInMap);
/// Every size added up (negative ones as 0), held to the int range.
int total(std::span<const int> mapSizes);

}  // namespace StageNumbering

}  // namespace game

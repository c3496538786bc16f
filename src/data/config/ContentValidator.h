#pragma once
// validateContent: the findings of a loaded content set, each naming file, pointer and reason.
// The rules: every id reference resolves and ids are unique where lookups go by id; hero 1
// exists; the pet list has a pet of equipment type Pet; the grades the chests and the black
// market draw each have a hero and a relic; each building type the screens show has an asset
// with an icon per grade; the scheduler's extra rows
// exist; prices are sound; no reward list carries RedBean and no validated list HeroSkin or a
// random equipment stone; condition values are above 0; quizzes are answerable; daily-shop limits
// fit; description formats have a value per placeholder; the research graph's ids are unique,
// its neighbour lists name existing nodes both ways and every node is reachable from ring 0;
// every talent has one icon. The content's placeholder values follow
// the errors as warnings.
#include <vector>

#include "data/config/ContentFinding.h"
#include "data/config/PackageType.h"

namespace game {

struct ContentSet;

/// Rules that need the whole content, off unless switched on.
struct ContentRules {
  /// Stage files for ids 1 to N without a gap, each with its level file.
  bool everyStageId = false;
  /// A package for each of these types.
  std::vector<PackageType> requiredPackageTypes;
  /// Enemies that code spawns by id.
  std::vector<int> requiredEnemyIds;

  /// The rules the shipped content is held to.
  static ContentRules shipped();
};

std::vector<ContentFinding> validateContent(const ContentSet& content, const ContentRules& rules = {});

/// Logs findings as start-up does: one error line per error, one warning line per file with its
/// count of placeholder values.
void logFindings(const std::vector<ContentFinding>& findings);

}  // namespace game

#pragma once
// One node of the research screen's ability graph. The graph's order is the order of the saved
// learned flags (a node's place is its ability id), so nodes are only ever added at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BuffFormation.h"
#include "data/config/ResourceRef.h"

namespace game {

struct ResearchNode {
  /// The node's name, unique in the graph; neighbours name each other by it.
  std::string id;
  /// The node's ring; sets its prices. Ring-0 nodes start the graph.
  std::int32_t ringIndex = 0;
  BuffFormation buffFormation;
  /// The ids of the neighbouring nodes (each lists this node back).
  std::vector<std::string> listAround;
  SpriteRef icon;
};

/// The picture of one talent of the talent tree, by talent id.
struct TalentIcon {
  std::int32_t talentId = 0;
  SpriteRef icon;
};

}  // namespace game

#pragma once
// TileEventType: the events of the dice board's tiles. The board is never played and no content
// names a tile event, so the enumeration has no named member: a value reads as its number, which
// is also its tile template's file name.
#include <cstdint>

namespace game {

enum class TileEventType : std::int32_t {};

}  // namespace game

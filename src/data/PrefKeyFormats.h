#pragma once
// The per-entry key texts built from a store's key text. Every store and the published key map
// build them here, so the map shows exactly what the stores write.
#include <string>
#include <string_view>

namespace game::PrefKeyFormats {

/// The entry of one item of a level or card store: the store's key text, then the id in decimal.
std::string levelKey(std::string_view keyText, int id);
/// The same with an enumeration member's name (or a placeholder) in place of the id.
std::string levelKey(std::string_view keyText, std::string_view member);
/// The slot array of formation `formation` of the formation store keyed by formationKey.
std::string formationKey(int formation, std::string_view formationKey);
std::string formationKey(std::string_view formation, std::string_view formationKey);
/// The flag that the default formations of that store were written.
std::string defaultsWrittenKey(std::string_view formationKey);

}  // namespace game::PrefKeyFormats

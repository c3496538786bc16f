/*
 * Fills the shared key formats with a store's key text and an id, a name or a formation, giving
 * the text a value is saved under. A changed format or argument order moves saved values to other
 * keys.
 */
#include "data/PrefKeyFormats.h"

#include "core/CommonUtils.h"
#include "data/Texts.h"

namespace game::PrefKeyFormats {

std::string levelKey(std::string_view keyText, int id) {
  return CommonUtils::FormatString(Texts::levelKeyFormat, keyText, id);
}

std::string levelKey(std::string_view keyText, std::string_view member) {
  return CommonUtils::FormatString(Texts::levelKeyFormat, keyText, member);
}

// The formation goes first and the store's key second, the reverse of levelKey's order.
std::string formationKey(int formation, std::string_view formationKey) {
  return CommonUtils::FormatString(Texts::formationKeyFormat, formation, formationKey);
}

std::string formationKey(std::string_view formation, std::string_view formationKey) {
  return CommonUtils::FormatString(Texts::formationKeyFormat, formation, formationKey);
}

std::string defaultsWrittenKey(std::string_view formationKey) {
  return CommonUtils::GetString(Texts::formationDefaultsWrittenPrefix, formationKey);
}

}  // namespace game::PrefKeyFormats

/*
 * Logs one error line built from the type name and the reason, so decode() can go on to return a
 * default value.
 */
#include "ui/JsonHelper.h"

#include "core/CommonUtils.h"
#include "engine/core/Log.h"
#include "ui/Texts.h"

namespace game::JsonHelper::detail {

void logDecodeFailure(std::string_view typeName, std::string_view why) {
  engine::log::error(CommonUtils::GetString(CommonUtils::FormatString(Texts::jsonDecodeErrorFormat, typeName), why));
}

}  // namespace game::JsonHelper::detail

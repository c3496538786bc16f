#pragma once
// Whole numbers read from JSON content: an out-of-range or fractional value is reported and
// replaced by the default instead of being converted.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

/// v as an int; def with a warning naming `what` in `where` when v is no whole number in range.
int jsonIntOr(const nlohmann::json& v, int def, std::string_view what, std::string_view where);

}  // namespace engine

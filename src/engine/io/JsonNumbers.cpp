/*
 * Accepts a JSON number as an int only when the conversion loses nothing, so 3 and 3.0 both give
 * 3, while 3.5, text and null give the default.
 */
#include "engine/io/JsonNumbers.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace engine {

int jsonIntOr(const nlohmann::json& v, int def, std::string_view what, std::string_view where) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (v.is_number_integer()) {
    // Unsigned values are compared unsigned: read as signed, 18446744073709551615 would become -1
    // and pass.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                               : v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi)
      return static_cast<int>(v.get<std::int64_t>());
  } else if (v.is_number_float()) {
    double d = v.get<double>();
    // The range test comes first because casting an out-of-range double to int is undefined.
    if (d >= lo && d <= hi && std::trunc(d) == d) return static_cast<int>(d);
  }
  log::warning(std::string(where) + ": " + std::string(what) + " " + v.dump() + " is not a whole number in range; " +
               std::to_string(def) + " used");
  return def;
}

}  // namespace engine

#pragma once
// Composite formatting with one fixed culture: format("{0,8:N2} of {1}", a, b).
// Placeholders are {index[,alignment][:format]}; {{ and }} are literal braces. Positive alignment
// pads on the left, negative on the right; widths count UTF-16 units. Numbers use '.' as the
// decimal point, ',' in groups of three, '-' as the sign, "NaN" and "Infinity"; the process
// locale is never read.
//
// Standard formats (the case of the letter sets the case of X and E output):
//   D[n] X[n] x[n] (integers)  N[n] F[n] P[n] E[n] G[n] R
// N, F and P default to 2 decimals, E to 6 with an exponent of at least three digits (1.5E+003);
// G and R exponents have at least two (1E+15). Without a format, floats print in their shortest
// round-trip form. Custom formats use 0 # . , % 'literal' "literal" \c and up to three ';'
// sections (positive; negative; zero). Rounding starts from the shortest round-trip digits and
// takes ties away from zero; a result that rounds to zero prints without a sign.
//
// Other types format through a member `std::string formatComposite(std::string_view) const` or a
// specialisation `template <> struct engine::Formatter<T> { static std::string format(const T&,
// std::string_view); };`. Enums print by member name (EnumNames.h).
//
// A bad index, a malformed placeholder or an unsupported format leaves that placeholder's text as
// written and logs one error per call; tryFormat returns nullopt instead.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/EnumNames.h"

namespace engine {

template <class T>
struct Formatter;

namespace detail {

struct FormatArg {
  enum class Kind : std::uint8_t { Signed, Unsigned, Float, Double, Bool, Text, Custom };
  using CustomFn = bool (*)(const void* value, std::string_view format, std::string& out);
  Kind kind;
  std::uint8_t bytes = 8;  // width of an integer, for hexadecimal of negative values
  union {
    std::int64_t i;
    std::uint64_t u;
    float f;
    double d;
    bool b;
    struct {
      const char* data;
      std::size_t size;
    } text;
    struct {
      const void* value;
      CustomFn fn;
    } custom;
  };
};

template <class T>
concept HasFormatComposite = requires(const T& v, std::string_view f) {
  { v.formatComposite(f) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFormatter = requires(const T& v, std::string_view f) {
  { Formatter<T>::format(v, f) } -> std::convertible_to<std::string>;
};

void logUnsupportedFormat(std::string_view format);
bool formatEnumValue(std::int64_t value, std::uint8_t bytes, std::string name, std::string_view format, std::string& out);

template <class T>
FormatArg makeArg(const T& v) {
  FormatArg a{};
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    a.kind = FormatArg::Kind::Bool;
    a.b = v;
  } else if constexpr (std::is_same_v<U, char>) {
    a.kind = FormatArg::Kind::Text;
    a.text = {&v, 1};
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    a.kind = FormatArg::Kind::Signed;
    a.bytes = sizeof(U);
    a.i = v;
  } else if constexpr (std::is_integral_v<U>) {
    a.kind = FormatArg::Kind::Unsigned;
    a.bytes = sizeof(U);
    a.u = v;
  } else if constexpr (std::is_same_v<U, float>) {
    a.kind = FormatArg::Kind::Float;
    a.f = v;
  } else if constexpr (std::is_floating_point_v<U>) {
    a.kind = FormatArg::Kind::Double;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_enum_v<U>) {
    a.kind = FormatArg::Kind::Custom;
    a.custom = {&v, [](const void* p, std::string_view f, std::string& out) {
                  const U& e = *static_cast<const U*>(p);
                  return formatEnumValue(static_cast<std::int64_t>(e), sizeof(U), enumName(e), f, out);
                }};
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    std::string_view s = v;
    a.kind = FormatArg::Kind::Text;
    a.text = {s.data(), s.size()};
  } else if constexpr (HasFormatter<U>) {
    a.kind = FormatArg::Kind::Custom;
    a.custom = {&v, [](const void* p, std::string_view f, std::string& out) {
                  out += Formatter<U>::format(*static_cast<const U*>(p), f);
                  return true;
                }};
  } else if constexpr (HasFormatComposite<U>) {
    a.kind = FormatArg::Kind::Custom;
    a.custom = {&v, [](const void* p, std::string_view f, std::string& out) {
                  out += static_cast<const U*>(p)->formatComposite(f);
                  return true;
                }};
  } else {
    static_assert(sizeof(U) == 0, "no formatComposite member or Formatter<T> specialisation for this type");
  }
  return a;
}

/// Appends one value in one format to out; false (nothing appended) for an unsupported format.
bool formatArg(std::string& out, const FormatArg& arg, std::string_view format);
/// Appends the formatted text to out; false when a placeholder was left as written (the error
/// line is logged when logErrors is set).
bool formatInto(std::string& out, std::string_view fmt, const FormatArg* args, std::size_t count, bool logErrors);
}  // namespace detail

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
  std::string out;
  if constexpr (sizeof...(A) == 0) {
    detail::formatInto(out, fmt, nullptr, 0, true);
  } else {
    const detail::FormatArg list[] = {detail::makeArg(args)...};
    detail::formatInto(out, fmt, list, sizeof...(A), true);
  }
  return out;
}

template <class... A>
std::optional<std::string> tryFormat(std::string_view fmt, const A&... args) {
  std::string out;
  bool ok;
  if constexpr (sizeof...(A) == 0) {
    ok = detail::formatInto(out, fmt, nullptr, 0, false);
  } else {
    const detail::FormatArg list[] = {detail::makeArg(args)...};
    ok = detail::formatInto(out, fmt, list, sizeof...(A), false);
  }
  if (!ok) return std::nullopt;
  return out;
}

/// One value with one format: formatValue(3.5, "F2") == "3.50"; empty format = default form.
template <class T>
std::string formatValue(const T& v, std::string_view format = {}) {
  std::string out;
  if (!detail::formatArg(out, detail::makeArg(v), format)) detail::logUnsupportedFormat(format);
  return out;
}

}  // namespace engine

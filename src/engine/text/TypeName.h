#pragma once
// Type names derived at compile time from the compiler's signature text, stable across runs.
// typeName<T>() is the bare name ("Inner"), qualifiedTypeName<T>() the name with its namespaces
// and enclosing classes joined by "::" ("game::Outer::Inner"). ENGINE_TYPE_NAME(T, "Name"), at
// global scope, fixes both to the given text.
#include <string_view>

namespace engine {

template <class T>
struct TypeNameOverride {
  static constexpr std::string_view name{};
};

namespace detail {
template <class T>
constexpr std::string_view signatureOf() {
  return __PRETTY_FUNCTION__;
}

// "... signatureOf() [with T = a::B; ...]" (GCC) or "... signatureOf() [T = a::B]" (Clang).
constexpr std::string_view typeFromSignature(std::string_view sig) {
  std::size_t at = sig.find("T = ");
  if (at == std::string_view::npos) return sig;
  sig.remove_prefix(at + 4);
  int depth = 0;
  std::size_t end = 0;
  for (; end < sig.size(); ++end) {
    char c = sig[end];
    if (c == '<' || c == '(' || c == '[') ++depth;
    if (c == '>' || c == ')') --depth;
    if (c == ']') {
      if (depth == 0) break;
      --depth;
    }
    if (c == ';' && depth == 0) break;
  }
  return sig.substr(0, end);
}

// The part after the last "::" outside template arguments.
constexpr std::string_view bareName(std::string_view q) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < q.size(); ++i) {
    char c = q[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < q.size() && q[i + 1] == ':') start = i + 2;
  }
  return q.substr(start);
}
}  // namespace detail

template <class T>
constexpr std::string_view qualifiedTypeName() {
  if constexpr (!TypeNameOverride<T>::name.empty()) {
    return TypeNameOverride<T>::name;
  } else {
    return detail::typeFromSignature(detail::signatureOf<T>());
  }
}

template <class T>
constexpr std::string_view typeName() {
  if constexpr (!TypeNameOverride<T>::name.empty()) {
    return TypeNameOverride<T>::name;
  } else {
    return detail::bareName(qualifiedTypeName<T>());
  }
}

}  // namespace engine

#define ENGINE_TYPE_NAME(Type, Name)                    \
  template <>                                           \
  struct engine::TypeNameOverride<Type> {               \
    static constexpr std::string_view name{Name};       \
  }

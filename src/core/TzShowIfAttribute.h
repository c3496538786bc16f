#pragma once
// Marks a configuration field that the configuration editor shows only when another field holds a
// value. The running game only stores the four values.
#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace game {

class TzShowIfAttribute {
 public:
  using Value = std::variant<bool, int, float, std::string>;

  TzShowIfAttribute(std::string sourceField, std::optional<Value> compareObject, bool inverse = false,
                    bool hideInInspector = false)
      : SourceField(std::move(sourceField)),
        HideInInspector(hideInInspector),
        Inverse(inverse),
        CompareValue(compareObject ? *compareObject : Value(true)) {}
  // Exactly a flag: an int or a text as the compare object must not turn into one.
  template <std::same_as<bool> B>
  TzShowIfAttribute(std::string sourceField, B compareValue, bool inverse = false, bool hideInInspector = false)
      : SourceField(std::move(sourceField)), HideInInspector(hideInInspector), Inverse(inverse), CompareValue(compareValue) {}

  std::string SourceField;
  bool HideInInspector;
  bool Inverse;
  Value CompareValue;
};

}  // namespace game

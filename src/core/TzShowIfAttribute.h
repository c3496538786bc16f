#pragma once
// Marks a configuration field that the configuration editor shows only when another field holds a
// value. The running game only stores the four values.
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
  TzShowIfAttribute(std::string sourceField, bool compareValue, bool inverse = false, bool hideInInspector = false)
      : SourceField(std::move(sourceField)), HideInInspector(hideInInspector), Inverse(inverse), CompareValue(compareValue) {}

  std::string SourceField;
  bool HideInInspector;
  bool Inverse;
  Value CompareValue;
};

}  // namespace game

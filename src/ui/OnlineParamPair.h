#pragma once
// One entry of the remote configuration the publishing SDK delivers; its JSON keys are the field
// names.
#include <span>
#include <string>

#include "core/JsonFields.h"

namespace game {

struct OnlineParamPair {
  std::string key;
  std::string value;

  static std::span<const json::Field> jsonFields();
  bool operator==(const OnlineParamPair&) const = default;
};

}  // namespace game

#pragma once
// The remote configuration the native side fetched, read from its message by field name.
#include <span>
#include <vector>

#include "core/JsonFields.h"
#include "ui/OnlineParamPair.h"

namespace game {

struct OnlineConfigResult {
  bool isSuccess = false;
  std::vector<OnlineParamPair> data;

  static std::span<const json::Field> jsonFields();
};

}  // namespace game

#pragma once
// An owner that exposes its preference key, so that others can build keys beside it.
#include "data/PrefKey.h"

namespace game {

class IPrefKeyHolder {
 public:
  virtual ~IPrefKeyHolder() = default;
  virtual const PrefKeyPtr& mPrefKey() const = 0;
  virtual void setMPrefKey(PrefKeyPtr key) = 0;
};

}  // namespace game

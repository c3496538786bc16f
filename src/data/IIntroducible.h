#pragma once
// An owner whose items the player may not have seen yet; its default ids count as seen from the
// start.
#include <vector>

namespace game {

class IIntroducible {
 public:
  virtual ~IIntroducible() = default;
  virtual const std::vector<int>& listDefaultId() const = 0;
};

}  // namespace game

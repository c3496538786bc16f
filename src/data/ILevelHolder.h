#pragma once
// A progression module that keeps a level per item.

namespace game {

class OwnedLevelStore;

class ILevelHolder {
 public:
  virtual ~ILevelHolder() = default;
  virtual OwnedLevelStore& mLevel() = 0;
};

}  // namespace game

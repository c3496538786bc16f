#pragma once
// Ownership of items by id: owned means a saved level above 0.

namespace game {

class IOwnedHelper {
 public:
  virtual ~IOwnedHelper() = default;
  virtual bool isOwned(int id) const = 0;
  /// Owned at level 1.
  virtual void setOwned(int id) = 0;
};

}  // namespace game

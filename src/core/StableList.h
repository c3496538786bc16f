#pragma once
// An ordered list of pointers that may change while it is being walked: an entry added during a
// walk is first visited by the next walk; an entry removed during a walk is skipped if not yet
// reached; the others keep their order. Holes left by removals are closed when the last walk ends.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace game {

template <class P>
class StableList {
 public:
  bool contains(P p) const { return std::find(items_.begin(), items_.end(), p) != items_.end(); }
  /// Appends p unless it is already in the list; false when it was.
  bool add(P p) {
    if (!p || contains(p)) return false;
    items_.push_back(p);
    return true;
  }
  /// Removes p; false when it was not in the list.
  bool remove(P p) {
    auto it = std::find(items_.begin(), items_.end(), p);
    if (!p || it == items_.end()) return false;
    if (depth_ > 0) {
      *it = nullptr;
      ++holes_;
    } else {
      items_.erase(it);
    }
    return true;
  }
  std::size_t size() const { return items_.size() - static_cast<std::size_t>(holes_); }
  bool empty() const { return size() == 0; }
  /// The last entry still in the list, or nullptr.
  P last() const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (*it) return *it;
    return nullptr;
  }
  /// The entries in order, as a copy.
  std::vector<P> items() const {
    std::vector<P> out;
    for (P p : items_)
      if (p) out.push_back(p);
    return out;
  }
  template <class F>
  void walk(F&& f) {
    WalkScope scope(*this);
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (P p = items_[i]) f(p);
  }

 private:
  struct WalkScope {
    explicit WalkScope(StableList& l) : list(l) { ++list.depth_; }
    ~WalkScope() {
      if (--list.depth_ == 0 && list.holes_ > 0) {
        std::erase(list.items_, nullptr);
        list.holes_ = 0;
      }
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    StableList& list;
  };
  std::vector<P> items_;
  int depth_ = 0;
  int holes_ = 0;
};

}  // namespace game

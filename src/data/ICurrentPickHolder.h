#pragma once
// An owner with one picked id of a choice (the picked hero, stage or formation).

namespace game {

template <class T>
class PickedIdStore;

template <class T>
class ICurrentPickHolder {
 public:
  virtual ~ICurrentPickHolder() = default;
  virtual PickedIdStore<T>& mCurrentPick() = 0;
};

}  // namespace game

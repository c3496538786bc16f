#pragma once
// An owner that keeps spare cards per item.

namespace game {

template <class T>
class ReservedCardStore;

template <class T>
class IReserveCardHolder {
 public:
  virtual ~IReserveCardHolder() = default;
  virtual ReservedCardStore<T>& mReserveCard() = 0;
};

}  // namespace game

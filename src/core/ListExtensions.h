#pragma once
// Generic helpers over lists, grids and dictionaries. They keep no state. Those that build a
// result return a new container and leave their input alone, except shuffle, takeOne, addUnique,
// addAllUnique and addOrReplace, which change their first argument. Random picks draw uniformly
// from the engine's shared random source. Misuse (an index or range outside the list) is answered
// with an error line and a default result.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Array2D.h"

namespace game::ListExtensions {

/// Takes one element and returns a value of it: the getter of the projecting and summing helpers.
template <class R, class T>
using ExtractDelegate = std::function<R(const T&)>;

namespace detail {
/// A uniform draw in [lo, hi); lo when hi <= lo.
int randomRange(int lo, int hi);
void reportMisuse(const char* operation, const std::string& what);
inline int sizeOf(std::size_t n) { return static_cast<int>(n); }
}  // namespace detail

/// start, start + step, ... for (stop - start) / step values (rounded toward zero); empty for a
/// step of 0 or a count of 0 or less.
std::vector<int> range(int start, int stop, int step);
inline std::vector<int> range(int stop, int step) { return range(0, stop, step); }

template <class T>
void addUnique(std::vector<T>& list, const T& t) {
  if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

template <class T>
void addAllUnique(std::vector<T>& list, const std::vector<T>& listAdd) {
  for (const T& t : listAdd) addUnique(list, t);
}

template <class Map, class K, class V>
void addOrReplace(Map& dictionary, const K& t, const V& k) {
  dictionary.insert_or_assign(t, k);
}

template <class T, class Match>
bool containAny(const std::vector<T>& list, Match&& match) {
  for (const T& t : list)
    if (match(t)) return true;
  return false;
}

/// Matching elements of the whole list (start 0, range -1) or of exactly `range` elements from
/// index `start`.
template <class T, class Match>
int countWithFilter(const std::vector<T>& list, Match&& match, int start = 0, int range = -1) {
  const int size = detail::sizeOf(list.size());
  int end = 0;
  if (start == 0 && range == -1) {
    end = size;
  } else if (start < 0 || range < 0 || start > size || range > size - start) {
    detail::reportMisuse("countWithFilter", "start " + std::to_string(start) + ", range " + std::to_string(range) +
                                                " on a list of " + std::to_string(size));
    return 0;
  } else {
    end = start + range;
  }
  int n = 0;
  for (int i = start; i < end; ++i) n += match(list[static_cast<std::size_t>(i)]) ? 1 : 0;
  return n;
}

template <class T, class Getter>
auto extractToArray(const std::vector<T>& list, Getter&& getter) {
  std::vector<std::decay_t<decltype(getter(list.front()))>> out;
  out.reserve(list.size());
  for (const T& t : list) out.push_back(getter(t));
  return out;
}

template <class T, class Getter>
auto extractToList(const std::vector<T>& list, Getter&& getter) {
  return extractToArray(list, std::forward<Getter>(getter));
}

template <class T, class Pred>
std::vector<T> filter(const std::vector<T>& list, Pred&& predicate) {
  std::vector<T> out;
  for (const T& t : list)
    if (predicate(t)) out.push_back(t);
  return out;
}

/// The matching cells, row by row.
template <class T, class Pred>
std::vector<T> filter(const Array2D<T>& array, Pred&& predicate) {
  return filter(array.cells(), std::forward<Pred>(predicate));
}

template <class T, class Match>
int getFirstItemIndexFromFilter(const std::vector<T>& array, Match&& match) {
  for (std::size_t i = 0; i < array.size(); ++i)
    if (match(array[i])) return detail::sizeOf(i);
  return -1;
}

/// The last element, or the default value for an empty list.
template <class T>
T getLast(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

/// A random index among the matching elements; -1 when none matches.
template <class T, class Match>
int getRandomItemIndexFromFilter(const std::vector<T>& list, Match&& match) {
  std::vector<int> indexes;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (match(list[i])) indexes.push_back(detail::sizeOf(i));
  if (indexes.empty()) return -1;
  return indexes[static_cast<std::size_t>(detail::randomRange(0, detail::sizeOf(indexes.size())))];
}

/// A random element, or the default value when the list is empty.
template <class T>
T sampleOne(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<std::size_t>(detail::randomRange(0, detail::sizeOf(list.size())))];
}

/// A random element among the first min(limit, size); the default value for an empty list.
template <class T>
T sampleOne(const std::vector<T>& list, int limit) {
  if (list.empty()) return T{};
  const int n = std::min(limit, detail::sizeOf(list.size()));
  return list[static_cast<std::size_t>(detail::randomRange(0, n))];
}

/// sampleOne of the matching elements; the default value when none matches.
template <class T, class Match>
T getRandomItemWithFilter(const std::vector<T>& list, Match&& match) {
  return sampleOne(filter(list, std::forward<Match>(match)));
}

/// Sum of getter over the list; 0 for an empty list.
template <class T, class Getter>
auto getSumValue(const std::vector<T>& list, Getter&& getter) {
  using R = std::decay_t<decltype(getter(std::declval<const T&>()))>;
  R sum{};
  for (const T& t : list) sum += getter(t);
  return sum;
}

/// Forward Fisher-Yates: position i receives a uniform draw of positions i to the end.
template <class T>
void shuffle(std::vector<T>& list) {
  const int n = detail::sizeOf(list.size());
  for (int i = 0; i < n; ++i) {
    const int j = detail::randomRange(i, n);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
}

/// Every cell, in row order, swaps with a cell drawn uniformly over the whole grid (row, then
/// column). Not every order is equally likely.
template <class T>
void shuffle(Array2D<T>& array) {
  for (int r = 0; r < array.rows(); ++r)
    for (int c = 0; c < array.columns(); ++c) {
      const int r2 = detail::randomRange(0, array.rows());
      const int c2 = detail::randomRange(0, array.columns());
      std::swap(array.at(r, c), array.at(r2, c2));
    }
}

/// A shuffled copy with its first min(max(count, 1), size) elements.
template <class T>
std::vector<T> sample(const std::vector<T>& list, int count) {
  std::vector<T> copy = list;
  shuffle(copy);
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 1)), copy.size());
  copy.resize(n);
  return copy;
}

/// A shuffled copy whose first element is not lastItem (when it has more than one element).
template <class T>
std::vector<T> shuffleAvoidRepeat(const std::vector<T>& list, const std::optional<T>& lastItem) {
  std::vector<T> copy = list;
  shuffle(copy);
  if (lastItem && copy.size() > 1 && copy.front() == *lastItem) {
    const int j = detail::randomRange(1, detail::sizeOf(copy.size()));
    std::swap(copy[0], copy[static_cast<std::size_t>(j)]);
  }
  return copy;
}

/// Elements from index start to end, both included; end -1 is the last index. Bounds outside the
/// list are clipped.
template <class T>
std::vector<T> slice(const std::vector<T>& list, int start, int end) {
  const int size = detail::sizeOf(list.size());
  if (end == -1) end = size - 1;
  start = std::max(start, 0);
  end = std::min(end, size - 1);
  if (start > end) return {};
  return std::vector<T>(list.begin() + start, list.begin() + end + 1);
}

/// Removes the element at index and returns it; the default value (and an error line) when the
/// index is outside the list.
template <class T>
T takeOne(std::vector<T>& list, int index) {
  if (index < 0 || index >= detail::sizeOf(list.size())) {
    detail::reportMisuse("takeOne", "index " + std::to_string(index) + " on a list of " +
                                        std::to_string(list.size()));
    return T{};
  }
  T t = std::move(list[static_cast<std::size_t>(index)]);
  list.erase(list.begin() + index);
  return t;
}

/// Removes a random element and returns it.
template <class T>
T takeOne(std::vector<T>& list) {
  return takeOne(list, detail::randomRange(0, detail::sizeOf(list.size())));
}

/// The first matching element into t and true; otherwise t becomes the default value.
template <class T, class Match>
bool tryGet(const std::vector<T>& list, Match&& match, T& t) {
  for (const T& e : list)
    if (match(e)) {
      t = e;
      return true;
    }
  t = T{};
  return false;
}

}  // namespace game::ListExtensions

#pragma once
// How configuration assets are held: a configuration asset is one shared, read-only object (a
// list of the registry, or a field of another asset, refers to it); a record (RoundInfo,
// PackageItem, ...) is a plain value embedded in its owner.
#include <memory>
#include <vector>

namespace game {

template <class T>
using AssetRef = std::shared_ptr<const T>;
template <class T>
using AssetList = std::vector<AssetRef<T>>;

/// The first entry that satisfies pred, walking from the start; empty when none does (so of two
/// entries with the same key the earlier one always wins).
template <class T, class Pred>
AssetRef<T> findFirst(const AssetList<T>& list, Pred&& pred) {
  for (const AssetRef<T>& asset : list)
    if (asset && pred(*asset)) return asset;
  return nullptr;
}

}  // namespace game

#pragma once
// An asset-saving operation with nothing to do at run time: content is read-only here.
#include <vector>

namespace game::AssetSaverStub {

template <class T>
void saveAssets(const std::vector<T>& /*listObject*/) {}

}  // namespace game::AssetSaverStub

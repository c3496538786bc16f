#pragma once
// The callback types the features pass between them. In every generic form the first type argument
// is the result.
#include <functional>

namespace game {

template <class TResult = void, class... TArgs>
using TzCallback = std::function<TResult(TArgs...)>;

template <class T>
using TzGetter = std::function<T()>;

}  // namespace game

#pragma once
// Anything a queue can wait on: it takes a callback and runs it once it has closed.
#include <functional>

namespace game {

class IClosable { public: virtual ~IClosable() = default; virtual void setClosedListener(std::function<void()> listener) = 0; };

}  // namespace game

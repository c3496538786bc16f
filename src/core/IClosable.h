#pragma once
#include <functional>

namespace game {

class IClosable { public: virtual ~IClosable() = default; virtual void setClosedListener(std::function<void()> listener) = 0; };

}  // namespace game

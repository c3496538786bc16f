#pragma once
// Something that closes later (a popup, a dialog): it keeps the listener it is given and runs it
// once it has closed.
#include "core/TzCallback.h"

namespace game {

class IClosable {
 public:
  virtual ~IClosable() = default;
  virtual void setClosedListener(TzCallback<> listener) = 0;
};

}  // namespace game

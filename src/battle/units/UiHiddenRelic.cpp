#include "battle/units/UiHiddenRelic.h"

#include "battle/CurrentInstance.h"

namespace game {

namespace {
CurrentInstance<UiHiddenRelic> current("UiHiddenRelic.instance");
}

UiHiddenRelic* UiHiddenRelic::instance() { return current.get(); }

void UiHiddenRelic::awake() { current.set(*this); }

void UiHiddenRelic::onDestroy() { current.clear(this); }

}  // namespace game

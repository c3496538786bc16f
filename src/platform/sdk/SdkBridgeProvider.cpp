#include "platform/sdk/SdkBridgeProvider.h"

#include "platform/Texts.h"
#include "platform/sdk/AndroidSdkBridge.h"

namespace game {

// The bridge holds nothing but the class name, so one made for the process outlives every test
// unchanged and needs no reset.
ISdkBridge& SdkBridgeProvider::bridge() {
  static const std::unique_ptr<ISdkBridge> made = createBridge();
  return *made;
}

std::unique_ptr<ISdkBridge> SdkBridgeProvider::createBridge() {
  return std::make_unique<AndroidSdkBridge>(std::string(Texts::sdkJavaClassName));
}

}  // namespace game

#include "platform/sdk/SdkBridgeProvider.h"

#include <memory>

#include "platform/Texts.h"
#include "platform/sdk/AndroidSdkBridge.h"

namespace game {

// The bridge holds nothing but the class name, so one made for the process outlives every test
// unchanged and needs no reset.
ISdkBridge& SdkBridgeProvider::bridge() {
  static const std::unique_ptr<ISdkBridge> made(createBridge());
  return *made;
}

ISdkBridge* SdkBridgeProvider::createBridge() { return new AndroidSdkBridge(std::string(Texts::sdkJavaClassName)); }

}  // namespace game

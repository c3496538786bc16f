#pragma once
// The one SDK bridge every part of the SDK layer uses, made on first use and never replaced.
#include <memory>

namespace game {

class ISdkBridge;

class SdkBridgeProvider {
 public:
  static ISdkBridge& bridge();

 private:
  static std::unique_ptr<ISdkBridge> createBridge();
};

}  // namespace game

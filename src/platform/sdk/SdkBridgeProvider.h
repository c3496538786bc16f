#pragma once
// The one SDK bridge every part of the SDK layer uses, made on first use and never replaced.
namespace game {

class ISdkBridge;

class SdkBridgeProvider {
 public:
  static ISdkBridge& bridge();

 private:
  static ISdkBridge* createBridge();
};

}  // namespace game

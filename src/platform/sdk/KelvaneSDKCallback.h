#pragma once
// The receiver of the publishing SDK's native messages, on a child of the entry object. Each
// message reads its text into its record and hands it to the entry object, an ad listener of
// SdkAds, an account callback of SdkAccount or the attribution store. Ad messages and the remote
// configuration are handled in the delivery; the others go through the main-thread dispatcher and
// run after the inbox in the same frame, in order of arrival.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/platform/NativeMessageReceiver.h"

namespace game {

class KelvaneSDKCallback : public engine::Behaviour, public engine::native::MessageReceiver {
 public:
  using Text = std::optional<std::string>;
  enum class Runs : std::uint8_t { AtOnce, Dispatcher };
  struct Message {
    std::string_view name;
    Runs runs;
    void (*handle)(std::string_view name, const Text& text);
  };

  KelvaneSDKCallback();
  /// The live receiver, or null.
  static KelvaneSDKCallback* instance();
  /// Every message the receiver handles, in table order.
  static std::span<const Message> messages();

 protected:
  void awake() override;
};

}  // namespace game

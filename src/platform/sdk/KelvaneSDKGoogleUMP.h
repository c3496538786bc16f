#pragma once
// The SDK's own consent client: a component that calls the native consent class directly and
// hears its results through two listener objects. Listener events come from a native thread;
// each is posted to the main thread, where it reads the live component and calls its callback.
// Nothing saves consent and nothing waits for it.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/platform/NativeValue.h"
#include "platform/Texts.h"

namespace game {

class KelvaneSDKGoogleUMP : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  using FailCallback = std::function<void(int code, const std::string& message)>;
  /// The result type of a consent call that answers nothing.
  struct Void {};

  /// The live component: the one held, else the first in the loaded scenes, else a new object
  /// kept across scene loads.
  static KelvaneSDKGoogleUMP* instance();
  static constexpr std::string_view consentHelperClassName = Texts::consentHelperClassName;

  Callback initSDKDelegate;
  Callback gatherSuccessDelegate;
  FailCallback gatherFailDelegate;
  Callback privacySuccessDelegate;
  FailCallback privacyFailDelegate;

  /// Starts the consent flow. False (one error line, no consent call) when the platform object
  /// cannot be read.
  bool DoInit(Callback initSDK, Callback success, FailCallback fail);
  /// Shows the privacy-options form; false as DoInit.
  bool ShowPrivacyOptionsForm(Callback success, FailCallback fail);
  bool isPrivacyOptionsRequired();
  /// None when the call fails.
  std::optional<std::string> GetUMPParameters();
  void SetForceTesting(bool isForceTesting);
  void SetDebugGeography(bool debugGeography);
  void SetEuropean(bool isEuropean);
  void AddTestDeviceHashedId(const std::string& deviceHashedId);

  /// The one way this component calls the native side. A failed call, or an answer of another
  /// kind than T, is logged and gives T's default (false, none). T is Void, bool or an optional text.
  template <class T>
  static T callJavaStatic(std::string_view className, std::string_view methodName,
                          std::initializer_list<engine::native::Value> args = {});

 protected:
  void awake() override;

 private:
  bool startFlow(std::string_view method, std::shared_ptr<engine::native::Proxy> listener);
};

}  // namespace game

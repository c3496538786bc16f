#pragma once
// The game-side entry object of the publishing SDK: one per process, kept across scenes. On start
// it makes its message receiver, finds the configuration text and starts the native side; it
// keeps the start result and the remote configuration for whoever asks, forwards the app's pause
// and resume once the native side has started, and passes a few operations through to the bridge.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonValue.h"
#include "core/SingletonBehaviour.h"
#include "engine/platform/NativeValue.h"
#include "platform/sdk/AttributionStore.h"
#include "platform/sdk/ISdkBridge.h"
#include "platform/sdk/OnlineConfigResult.h"
#include "platform/sdk/SdkRecords.h"

namespace engine {
class TextAsset;
}

namespace game {

class KelvaneSDK : public SingletonBehaviour<KelvaneSDK> {
 public:
  using InitDelegate = std::function<void(const std::optional<InitSuccessResult>&)>;
  using OnlineConfigListener = std::function<void(const std::optional<OnlineConfigResult>&)>;
  using AppJumpDelegate = std::function<void(const std::optional<JsonObject>&)>;
  using StateDelegate = std::function<void(const std::optional<State>&)>;
  using ShareSuccessDelegate = std::function<void(const std::string&)>;

  KelvaneSDK() { isPersistence = true; }

  /// The live entry object, or null.
  static KelvaneSDK* instance() { return existing(); }
  /// Makes the entry object at the root of the active scene (it keeps itself across scenes).
  static KelvaneSDK* createStartupObject();
  static std::string_view SDK_VERSION();
  /// The app-jump key: the configuration text's, else the built-in default.
  static const std::string& APP_JUMP_SECRET_KEY();

  /// Used instead of the configuration files when set before the object starts.
  std::shared_ptr<const engine::TextAsset> configText;

  void Init();
  void initSuccess(const std::optional<InitSuccessResult>& inputSuccessResult);
  void setInitSuccessDelegate(InitDelegate inputDelegate);
  bool initReceived() const { return initReceived_; }
  const std::optional<InitSuccessResult>& initSuccessResult() const { return initSuccessResult_; }

  void getRemoteConfigAsync(OnlineConfigListener action);
  /// The entries of a stored, successful result; none otherwise.
  std::optional<std::vector<OnlineParamPair>> getRemoteConfigSync() const;
  /// A result of none replaces the stored one as well.
  void fetchComplete(const std::optional<OnlineConfigResult>& r);

  void setAppJumpDelegate(AppJumpDelegate appJumpDelegate) { appJumpDelegate_ = std::move(appJumpDelegate); }
  void onAppJump(const std::optional<JsonObject>& map);

  SdkDone shareFacebook(SdkArgText url, const engine::native::Bytes& image, ShareSuccessDelegate success,
                        StateDelegate fail);
  void shareFacebookAsyncSuccess();
  void shareFacebookAsyncFail(const std::optional<State>& s);
  const StateDelegate& shareFailDelegate() const { return shareFailDelegate_; }

  void setShowPrivacyOptionsFormDelegate(StateDelegate d) { showPrivacyOptionsFormDelegate_ = std::move(d); }
  const StateDelegate& showPrivacyOptionsFormDelegate() const { return showPrivacyOptionsFormDelegate_; }

  // Consent, through the bridge. The form's result comes back as a native message and reaches
  // the form delegate, which stays set for every later result.
  SdkResult<bool> IsPrivacyOptionsRequired();
  /// Replaces the form delegate with action, then asks for the form.
  SdkDone ShowPrivacyOptionsForm(StateDelegate action);
  SdkResult<std::optional<std::string>> GetUMPParameters();
  SdkDone SetDebugGeography(int index);
  SdkDone setUmpWithIp(bool enable);

  void SetAttributionInfoListener(AttributionStore::Listener attributionInfoDelegate);
  std::optional<AttributionInfo> GetAttributionInfo();

  // Pass-throughs to the bridge operations of the same names.
  SdkResult<std::optional<std::string>> GetSDKVersion();
  SdkResult<std::optional<StaticInfo>> GetStaticInfo();
  SdkDone enableSimpleMode();
  SdkResult<int> tryLaunchOrOpenAppStore(SdkArgText packageName, SdkArgText className,
                                         const std::optional<JsonObject>& dataDict);
  SdkDone Log(SdkArgText eventName, const std::optional<TextMap>& paramMap = std::nullopt);
  SdkDone logThirdEvent(SdkArgText eventName, const std::optional<TextMap>& paramMap);
  SdkDone logThirdLevel(int level);
  SdkDone logThirdEventWithCustomEvent(const CustomEvent* customEvent);
  SdkDone UploadEventToAllPlatform(SdkArgText eventName, const std::optional<JsonObject>& eventDatas);
  SdkDone UploadEventToPlus(SdkArgText eventName, const std::optional<JsonObject>& data);
  SdkDone UploadRoleLogin(SdkArgText server_id, SdkArgText server_name, SdkArgText role_id, SdkArgText role_name);

 protected:
  void start() override { Init(); }
  void onApplicationPause(bool isPaused) override;

 private:
  void ensureCallbackReceiver();
  /// source names where the text came from; the text itself is never logged (it holds keys).
  void onConfigText(const std::optional<std::string>& text, std::string_view source);

  bool initReceived_ = false;
  InitDelegate initSuccessDelegate_;
  std::optional<InitSuccessResult> initSuccessResult_;
  AppJumpDelegate appJumpDelegate_;
  StateDelegate showPrivacyOptionsFormDelegate_;
  std::optional<OnlineConfigResult> onlineConfigResult_;
  std::vector<OnlineConfigListener> onlineConfigListeners_;
  ShareSuccessDelegate shareSuccessDelegate_;
  StateDelegate shareFailDelegate_;
};

}  // namespace game

#pragma once
// The native operations of the publishing SDK. A failed native call comes back as an error
// result, never as an exception; a null text is std::nullopt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/JsonValue.h"
#include "engine/platform/NativeValue.h"

namespace game {

struct CustomEvent;
struct StaticInfo;
enum class BannerPosition : std::int32_t;
enum class LoginType : std::int32_t;

/// A text passed to the native side; nullopt is passed as null.
using SdkArgText = std::optional<std::string_view>;
template <class T>
using SdkResult = engine::native::Result<T>;
/// The result of an operation with no answer: done, or the native call's error.
using SdkDone = SdkResult<std::monostate>;

class ISdkBridge {
 public:
  virtual ~ISdkBridge() = default;

  // Core
  virtual SdkDone initWithConfig(SdkArgText fileContent) = 0;
  virtual SdkResult<int> tryLaunchOrOpenAppStore(SdkArgText packageName, SdkArgText className,
                                                 const std::optional<JsonObject>& dataDict) = 0;
  virtual SdkDone enableSimpleMode() = 0;
  virtual SdkResult<std::optional<std::string>> GetSDKVersion() = 0;
  virtual SdkDone SetUseVersion1(bool enable) = 0;
  virtual SdkDone setUmpWithIp(bool enable) = 0;
  virtual SdkDone onResume() = 0;
  virtual SdkDone onPause() = 0;
  // Analytics
  virtual SdkDone Log(SdkArgText eventName, const std::optional<TextMap>& paramMap) = 0;
  virtual SdkDone logThirdLevel(int level) = 0;
  virtual SdkDone logThirdEvent(SdkArgText eventname, const std::optional<TextMap>& paramMap) = 0;
  virtual SdkDone logThirdEventWithCustomEvent(const CustomEvent* customEvent) = 0;
  virtual SdkDone UploadEventToAllPlatform(SdkArgText eventName, const std::optional<JsonObject>& eventDatas) = 0;
  virtual SdkDone UploadEventToPlus(SdkArgText eventName, const std::optional<JsonObject>& data) = 0;
  virtual SdkResult<std::optional<StaticInfo>> GetStaticInfo() = 0;
  // Consent
  virtual SdkResult<std::optional<std::string>> GetUMPParameters() = 0;
  virtual SdkResult<bool> IsPrivacyOptionsRequired() = 0;
  virtual SdkDone ShowPrivacyOptionsForm() = 0;
  virtual SdkDone SetDebugGeography(int index) = 0;
  // Ads
  virtual SdkDone SetWebAdListener() = 0;
  virtual SdkResult<bool> IsWebAdReady() = 0;
  virtual SdkDone ShowUrl() = 0;
  virtual SdkDone ShowAppOpenWithTimeout(float timeout) = 0;
  virtual SdkResult<bool> HasInterstitial(SdkArgText adEntry) = 0;
  virtual SdkDone ShowInterstitial(SdkArgText adEntry) = 0;
  virtual SdkResult<bool> HasReward(SdkArgText adEntry) = 0;
  virtual SdkDone ShowReward(SdkArgText adEntry) = 0;
  virtual SdkDone ShowOrReShowBanner(BannerPosition pos) = 0;
  virtual SdkDone HideBanner() = 0;
  virtual SdkDone RemoveBanner() = 0;
  virtual SdkDone SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;
  virtual SdkResult<TextMap> GetLoadingStatusSummary() = 0;
  // Account
  virtual SdkResult<bool> isLogin() = 0;
  virtual SdkResult<std::int64_t> getGameAccountId() = 0;
  virtual SdkResult<std::optional<std::string>> getSessionToken() = 0;
  virtual SdkDone Logout() = 0;
  virtual SdkDone SignOut() = 0;
  virtual SdkDone UploadRoleLogin(SdkArgText serverId, SdkArgText serverName, SdkArgText roleId,
                                  SdkArgText roleName) = 0;
  virtual SdkDone autoLoginAsync(bool platformLogin) = 0;
  virtual SdkDone checkLoginAsync() = 0;
  virtual SdkDone loginWithTypeAsync(LoginType loginType) = 0;
  virtual SdkDone bindWithTypeAsync(LoginType loginType) = 0;
  virtual SdkDone unbindWithTypeAsync(LoginType loginType) = 0;
  virtual SdkDone getUserInfoAsync() = 0;
  virtual SdkDone getBindTransferCode() = 0;
  virtual SdkDone generateTransferCode() = 0;
  virtual SdkDone bindTransferCode(SdkArgText transferCode) = 0;
  virtual SdkDone bindTransferCodeAndReLogin(SdkArgText transferCode) = 0;
  virtual SdkDone shareFacebookAsync(SdkArgText url, const engine::native::Bytes& image) = 0;
};

}  // namespace game

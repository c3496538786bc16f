#pragma once
// The SDK bridge of the native platform: every operation is one static call (initWithConfig two)
// on the SDK's Java class through the engine's native bridge. It keeps no state but the class
// name and adds no log of its own beyond an answer of the wrong kind, so no argument or answer
// ever reaches the log.
#include <span>
#include <string>

#include "platform/sdk/ISdkBridge.h"

namespace game {

class AndroidSdkBridge final : public ISdkBridge {
 public:
  explicit AndroidSdkBridge(std::string javaClassName);

  SdkDone initWithConfig(SdkArgText fileContent) override;
  SdkResult<int> tryLaunchOrOpenAppStore(SdkArgText packageName, SdkArgText className,
                                         const std::optional<JsonObject>& dataDict) override;
  SdkDone enableSimpleMode() override;
  SdkResult<std::optional<std::string>> GetSDKVersion() override;
  SdkDone SetUseVersion1(bool enable) override;
  SdkDone setUmpWithIp(bool enable) override;
  SdkDone onResume() override;
  SdkDone onPause() override;
  SdkDone Log(SdkArgText eventName, const std::optional<TextMap>& paramMap) override;
  SdkDone logThirdLevel(int level) override;
  SdkDone logThirdEvent(SdkArgText eventname, const std::optional<TextMap>& paramMap) override;
  SdkDone logThirdEventWithCustomEvent(const CustomEvent* customEvent) override;
  SdkDone UploadEventToAllPlatform(SdkArgText eventName, const std::optional<JsonObject>& eventDatas) override;
  SdkDone UploadEventToPlus(SdkArgText eventName, const std::optional<JsonObject>& data) override;
  SdkResult<std::optional<StaticInfo>> GetStaticInfo() override;
  SdkResult<std::optional<std::string>> GetUMPParameters() override;
  SdkResult<bool> IsPrivacyOptionsRequired() override;
  SdkDone ShowPrivacyOptionsForm() override;
  SdkDone SetDebugGeography(int index) override;
  SdkDone SetWebAdListener() override;
  SdkResult<bool> IsWebAdReady() override;
  SdkDone ShowUrl() override;
  SdkDone ShowAppOpenWithTimeout(float timeout) override;
  SdkResult<bool> HasInterstitial(SdkArgText adEntry) override;
  SdkDone ShowInterstitial(SdkArgText adEntry) override;
  SdkResult<bool> HasReward(SdkArgText adEntry) override;
  SdkDone ShowReward(SdkArgText adEntry) override;
  SdkDone ShowOrReShowBanner(BannerPosition pos) override;
  SdkDone HideBanner() override;
  SdkDone RemoveBanner() override;
  SdkDone SetBannerBackgroundColor(float red, float green, float blue, float alpha) override;
  SdkResult<TextMap> GetLoadingStatusSummary() override;
  SdkResult<bool> isLogin() override;
  SdkResult<std::int64_t> getGameAccountId() override;
  SdkResult<std::optional<std::string>> getSessionToken() override;
  SdkDone Logout() override;
  SdkDone SignOut() override;
  SdkDone UploadRoleLogin(SdkArgText serverId, SdkArgText serverName, SdkArgText roleId, SdkArgText roleName) override;
  SdkDone autoLoginAsync(bool platformLogin) override;
  SdkDone checkLoginAsync() override;
  SdkDone loginWithTypeAsync(LoginType loginType) override;
  SdkDone bindWithTypeAsync(LoginType loginType) override;
  SdkDone unbindWithTypeAsync(LoginType loginType) override;
  SdkDone getUserInfoAsync() override;
  SdkDone getBindTransferCode() override;
  SdkDone generateTransferCode() override;
  SdkDone bindTransferCode(SdkArgText transferCode) override;
  SdkDone bindTransferCodeAndReLogin(SdkArgText transferCode) override;
  SdkDone shareFacebookAsync(SdkArgText url, const engine::native::Bytes& image) override;

 private:
  using Args = std::initializer_list<engine::native::Value>;
  SdkDone callStatic(std::string_view method, Args args = {}) const;
  SdkResult<bool> callStaticBool(std::string_view method, Args args = {}) const;
  SdkResult<std::optional<std::string>> callStaticString(std::string_view method, Args args = {}) const;

  std::string javaClassName;
};

}  // namespace game

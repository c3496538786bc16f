#include "platform/sdk/AndroidSdkBridge.h"

#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/text/EnumNames.h"
#include "platform/Texts.h"
#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/CustomEvent.h"
#include "platform/sdk/LoginType.h"
#include "platform/sdk/SdkRecords.h"
#include "platform/sdk/SdkResultReaders.h"

namespace game {

namespace native = engine::native;
namespace M = Texts::sdkMethod;
using native::Value;

namespace {

Value text(SdkArgText t) { return t ? Value{std::string(*t)} : Value{}; }
Value text(const std::string& t) { return Value{t}; }

const char* kindName(const Value& v) {
  static constexpr const char* names[] = {"null", "text", "int", "flag", "long", "float", "bytes", "proxy", "object"};
  return names[v.index()];
}

template <class T>
SdkResult<T> refused(std::string_view cls, std::string_view method, const std::string& why) {
  engine::log::error("SDK call " + std::string(cls) + "." + std::string(method) + ": " + why);
  return SdkResult<T>::failure(native::ErrorKind::NativeFailure, why);
}

template <class T, class From>
SdkResult<T> passError(const SdkResult<From>& r) {
  return SdkResult<T>::failure(r.error().kind, r.error().message);
}

// The object the event operations send: the name, then the parameters (null when absent).
std::string eventText(SdkArgText name, const std::optional<TextMap>& params) {
  JsonObject event;
  event.push_back({std::string(Texts::sdkEventNameKey), name ? JsonValue(std::string(*name)) : JsonValue()});
  JsonValue paramsValue;
  if (params) {
    JsonObject o;
    for (const TextEntry& e : *params) o.push_back({e.key, e.value ? JsonValue(*e.value) : JsonValue()});
    paramsValue = std::move(o);
  }
  event.push_back({std::string(Texts::sdkEventParamsKey), std::move(paramsValue)});
  return json::encode(event);
}

}  // namespace

AndroidSdkBridge::AndroidSdkBridge(std::string javaClassName) : javaClassName(std::move(javaClassName)) {}

SdkDone AndroidSdkBridge::callStatic(std::string_view method, Args args) const {
  auto r = native::callStatic(javaClassName, method, args);
  if (!r) return passError<std::monostate>(r);
  return std::monostate{};
}

SdkResult<bool> AndroidSdkBridge::callStaticBool(std::string_view method, Args args) const {
  auto r = native::callStatic(javaClassName, method, args);
  if (!r) return passError<bool>(r);
  if (const bool* b = std::get_if<bool>(&r.value())) return *b;
  return refused<bool>(javaClassName, method, std::string("answered ") + kindName(r.value()) + ", not a flag");
}

SdkResult<std::optional<std::string>> AndroidSdkBridge::callStaticString(std::string_view method, Args args) const {
  using R = std::optional<std::string>;
  auto r = native::callStatic(javaClassName, method, args);
  if (!r) return passError<R>(r);
  if (const std::string* s = std::get_if<std::string>(&r.value())) return R{*s};
  if (std::holds_alternative<std::monostate>(r.value())) return R{};
  return refused<R>(javaClassName, method, std::string("answered ") + kindName(r.value()) + ", not a text");
}

// --- Core ---

SdkDone AndroidSdkBridge::initWithConfig(SdkArgText fileContent) {
  auto platform = native::getStaticField(Texts::sdkPlatformObjectClass, Texts::sdkPlatformObjectField);
  if (!platform) return passError<std::monostate>(platform);
  const auto* handle = std::get_if<native::ObjectHandle>(&platform.value());
  if (!handle)
    return refused<std::monostate>(Texts::sdkPlatformObjectClass, Texts::sdkPlatformObjectField,
                                   std::string("holds ") + kindName(platform.value()) + ", not an object");
  if (auto r = callStatic(M::setPlatformObject, {Value{*handle}}); !r) return r;
  return callStatic(M::initWithConfig, {text(fileContent)});
}

SdkResult<int> AndroidSdkBridge::tryLaunchOrOpenAppStore(SdkArgText packageName, SdkArgText className,
                                                         const std::optional<JsonObject>& dataDict) {
  auto r = callStaticString(M::tryLaunchOrOpenAppStore, {text(packageName), text(className), text(json::encode(dataDict))});
  if (!r) return passError<int>(r);
  const std::optional<std::string>& answer = r.value();
  return answer ? sdk::readAnyInt32(*answer).value_or(-1) : -1;
}

SdkDone AndroidSdkBridge::enableSimpleMode() { return callStatic(M::enableSimpleMode); }
SdkResult<std::optional<std::string>> AndroidSdkBridge::GetSDKVersion() { return callStaticString(M::GetSDKVersion); }
SdkDone AndroidSdkBridge::SetUseVersion1(bool) { return std::monostate{}; }
SdkDone AndroidSdkBridge::setUmpWithIp(bool enable) { return callStatic(M::setUmpWithIp, {Value{enable}}); }
SdkDone AndroidSdkBridge::onResume() { return callStatic(M::onResume); }
SdkDone AndroidSdkBridge::onPause() { return callStatic(M::onPause); }

// --- Analytics ---

SdkDone AndroidSdkBridge::Log(SdkArgText eventName, const std::optional<TextMap>& paramMap) {
  return callStatic(M::Log, {text(eventText(eventName, paramMap))});
}

SdkDone AndroidSdkBridge::logThirdLevel(int level) { return callStatic(M::logThirdLevel, {Value{std::int32_t{level}}}); }

SdkDone AndroidSdkBridge::logThirdEvent(SdkArgText eventname, const std::optional<TextMap>& paramMap) {
  return callStatic(M::logThirdEvent, {text(eventText(eventname, paramMap))});
}

SdkDone AndroidSdkBridge::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
  if (!customEvent) return std::monostate{};
  return callStatic(M::logThirdEventWithCustomEvent, {text(customEvent->ToJson())});
}

SdkDone AndroidSdkBridge::UploadEventToAllPlatform(SdkArgText eventName, const std::optional<JsonObject>& eventDatas) {
  return callStatic(M::UploadEventToAllPlatform, {text(eventName), text(json::encode(eventDatas))});
}

SdkDone AndroidSdkBridge::UploadEventToPlus(SdkArgText, const std::optional<JsonObject>&) { return std::monostate{}; }

SdkResult<std::optional<StaticInfo>> AndroidSdkBridge::GetStaticInfo() {
  auto r = callStaticString(M::GetStaticInfo);
  if (!r) return passError<std::optional<StaticInfo>>(r);
  if (!r.value()) return std::optional<StaticInfo>{};
  return StaticInfo::fromJson(*r.value());
}

// --- Consent ---

SdkResult<std::optional<std::string>> AndroidSdkBridge::GetUMPParameters() { return callStaticString(M::GetUMPParameters); }
SdkResult<bool> AndroidSdkBridge::IsPrivacyOptionsRequired() { return callStaticBool(M::IsPrivacyOptionsRequired); }
SdkDone AndroidSdkBridge::ShowPrivacyOptionsForm() { return callStatic(M::ShowPrivacyOptionsForm); }
SdkDone AndroidSdkBridge::SetDebugGeography(int index) { return callStatic(M::SetDebugGeography, {Value{std::int32_t{index}}}); }

// --- Ads ---

SdkDone AndroidSdkBridge::SetWebAdListener() { return callStatic(M::SetWebAdListener); }
SdkResult<bool> AndroidSdkBridge::IsWebAdReady() { return callStaticBool(M::IsWebAdReady); }
SdkDone AndroidSdkBridge::ShowUrl() { return callStatic(M::ShowUrl); }
SdkDone AndroidSdkBridge::ShowAppOpenWithTimeout(float timeout) { return callStatic(M::ShowAppOpenWithTimeout, {Value{timeout}}); }
SdkResult<bool> AndroidSdkBridge::HasInterstitial(SdkArgText adEntry) { return callStaticBool(M::HasInterstitial, {text(adEntry)}); }
SdkDone AndroidSdkBridge::ShowInterstitial(SdkArgText adEntry) { return callStatic(M::ShowInterstitial, {text(adEntry)}); }
SdkResult<bool> AndroidSdkBridge::HasReward(SdkArgText adEntry) { return callStaticBool(M::HasReward, {text(adEntry)}); }
SdkDone AndroidSdkBridge::ShowReward(SdkArgText adEntry) { return callStatic(M::ShowReward, {text(adEntry)}); }

SdkDone AndroidSdkBridge::ShowOrReShowBanner(BannerPosition pos) {
  return callStatic(M::ShowOrReShowBanner, {Value{static_cast<std::int32_t>(pos)}});
}

SdkDone AndroidSdkBridge::HideBanner() { return callStatic(M::HideBanner); }
SdkDone AndroidSdkBridge::RemoveBanner() { return callStatic(M::RemoveBanner); }

SdkDone AndroidSdkBridge::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
  return callStatic(M::SetBannerBackgroundColor, {Value{red}, Value{green}, Value{blue}, Value{alpha}});
}

SdkResult<TextMap> AndroidSdkBridge::GetLoadingStatusSummary() {
  auto r = callStaticString(M::GetLoadingStatusSummary);
  if (!r) return passError<TextMap>(r);
  std::string why = "no text";
  std::optional<TextMap> map = r.value() ? sdk::readTextMap(*r.value(), why) : std::nullopt;
  if (!map) return refused<TextMap>(javaClassName, M::GetLoadingStatusSummary, "unreadable answer: " + why);
  return std::move(*map);
}

// --- Account ---

SdkResult<bool> AndroidSdkBridge::isLogin() { return callStaticBool(M::isLogin); }

SdkResult<std::int64_t> AndroidSdkBridge::getGameAccountId() {
  auto r = callStaticString(M::getGameAccountId);
  if (!r) return passError<std::int64_t>(r);
  std::optional<std::int64_t> id = r.value() ? sdk::readInt64(*r.value()) : std::nullopt;
  if (!id) return refused<std::int64_t>(javaClassName, M::getGameAccountId, "the answer is no 64-bit integer");
  return *id;
}

SdkResult<std::optional<std::string>> AndroidSdkBridge::getSessionToken() { return callStaticString(M::getSessionToken); }
SdkDone AndroidSdkBridge::Logout() { return callStatic(M::Logout); }
SdkDone AndroidSdkBridge::SignOut() { return callStatic(M::SignOut); }

SdkDone AndroidSdkBridge::UploadRoleLogin(SdkArgText serverId, SdkArgText serverName, SdkArgText roleId,
                                          SdkArgText roleName) {
  return callStatic(M::UploadRoleLogin, {text(serverId), text(serverName), text(roleId), text(roleName)});
}

SdkDone AndroidSdkBridge::autoLoginAsync(bool platformLogin) { return callStatic(M::autoLoginAsync, {Value{platformLogin}}); }
SdkDone AndroidSdkBridge::checkLoginAsync() { return callStatic(M::checkLoginAsync); }
// A kind outside the enumeration goes as its number in decimal text.
SdkDone AndroidSdkBridge::loginWithTypeAsync(LoginType t) { return callStatic(M::loginWithTypeAsync, {text(engine::enumName(t))}); }
SdkDone AndroidSdkBridge::bindWithTypeAsync(LoginType t) { return callStatic(M::bindWithTypeAsync, {text(engine::enumName(t))}); }
SdkDone AndroidSdkBridge::unbindWithTypeAsync(LoginType t) { return callStatic(M::unbindWithTypeAsync, {text(engine::enumName(t))}); }
SdkDone AndroidSdkBridge::getUserInfoAsync() { return callStatic(M::getUserInfoAsync); }
SdkDone AndroidSdkBridge::getBindTransferCode() { return callStatic(M::getBindTransferCode); }
SdkDone AndroidSdkBridge::generateTransferCode() { return callStatic(M::generateTransferCode); }
SdkDone AndroidSdkBridge::bindTransferCode(SdkArgText code) { return callStatic(M::bindTransferCode, {text(code)}); }
SdkDone AndroidSdkBridge::bindTransferCodeAndReLogin(SdkArgText code) { return callStatic(M::bindTransferCodeAndReLogin, {text(code)}); }

SdkDone AndroidSdkBridge::shareFacebookAsync(SdkArgText url, const engine::native::Bytes& image) {
  return callStatic(M::shareFacebookAsync, {text(url), Value{image}});
}

}  // namespace game

#include "platform/sdk/KelvaneSDK.h"

#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"
#include "platform/Texts.h"
#include "platform/sdk/KelvaneSDKCallback.h"
#include "platform/sdk/KelvaneSDKConfig.h"
#include "platform/sdk/SdkBridgeProvider.h"

namespace game {

namespace {
engine::StaticSlot<std::string> appJumpSecretKey("KelvaneSDK.APP_JUMP_SECRET_KEY");

void info(std::string_view line) { engine::log::info(std::string(Texts::sdkLogPrefix) + std::string(line)); }

// The settings of the configuration text the game side reads itself; the rest is the native
// side's.
struct GameSideSettings {
  std::optional<std::string> appJumpSecretKey;
  static std::span<const json::Field> jsonFields() {
    static const json::Field fields[] = {json::field<&GameSideSettings::appJumpSecretKey>(Texts::sdkConfigAppJumpKey)};
    return fields;
  }
};

ISdkBridge& bridge() { return SdkBridgeProvider::bridge(); }
}  // namespace

KelvaneSDK* KelvaneSDK::createStartupObject() {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::string(Texts::sdkEntryObjectName));
  if (!obj) return nullptr;
  obj->addComponent<KelvaneSDK>();
  return instance();
}

std::string_view KelvaneSDK::SDK_VERSION() { return Texts::sdkVersion; }

const std::string& KelvaneSDK::APP_JUMP_SECRET_KEY() {
  std::string& key = appJumpSecretKey.get();
  if (key.empty()) key = Texts::sdkDefaultAppJumpSecretKey;
  return key;
}

void KelvaneSDK::Init() {
  ensureCallbackReceiver();
  if (configText) {
    onConfigText(configText->text(), configText->name());
    return;
  }
  engine::Ref<KelvaneSDK> self(*this);
  KelvaneSDKConfig::GetConfig(*this, [self](const std::string& text, std::string_view fileName) {
    if (self) self->onConfigText(text, fileName);
  });
}

// A receiver already under the entry object is reused, never given a second component: two
// receivers on one object would each handle every message.
void KelvaneSDK::ensureCallbackReceiver() {
  engine::Transform* child = object().transform().find(Texts::sdkReceiverObjectName);
  if (child) {
    info(Texts::sdkReceiverFound);
  } else {
    info(Texts::sdkReceiverCreated);
    child = &engine::SceneObject::create(std::string(Texts::sdkReceiverObjectName), &object().transform())->transform();
  }
  child->object().addUniqueComponent<KelvaneSDKCallback>();
}

void KelvaneSDK::onConfigText(const std::optional<std::string>& text, std::string_view source) {
  if (!text) {
    info(Texts::sdkConfigMissing);
    return;
  }
  info(std::string(Texts::sdkConfigLine) + std::string(source) + ", " + std::to_string(text->size()) + " bytes");
  std::string why;
  if (auto settings = json::decode<GameSideSettings>(*text, why); settings && settings->appJumpSecretKey)
    appJumpSecretKey.get() = *settings->appJumpSecretKey;
  bridge().initWithConfig(*text);
}

void KelvaneSDK::initSuccess(const std::optional<InitSuccessResult>& r) {
  info(Texts::sdkInitReceived);
  initSuccessResult_ = r;
  initReceived_ = true;
  if (initSuccessDelegate_) {
    InitDelegate d = initSuccessDelegate_;
    d(initSuccessResult_);
  }
}

void KelvaneSDK::setInitSuccessDelegate(InitDelegate d) {
  initSuccessDelegate_ = std::move(d);
  if (initReceived_ && initSuccessDelegate_) {
    InitDelegate call = initSuccessDelegate_;
    call(initSuccessResult_);
  }
}

void KelvaneSDK::getRemoteConfigAsync(OnlineConfigListener action) {
  if (!action) return;
  if (onlineConfigResult_)
    action(onlineConfigResult_);
  else
    onlineConfigListeners_.push_back(std::move(action));
}

std::optional<std::vector<OnlineParamPair>> KelvaneSDK::getRemoteConfigSync() const {
  if (onlineConfigResult_ && onlineConfigResult_->isSuccess) return onlineConfigResult_->data;
  return std::nullopt;
}

// By index and by copy: a listener may add another (when the result is none) while it runs.
void KelvaneSDK::fetchComplete(const std::optional<OnlineConfigResult>& r) {
  onlineConfigResult_ = r;
  const std::optional<OnlineConfigResult> delivered = r;
  const std::size_t count = onlineConfigListeners_.size();
  for (std::size_t i = 0; i < count && i < onlineConfigListeners_.size(); ++i) {
    OnlineConfigListener listener = onlineConfigListeners_[i];
    listener(delivered);
  }
}

void KelvaneSDK::onAppJump(const std::optional<JsonObject>& map) {
  if (appJumpDelegate_) appJumpDelegate_(map);
}

SdkDone KelvaneSDK::shareFacebook(SdkArgText url, const engine::native::Bytes& image, ShareSuccessDelegate success,
                                  StateDelegate fail) {
  shareSuccessDelegate_ = std::move(success);
  shareFailDelegate_ = std::move(fail);
  return bridge().shareFacebookAsync(url, image);
}

void KelvaneSDK::shareFacebookAsyncSuccess() {
  if (shareSuccessDelegate_) shareSuccessDelegate_(std::string(Texts::sdkShareSuccessText));
}

void KelvaneSDK::shareFacebookAsyncFail(const std::optional<State>& s) {
  if (shareFailDelegate_) shareFailDelegate_(s);
}

void KelvaneSDK::onApplicationPause(bool isPaused) {
  if (!initReceived_) return;
  if (isPaused)
    bridge().onPause();
  else
    bridge().onResume();
}

void KelvaneSDK::SetAttributionInfoListener(AttributionStore::Listener d) {
  AttributionStore::GetInstance().SetAttributionInfoListener(std::move(d));
}
std::optional<AttributionInfo> KelvaneSDK::GetAttributionInfo() { return AttributionStore::GetInstance().GetAttributionInfo(); }

SdkResult<std::optional<std::string>> KelvaneSDK::GetSDKVersion() { return bridge().GetSDKVersion(); }
SdkResult<std::optional<StaticInfo>> KelvaneSDK::GetStaticInfo() { return bridge().GetStaticInfo(); }
SdkDone KelvaneSDK::enableSimpleMode() { return bridge().enableSimpleMode(); }
SdkResult<int> KelvaneSDK::tryLaunchOrOpenAppStore(SdkArgText packageName, SdkArgText className,
                                                   const std::optional<JsonObject>& dataDict) {
  return bridge().tryLaunchOrOpenAppStore(packageName, className, dataDict);
}
SdkDone KelvaneSDK::Log(SdkArgText eventName, const std::optional<TextMap>& paramMap) {
  return bridge().Log(eventName, paramMap);
}
SdkDone KelvaneSDK::logThirdEvent(SdkArgText eventName, const std::optional<TextMap>& paramMap) {
  return bridge().logThirdEvent(eventName, paramMap);
}
SdkDone KelvaneSDK::logThirdLevel(int level) { return bridge().logThirdLevel(level); }
SdkDone KelvaneSDK::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
  return bridge().logThirdEventWithCustomEvent(customEvent);
}
SdkDone KelvaneSDK::UploadEventToAllPlatform(SdkArgText eventName, const std::optional<JsonObject>& eventDatas) {
  return bridge().UploadEventToAllPlatform(eventName, eventDatas);
}
SdkDone KelvaneSDK::UploadEventToPlus(SdkArgText eventName, const std::optional<JsonObject>& data) {
  return bridge().UploadEventToPlus(eventName, data);
}
SdkDone KelvaneSDK::UploadRoleLogin(SdkArgText server_id, SdkArgText server_name, SdkArgText role_id,
                                    SdkArgText role_name) {
  return bridge().UploadRoleLogin(server_id, server_name, role_id, role_name);
}

SdkResult<bool> KelvaneSDK::IsPrivacyOptionsRequired() { return bridge().IsPrivacyOptionsRequired(); }
SdkDone KelvaneSDK::ShowPrivacyOptionsForm(StateDelegate action) {
  showPrivacyOptionsFormDelegate_ = std::move(action);
  return bridge().ShowPrivacyOptionsForm();
}
SdkResult<std::optional<std::string>> KelvaneSDK::GetUMPParameters() { return bridge().GetUMPParameters(); }
SdkDone KelvaneSDK::SetDebugGeography(int index) { return bridge().SetDebugGeography(index); }
SdkDone KelvaneSDK::setUmpWithIp(bool enable) { return bridge().setUmpWithIp(enable); }

}  // namespace game

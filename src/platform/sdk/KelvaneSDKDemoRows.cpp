// The rows of the SDK test panel, top to bottom: one operation of the SDK layer each, with fixed
// test arguments, and the lines each writes.
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Base64.h"
#include "engine/text/Format.h"
#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/CustomEvent.h"
#include "platform/sdk/DemoLines.h"
#include "platform/sdk/KelvaneSDK.h"
#include "platform/sdk/KelvaneSDKDemo.h"
#include "platform/sdk/LoginType.h"
#include "platform/sdk/SdkAds.h"

namespace game {

namespace {
namespace T = DemoTexts;
namespace L = DemoTexts::label;
using demo::jsonOf;
using demo::logs;
using D = KelvaneSDKDemo;

// Panel lines, map entries and JSON values are built as std::string, and a string_view does not
// turn into one by itself, so the text constants are copied here first.
std::string str(std::string_view s) { return std::string(s); }
SdkAds& ads() { return SdkAdsProvider::sdkAds(); }
SdkAccount& account() { return SdkAccount::GetInstance(); }

/// The entry object, or null with a line saying the row is skipped.
KelvaneSDK* entry() {
  // The object is asked for at each click and not kept, so each row has to test the pointer it
  // gets. A null one is reported in the engine log only; the panel's own log gets no line for it.
  KelvaneSDK* sdk = KelvaneSDK::instance();
  if (!sdk) engine::log::error(T::noEntryObject);
  return sdk;
}

// Folds two cases into one: a failed call and a successful call that answered none both come back
// as nullopt, so the rows using this show the same absent text for either.
template <class R>
std::optional<R> valueOf(const SdkResult<std::optional<R>>& r) {
  return r.ok() ? r.value() : std::nullopt;
}

// --- Event arguments ---

/// A map of n entries whose keys come from the front of the key set; every value is the shared
/// one except the entry at ownAt (counted from 1), which carries its own.
TextMap namedMap(std::size_t n, std::size_t ownAt, std::string_view own) {
  // n must not exceed the number of event keys, because the index is not checked. The rows that
  // call this pass their button label as the event name too, so rewording such a label also
  // renames the event sent.
  TextMap m;
  // With n = 5 and ownAt = 4, the entry at i = 3 gets its own value and the other four the shared
  // one. ownAt = 0 matches no entry, since i + 1 starts at 1, so the whole map is shared values.
  for (std::size_t i = 0; i < n; ++i)
    m.push_back({str(T::eventKeys[i]), str(i + 1 == ownAt ? own : T::sharedValue)});
  return m;
}

// Sends an event that has a tag and logs but no name set. It writes nothing to the panel, so a
// click on a tagged row shows no line there.
void taggedEvent(std::string_view tag, bool extraEntry, std::string_view thirdKey) {
  CustomEvent e;
  e.eventTag = str(tag);
  e.logs = JsonObject{{str(T::logsTextKey), str(T::logsText)}, {str(T::logsNumberKey), 0.1},
                      {str(thirdKey), str(T::sharedValue)}};
  // The arrow is valid only because logs was given its object just above. The extra entry goes
  // last, so the first tagged row sends four entries and the others three.
  if (extraEntry) e.logs->push_back({str(T::logsExtraKey), str(T::logsExtra)});
  // The event is a local, so the pointer passed here is good only until this function returns.
  if (KelvaneSDK* sdk = entry()) sdk->logThirdEventWithCustomEvent(&e);
}

// Values and keys are paired by position. A value inserted in the middle moves every later one to
// the next key, so the key list must be changed in step and hold at least as many entries as there
// are values.
JsonObject allPlatformsData() {
  auto nested = [](std::string_view v) { return JsonObject{{str(T::nestedKey), str(v)}}; };
  // The thirteen values mix texts, whole numbers, fractions, a boolean and two nested objects, so
  // one event carries each of these kinds. The loop takes its length from this array, not from the
  // key list.
  const JsonValue values[] = {str(T::allTexts[0]), 2, 0.333, true, str(T::allTexts[1]), 0.99,
                              str(T::allTexts[2]), str(T::allTexts[3]), str(T::allTexts[4]),
                              str(T::allTexts[5]), str(T::allTexts[6]), nested(T::nestedValue),
                              nested(T::sharedValue)};
  JsonObject o;
  for (std::size_t i = 0; i < std::size(values); ++i) o.push_back({str(T::allKeys[i]), values[i]});
  return o;
}

// --- Ads ---

void readiness(D& d, std::string_view prefix, const SdkResult<bool>& r, std::string_view closing = {}) {
  // A failed query is written as false, so the line alone does not tell a failure from an ad that
  // is not ready.
  d.log(str(prefix) + engine::format("{0}", r.valueOr(false)) + str(closing));
}

// The line is written before the call, so it tells that the row ran, not that a banner appeared.
void banner(D& d, BannerPosition p) {
  d.log(str(T::bannerShowCall));
  ads().ShowOrReShowBanner(p);
}

// --- Account ---

void login(D& d, LoginType type) {
  // Only starts the login: no line is written at the click, and the outcome is reported by
  // whichever of the two handlers is called. The bind and unbind helpers work the same way.
  account().loginWithTypeAsync(type, logs<LoginResult>(d, T::loginSuccess), logs<State>(d, T::loginFail));
}
// Binding and unbinding answer with user info, not with a login result, so the handler's type
// differs from the one in login.
void bind(D& d, LoginType type) {
  account().bindWithTypeAsync(type, logs<UserInfoResult>(d, T::bindSuccess), logs<State>(d, T::bindFail));
}
void unbind(D& d, LoginType type) {
  account().unbindWithTypeAsync(type, logs<UserInfoResult>(d, T::unbindSuccess), logs<State>(d, T::unbindFail));
}
// A failed answer is written as 0, so 0 in the log may mean that no id could be read.
void accountIdLine(D& d) { d.log(str(T::accountId) + std::to_string(account().getGameAccountId().valueOr(0))); }

// Serves both share rows: the link row passes a URL and no bytes, the image row passes bytes and
// no URL.
void share(D& d, SdkArgText url, const engine::native::Bytes& image, std::string_view failText) {
  KelvaneSDK* sdk = entry();
  if (!sdk) return;
  // The success handler drops the text it receives and writes one fixed line, the same for both
  // rows; only the failure text tells link and image apart. The lambda captures nothing and is
  // given the panel as its first argument.
  sdk->shareFacebook(url, image,
                     engine::bindWeak(engine::refOf(d), [](D& p, const std::string&) { p.log(str(T::shareSuccess)); }),
                     logs<State>(d, failText));
}

// A hidden row stays in the table, so the positions of the rows after it do not depend on this
// flag.
bool webOnly(const D& d) { return d.hasTestWeb; }

// The order here is the order on screen, and a row's position is its number, so inserting a row
// renumbers those below it. The actions are stored as plain function pointers: a lambda that
// captures anything would not compile here, and all state has to come through the panel argument.
const D::Row rowTable[] = {
    {L::appJump, nullptr, [](D& d) {
       d.log(str(T::appJumpCall));
       KelvaneSDK* sdk = entry();
       if (!sdk) return;
       // 123.5 has an exact float form, so widening it to double gives exactly 123.5 and no
       // rounding tail in the data.
       const JsonObject data{{str(T::jumpTextKey), str(T::jumpText)}, {str(T::jumpIntKey), 123},
                             {str(T::jumpFloatKey), static_cast<double>(123.5f)}};
       // A failed call is written as 0, the same as a real answer of 0.
       d.log(engine::format(T::appJumpResult, sdk->tryLaunchOrOpenAppStore(T::jumpPackage, T::jumpClass, data).valueOr(0)));
     }},
    {L::useVersion1, nullptr, [](D& d) {
       // The flag is flipped before it is logged and handed over, so both show the new value. It
       // starts as false, so the first click sends true.
       d.useVersion1 = !d.useVersion1;
       d.log(engine::format(T::useVersion1Value, d.useVersion1));
       account().SetUseVersion1(d.useVersion1);
     }},
    {L::umpParameters, nullptr, [](D& d) {
       d.log(str(T::umpCall));
       KelvaneSDK* sdk = entry();
       // No entry object, a failed call, a call that answered none and a text that cannot be read
       // all end in the same single absent line below.
       const std::optional<std::string> text = sdk ? valueOf(sdk->GetUMPParameters()) : std::nullopt;
       const std::optional<demo::ConsentFlags> flags = text ? demo::readConsentParameters(*text) : std::nullopt;
       if (!flags) {
         d.log(str(T::absent));
         return;
       }
       // Names and flags are matched by index, so umpKeys needs at least as many entries as there
       // are flags, in the same order.
       for (std::size_t i = 0; i < flags->size(); ++i) d.log(engine::format(T::umpFlag, T::umpKeys[i], (*flags)[i]));
     }},
    {L::privacyRequired, nullptr, [](D& d) {
       d.log(str(T::privacyRequiredCall));
       if (KelvaneSDK* sdk = entry())
         d.log(engine::format(T::privacyRequiredResult, sdk->IsPrivacyOptionsRequired().valueOr(false)));
     }},
    {L::privacyForm, nullptr, [](D& d) {
       d.log(str(T::privacyFormCall));
       if (KelvaneSDK* sdk = entry())
         sdk->ShowPrivacyOptionsForm(engine::bindWeak(engine::refOf(d), [](D& p, const std::optional<State>& s) {
           // Leaves early when there is no state, which is what makes the uses of s below valid.
           if (!s) return p.log(str(T::absent));
           // Only code 200 picks the success text; every other code picks the failure one. Both
           // get the same two arguments, so code 200 without a message gives the success text with
           // 200 and the absent text.
           p.log(engine::format(s->code == 200 ? T::privacyFormOk : T::privacyFormFailed, s->code,
                                s->msg.value_or(str(T::absent))));
         }));
     }},
    {L::debugGeography, nullptr, [](D& d) {
       d.log(str(T::debugGeographyCall));
       if (KelvaneSDK* sdk = entry()) sdk->SetDebugGeography(1);
     }},
    {L::customEvent, nullptr, [](D& d) {
       d.log(str(T::customEventCall));
       // Fills the name, partner and revenue fields, while the tagged rows fill the tag and logs,
       // so the same SDK call is tried with different parts of the event set.
       CustomEvent e;
       e.eventName = str(T::customEventName);
       e.partnerParameter = JsonObject{{str(T::partnerKey), str(T::partnerValue)}};
       e.revenue = JsonObject{{str(T::revenueKey), 0.1}};
       if (KelvaneSDK* sdk = entry()) sdk->logThirdEventWithCustomEvent(&e);
     }},
    {L::plusEvent1, nullptr, [](D& d) {
       d.log(str(T::plusEventCall));
       if (KelvaneSDK* sdk = entry()) sdk->UploadEventToPlus(T::plusEvent1, std::nullopt);
     }},
    {L::plusEvent2, nullptr, [](D& d) {
       // Writes the same line as the row before; the two differ only in the event name they send.
       d.log(str(T::plusEventCall));
       if (KelvaneSDK* sdk = entry()) sdk->UploadEventToPlus(T::plusEvent2, std::nullopt);
     }},
    {L::webReady, webOnly, [](D& d) { d.log(engine::format(T::webReadyResult, ads().IsWebAdReady().valueOr(false))); }},
    {L::webShow, webOnly, [](D& d) {
       d.log(str(T::webShowCall));
       ads().ShowUrl();
     }},
    {L::appOpen, nullptr, [](D& d) {
       d.log(str(T::appOpenCall));
       ads().ShowAppOpenWithTimeout(5);
     }},
    {L::hasRewardA, nullptr, [](D& d) { readiness(d, T::hasRewardResult, ads().HasReward(T::placementA)); }},
    {L::showRewardA, nullptr, [](D& d) {
       // The ad is requested without asking HasReward first, so a click while nothing is ready
       // tries that case as well. The other show rows do the same.
       d.log(str(T::showRewardCall));
       ads().ShowReward(T::placementA);
     }},
    {L::hasRewardB, nullptr, [](D& d) { readiness(d, T::hasRewardResult, ads().HasReward(T::placementB)); }},
    {L::showRewardB, nullptr, [](D& d) {
       d.log(str(T::showRewardCall));
       ads().ShowReward(T::placementB);
     }},
    {L::hasInterA, nullptr, [](D& d) {
       // The interstitial rows add a closing text after the value; the reward rows leave it empty.
       readiness(d, T::hasInterResult, ads().HasInterstitial(T::placementA), T::hasInterClosing);
     }},
    {L::showInterA, nullptr, [](D& d) {
       d.log(str(T::showInterCall));
       ads().ShowInterstitial(T::placementA);
     }},
    {L::hasInterB, nullptr, [](D& d) {
       readiness(d, T::hasInterResult, ads().HasInterstitial(T::placementB), T::hasInterClosing);
     }},
    {L::showInterB, nullptr, [](D& d) {
       d.log(str(T::showInterCall));
       ads().ShowInterstitial(T::placementB);
     }},
    {L::bannerColour, nullptr, [](D& d) {
       d.log(str(L::bannerColour));
       ads().SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1.0f);
     }},
    {L::bannerTop, nullptr, [](D& d) { banner(d, BannerPosition::TOP); }},
    {L::bannerBottom, nullptr, [](D& d) { banner(d, BannerPosition::BOTTOM); }},
    {L::bannerSafeTop, nullptr, [](D& d) { banner(d, BannerPosition::SAFE_TOP); }},
    {L::bannerSafeBottom, nullptr, [](D& d) { banner(d, BannerPosition::SAFE_BOTTOM); }},
    {L::bannerHide, nullptr, [](D& d) {
       d.log(str(T::bannerHideCall));
       ads().HideBanner();
     }},
    {L::bannerRemove, nullptr, [](D& d) {
       d.log(str(T::bannerRemoveCall));
       ads().RemoveBanner();
     }},
    {L::eventWithParams, nullptr, [](D& d) {
       d.log(str(T::eventWithParamsCall));
       if (KelvaneSDK* sdk = entry())
         sdk->Log(T::paramsEvent, TextMap{{str(T::paramKey1), str(T::paramValue1)}, {str(T::paramKey2), str(T::paramValue2)}});
     }},
    {L::named3, nullptr, [](D&) { if (KelvaneSDK* sdk = entry()) sdk->Log(L::named3, namedMap(3, 0, {})); }},
    {L::named5, nullptr, [](D&) { if (KelvaneSDK* sdk = entry()) sdk->Log(L::named5, namedMap(5, 4, T::ownValue5)); }},
    {L::named7, nullptr, [](D&) { if (KelvaneSDK* sdk = entry()) sdk->Log(L::named7, namedMap(7, 7, T::ownValue7)); }},
    {L::named6, nullptr, [](D&) { if (KelvaneSDK* sdk = entry()) sdk->Log(L::named6, namedMap(6, 0, {})); }},
    {L::tagged1, nullptr, [](D&) { taggedEvent(T::tag1, true, T::logsSharedKey); }},
    {L::tagged2, nullptr, [](D&) { taggedEvent(T::tag2, false, T::logsSharedKey); }},
    {L::tagged3, nullptr, [](D&) { taggedEvent(T::tag3, false, T::logsSharedKey); }},
    {L::tagged4, nullptr, [](D&) { taggedEvent(T::tag4, false, T::logsOtherKey); }},
    {L::allPlatforms, nullptr, [](D&) {
       // Nothing goes to the panel's log here, and the data is built only when the entry object
       // exists.
       if (KelvaneSDK* sdk = entry()) sdk->UploadEventToAllPlatform(T::allPlatformsEvent, allPlatformsData());
     }},
    {L::remoteConfigSync, nullptr, [](D& d) {
       d.log(str(T::remoteConfigSyncCall));
       KelvaneSDK* sdk = entry();
       // An empty list is still a list and is logged as a count of 0; the other text appears only
       // when there is no list or no entry object.
       const auto list = sdk ? sdk->getRemoteConfigSync() : std::nullopt;
       d.log(list ? str(T::remoteConfigCount) + std::to_string(list->size()) : str(T::remoteConfigNone));
     }},
    {L::attribution, nullptr, [](D& d) {
       KelvaneSDK* sdk = entry();
       const std::optional<AttributionInfo> info = sdk ? sdk->GetAttributionInfo() : std::nullopt;
       d.log(str(T::recordPrefix) + (info ? info->ToJson() : str(T::absent)));
     }},
    {L::loadingStatus, nullptr, [](D& d) {
       // The result is kept whole so that a successful but empty summary is written as an empty
       // record, while only a failure gives the absent text.
       const SdkResult<TextMap> status = ads().GetLoadingStatusSummary();
       d.log(str(T::recordPrefix) + (status.ok() ? json::encode(status.value()) : str(T::absent)));
     }},
    {L::staticInfo, nullptr, [](D& d) {
       KelvaneSDK* sdk = entry();
       const std::optional<StaticInfo> info = sdk ? valueOf(sdk->GetStaticInfo()) : std::nullopt;
       d.log(str(T::recordPrefix) + (info ? info->toJson() : str(T::absent)));
     }},
    {L::autoLogin, nullptr, [](D& d) {
       account().autoLoginAsync(true, logs<AutoLoginResult>(d, T::autoLoginSuccess), logs<State>(d, T::autoLoginFail));
     }},
    {L::checkLogin, nullptr, [](D& d) {
       account().checkLoginAsync(logs<CheckLoginResult>(d, T::checkLoginSuccess), logs<State>(d, T::checkLoginFail));
     }},
    {L::loginDevice, nullptr, [](D& d) { login(d, LoginType::DEVICE); }},
    {L::loginFacebook, nullptr, [](D& d) { login(d, LoginType::FACEBOOK); }},
    {L::loginPlatform, nullptr, [](D& d) { login(d, LoginTypeHelper::GetLoginTypeWithSyste()); }},
    {L::loginApple, nullptr, [](D& d) { login(d, LoginType::APPLE_SIGN); }},
    {L::bindDevice, nullptr, [](D& d) { bind(d, LoginType::DEVICE); }},
    {L::bindFacebook, nullptr, [](D& d) { bind(d, LoginType::FACEBOOK); }},
    {L::bindPlatform, nullptr, [](D& d) { bind(d, LoginTypeHelper::GetLoginTypeWithSyste()); }},
    {L::unbindDevice, nullptr, [](D& d) { unbind(d, LoginType::DEVICE); }},
    {L::unbindFacebook, nullptr, [](D& d) { unbind(d, LoginType::FACEBOOK); }},
    {L::unbindPlatform, nullptr, [](D& d) { unbind(d, LoginTypeHelper::GetLoginTypeWithSyste()); }},
    {L::accountAndToken, nullptr, [](D& d) {
       accountIdLine(d);
       const std::optional<std::string> token = valueOf(account().getSessionToken());
       // The token is shortened before it reaches log, because log also writes to the engine log
       // and the trace.
       d.log(str(T::sessionToken) + (token ? demo::maskSecret(*token) : str(T::absent)));
     }},
    {L::userInfo, nullptr, [](D& d) {
       // The id comes from a direct call and is logged at once; the user info follows through the
       // handlers.
       accountIdLine(d);
       account().getUserInfoAsync(logs<UserInfoResult>(d, T::userInfoSuccess), logs<State>(d, T::userInfoFail));
     }},
    {L::logout, nullptr, [](D&) { account().Logout(); }},
    {L::deleteAccount, nullptr, [](D& d) {
       account().DeleteAccount(logs<SignOutResult>(d, T::deleteSuccess), logs<State>(d, T::deleteFail));
     }},
    {L::bindCode, nullptr, [](D& d) {
       account().GetBindTransferCode(logs<GetBindTransferCodeResult>(d, T::bindCodeSuccess), logs<State>(d, T::bindCodeFail));
     }},
    {L::newTransferCode, nullptr, [](D& d) {
       account().GenerateTransferCode(
           engine::bindWeak(engine::refOf(d),
                            [](D& p, const std::optional<GenerateTransferCodeResult>& r) {
                              // The whole code is kept for the two rows that use it. A success
                              // without a result leaves an earlier code in place.
                              if (r) p.lastTransferCode = r->transferCode;
                              p.log(str(T::newCodeSuccess) + jsonOf(r));
                            }),
           logs<State>(d, T::newCodeFail));
     }},
    {L::useTransferCode, nullptr, [](D& d) {
       // Does nothing and writes no line until the row above has received a code.
       if (!d.lastTransferCode) return;
       account().BindTransferCode(*d.lastTransferCode, logs<BindTransferCodeResult>(d, T::useCodeSuccess),
                                  logs<State>(d, T::useCodeFail));
     }},
    {L::useTransferCodeLogin, nullptr, [](D& d) {
       // Neither this row nor the one before clears the code, so further clicks send the same one
       // until a new code replaces it.
       if (!d.lastTransferCode) return;
       account().BindTransferCodeAndReLogin(*d.lastTransferCode, logs<LoginResult>(d, T::useCodeLoginSuccess),
                                            logs<State>(d, T::useCodeLoginFail));
     }},
    {L::shareLink, nullptr, [](D& d) {
       d.log(str(L::shareLink));
       share(d, T::shareUrl, {}, T::shareLinkFail);
     }},
    {L::shareImage, nullptr, [](D& d) {
       // A text that does not decode becomes an empty byte list, and the share is still attempted
       // with it.
       const engine::native::Bytes bytes = engine::fromBase64(T::shareImage).value_or(engine::native::Bytes{});
       // Both sizes are logged so that the decoding can be checked by eye: base64 turns 4
       // characters into 3 bytes, so 400 unpadded characters should show 300 bytes, and 0 bytes
       // means the decoding failed.
       d.log(str(T::shareImageBytes) + std::to_string(bytes.size()) + str(T::shareImageBase64) +
             std::to_string(T::shareImage.size()));
       share(d, std::nullopt, bytes, T::shareImageFail);
     }},
};
}  // namespace

// The span refers to a static table, so callers may keep it for the life of the program.
std::span<const KelvaneSDKDemo::Row> KelvaneSDKDemo::rows() { return rowTable; }

}  // namespace game

#pragma once
// Fixed texts of the SDK test panel: button labels, log lines and formats, and the test arguments
// its buttons send. Formats take their values as {0}, {1}.
#include <string_view>

namespace game::DemoTexts {

// --- The scene and the trace ---
inline constexpr std::string_view sceneName = "SdkTestPanel";
inline constexpr std::string_view objectName = "KelvaneSDKDemo";
inline constexpr std::string_view traceRow = "sdkPanel.row";
inline constexpr std::string_view traceLog = "sdkPanel.log";

// --- The log area ---
inline constexpr std::string_view logHeader = "SDK test log (newest first)\n";
inline constexpr std::string_view logSeparator = "\n";
inline constexpr std::string_view absent = "(none)";
inline constexpr std::string_view noEntryObject = "SDK test panel: no KelvaneSDK entry object; its calls are skipped";

// --- Start and callbacks ---
inline constexpr std::string_view initPrefix = "InitCallback: ";
inline constexpr std::string_view initSuffix = " (init done)";
inline constexpr std::string_view sdkVersion = "SDK version: ";
inline constexpr std::string_view autoLoginSuccess = "autoLogin success: ";
inline constexpr std::string_view autoLoginFail = "autoLogin fail: ";
inline constexpr std::string_view roleServerId = "1";
inline constexpr std::string_view roleServerName = "test server";
inline constexpr std::string_view roleId = "10001";
inline constexpr std::string_view roleName = "tester";
inline constexpr std::string_view attribution = "Attribution: ";
inline constexpr std::string_view appJumpEntry = "AppJump: {0} = {1}";
inline constexpr std::string_view adActive = "Ad active: showing the app-open ad";
inline constexpr std::string_view remoteConfig = "Remote config: ";

// --- Listener lines ---
inline constexpr std::string_view rewardedStart = "Rewarded play start, revenue {0}";
inline constexpr std::string_view rewardedFail = "Rewarded play failed";
inline constexpr std::string_view rewardedClosed = "Rewarded closed";
inline constexpr std::string_view rewardedClicked = "Rewarded clicked";
inline constexpr std::string_view rewardedLoaded = "Rewarded loaded";
inline constexpr std::string_view rewardedLoadFailed = "Rewarded load failed";
inline constexpr std::string_view rewardedReward = "Rewarded: reward granted";
inline constexpr std::string_view interShow = "Interstitial shown, revenue {0}";
inline constexpr std::string_view interClose = "Interstitial closed";
inline constexpr std::string_view interClick = "Interstitial clicked";
inline constexpr std::string_view interLoaded = "Interstitial loaded";
inline constexpr std::string_view interLoadFailed = "Interstitial load failed";
inline constexpr std::string_view interPlayFail = "Interstitial play failed";
inline constexpr std::string_view appOpenTimeout = "App-open timed out";
inline constexpr std::string_view appOpenShow = "App-open shown, revenue {0}";
inline constexpr std::string_view appOpenClose = "App-open closed";
inline constexpr std::string_view appOpenClick = "App-open clicked";
inline constexpr std::string_view appOpenLoaded = "App-open loaded";
inline constexpr std::string_view appOpenLoadFailed = "App-open load failed";
inline constexpr std::string_view bannerImpress = "Banner impression, revenue {0}";
inline constexpr std::string_view bannerClick = "Banner clicked";
inline constexpr std::string_view bannerLoaded = "Banner loaded";
inline constexpr std::string_view bannerLoadFailed = "Banner load failed";
inline constexpr std::string_view webLoaded = "Web ad loaded";
inline constexpr std::string_view webLoadFailed = "Web ad load failed: ";
inline constexpr std::string_view webClose = "Web ad closed";
inline constexpr std::string_view webPlayStart = "Web ad play start";
inline constexpr std::string_view webPlayFailed = "Web ad play failed: ";
inline constexpr std::string_view webReward = "Web ad reward: ";

// --- Button labels, top to bottom ---
namespace label {
inline constexpr std::string_view appJump = "App jump";
inline constexpr std::string_view useVersion1 = "Switch version 1";
inline constexpr std::string_view umpParameters = "Consent parameters";
inline constexpr std::string_view privacyRequired = "Privacy options required?";
inline constexpr std::string_view privacyForm = "Privacy options form";
inline constexpr std::string_view debugGeography = "Debug geography: regulated";
inline constexpr std::string_view customEvent = "Custom event";
inline constexpr std::string_view plusEvent1 = "Plus event: level_start";
inline constexpr std::string_view plusEvent2 = "Plus event: level_end";
inline constexpr std::string_view webReady = "Web ad ready?";
inline constexpr std::string_view webShow = "Show web ad";
inline constexpr std::string_view appOpen = "Show app-open ad";
inline constexpr std::string_view hasRewardA = "Rewarded A ready?";
inline constexpr std::string_view showRewardA = "Show rewarded A";
inline constexpr std::string_view hasRewardB = "Rewarded B ready?";
inline constexpr std::string_view showRewardB = "Show rewarded B";
inline constexpr std::string_view hasInterA = "Interstitial A ready?";
inline constexpr std::string_view showInterA = "Show interstitial A";
inline constexpr std::string_view hasInterB = "Interstitial B ready?";
inline constexpr std::string_view showInterB = "Show interstitial B";
inline constexpr std::string_view bannerColour = "Banner background colour";
inline constexpr std::string_view bannerTop = "Banner top";
inline constexpr std::string_view bannerBottom = "Banner bottom";
inline constexpr std::string_view bannerSafeTop = "Banner safe top";
inline constexpr std::string_view bannerSafeBottom = "Banner safe bottom";
inline constexpr std::string_view bannerHide = "Hide banner";
inline constexpr std::string_view bannerRemove = "Remove banner";
inline constexpr std::string_view eventWithParams = "Event with parameters";
inline constexpr std::string_view named3 = "test_event_three";
inline constexpr std::string_view named5 = "test_event_five";
inline constexpr std::string_view named7 = "test_event_seven";
inline constexpr std::string_view named6 = "test_event_six";
inline constexpr std::string_view tagged1 = "Tagged event 1";
inline constexpr std::string_view tagged2 = "Tagged event 2";
inline constexpr std::string_view tagged3 = "Tagged event 3";
inline constexpr std::string_view tagged4 = "Tagged event 4";
inline constexpr std::string_view allPlatforms = "Event to all platforms";
inline constexpr std::string_view remoteConfigSync = "Remote config (sync)";
inline constexpr std::string_view attribution = "Attribution";
inline constexpr std::string_view loadingStatus = "Ad loading status";
inline constexpr std::string_view staticInfo = "Device and app info";
inline constexpr std::string_view autoLogin = "Auto login";
inline constexpr std::string_view checkLogin = "Check login";
inline constexpr std::string_view loginDevice = "Login: device";
inline constexpr std::string_view loginFacebook = "Login: Facebook";
inline constexpr std::string_view loginPlatform = "Login: platform";
inline constexpr std::string_view loginApple = "Login: Apple";
inline constexpr std::string_view bindDevice = "Bind: device";
inline constexpr std::string_view bindFacebook = "Bind: Facebook";
inline constexpr std::string_view bindPlatform = "Bind: platform";
inline constexpr std::string_view unbindDevice = "Unbind: device";
inline constexpr std::string_view unbindFacebook = "Unbind: Facebook";
inline constexpr std::string_view unbindPlatform = "Unbind: platform";
inline constexpr std::string_view accountAndToken = "Account id and token";
inline constexpr std::string_view userInfo = "User info";
inline constexpr std::string_view logout = "Logout";
inline constexpr std::string_view deleteAccount = "Delete account";
inline constexpr std::string_view bindCode = "Bind transfer code";
inline constexpr std::string_view newTransferCode = "New transfer code";
inline constexpr std::string_view useTransferCode = "Use transfer code";
inline constexpr std::string_view useTransferCodeLogin = "Use transfer code and log in";
inline constexpr std::string_view shareLink = "Share a link";
inline constexpr std::string_view shareImage = "Share an image";
}  // namespace label

// --- Row lines ---
inline constexpr std::string_view appJumpCall = "tryLaunchOrOpenAppStore...";
inline constexpr std::string_view appJumpResult = "tryLaunchOrOpenAppStore result: {0}";
inline constexpr std::string_view useVersion1Value = "SetUseVersion1({0})";
inline constexpr std::string_view umpCall = "GetUMPParameters...";
inline constexpr std::string_view umpFlag = "UMP {0}: {1}";
inline constexpr std::string_view privacyRequiredCall = "IsPrivacyOptionsRequired...";
inline constexpr std::string_view privacyRequiredResult = "IsPrivacyOptionsRequired: {0}";
inline constexpr std::string_view privacyFormCall = "ShowPrivacyOptionsForm...";
inline constexpr std::string_view privacyFormOk = "Privacy form done: code {0}, msg {1}";
inline constexpr std::string_view privacyFormFailed = "Privacy form failed: code {0}, msg {1}";
inline constexpr std::string_view debugGeographyCall = "SetDebugGeography(1)";
inline constexpr std::string_view customEventCall = "logThirdEventWithCustomEvent";
inline constexpr std::string_view plusEventCall = "UploadEventToPlus";
inline constexpr std::string_view webReadyResult = "IsWebAdReady: {0}";
inline constexpr std::string_view webShowCall = "ShowUrl";
inline constexpr std::string_view appOpenCall = "ShowAppOpenWithTimeout(5)";
inline constexpr std::string_view hasRewardResult = "HasReward: ";
inline constexpr std::string_view showRewardCall = "ShowReward";
inline constexpr std::string_view hasInterResult = "HasInterstitial: ";
inline constexpr std::string_view hasInterClosing = " (checked)";
inline constexpr std::string_view showInterCall = "ShowInterstitial";
inline constexpr std::string_view bannerShowCall = "ShowOrReShowBanner";
inline constexpr std::string_view bannerHideCall = "HideBanner";
inline constexpr std::string_view bannerRemoveCall = "RemoveBanner";
inline constexpr std::string_view eventWithParamsCall = "Log(event, params)";
inline constexpr std::string_view remoteConfigSyncCall = "getRemoteConfigSync...";
inline constexpr std::string_view remoteConfigCount = "Remote config entries: ";
inline constexpr std::string_view remoteConfigNone = "Remote config: none";
inline constexpr std::string_view recordPrefix = "Result: ";
inline constexpr std::string_view checkLoginSuccess = "checkLogin success: ";
inline constexpr std::string_view checkLoginFail = "checkLogin fail: ";
inline constexpr std::string_view loginSuccess = "login success: ";
inline constexpr std::string_view loginFail = "login fail: ";
inline constexpr std::string_view bindSuccess = "bind success: ";
inline constexpr std::string_view bindFail = "bind fail: ";
inline constexpr std::string_view unbindSuccess = "unbind success: ";
inline constexpr std::string_view unbindFail = "unbind fail: ";
inline constexpr std::string_view accountId = "Game account id: ";
inline constexpr std::string_view sessionToken = "Session token: ";
inline constexpr std::string_view userInfoSuccess = "userInfo success: ";
inline constexpr std::string_view userInfoFail = "userInfo fail: ";
inline constexpr std::string_view deleteSuccess = "delete account success: ";
inline constexpr std::string_view deleteFail = "delete account fail: ";
inline constexpr std::string_view bindCodeSuccess = "bind code success: ";
inline constexpr std::string_view bindCodeFail = "bind code fail: ";
inline constexpr std::string_view newCodeSuccess = "new transfer code success: ";
inline constexpr std::string_view newCodeFail = "new transfer code fail: ";
inline constexpr std::string_view useCodeSuccess = "use transfer code success: ";
inline constexpr std::string_view useCodeFail = "use transfer code fail: ";
inline constexpr std::string_view useCodeLoginSuccess = "use transfer code and log in success: ";
inline constexpr std::string_view useCodeLoginFail = "use transfer code and log in fail: ";
inline constexpr std::string_view shareSuccess = "share success";
inline constexpr std::string_view shareLinkFail = "share link fail: ";
inline constexpr std::string_view shareImageFail = "share image fail: ";
inline constexpr std::string_view shareImageBytes = "share image: ";
inline constexpr std::string_view shareImageBase64 = " bytes from Base64 of length ";

// --- Test arguments ---
inline constexpr std::string_view jumpPackage = "com.kelvane.testapp";
inline constexpr std::string_view jumpClass = "com.kelvane.testapp.MainActivity";
inline constexpr std::string_view jumpTextKey = "from";
inline constexpr std::string_view jumpText = "sdk test panel";
inline constexpr std::string_view jumpIntKey = "count";
inline constexpr std::string_view jumpFloatKey = "ratio";
/// The consent flags row 3 reads from the consent parameters, in order.
inline constexpr std::string_view umpKeys[] = {"regulated", "consentObtained", "canRequestAds",
                                               "privacyOptionsRequired", "forceTesting", "umpWithIp"};
inline constexpr std::string_view customEventName = "test_custom_event";
inline constexpr std::string_view partnerKey = "partner";
inline constexpr std::string_view partnerValue = "test";
inline constexpr std::string_view revenueKey = "revenue";
inline constexpr std::string_view plusEvent1 = "level_start";
inline constexpr std::string_view plusEvent2 = "level_end";
inline constexpr std::string_view placementA = "test_placement_a";
inline constexpr std::string_view placementB = "test_placement_b";
inline constexpr std::string_view paramsEvent = "test_event_params";
inline constexpr std::string_view paramKey1 = "level";
inline constexpr std::string_view paramValue1 = "3";
inline constexpr std::string_view paramKey2 = "mode";
inline constexpr std::string_view paramValue2 = "normal";
/// The keys of the named-event maps, taken from the front.
inline constexpr std::string_view eventKeys[] = {"key_a", "key_b", "key_c", "key_d", "key_e", "key_f", "key_g"};
inline constexpr std::string_view sharedValue = "test_value";
inline constexpr std::string_view ownValue5 = "value_of_five";
inline constexpr std::string_view ownValue7 = "value_of_seven";
inline constexpr std::string_view tag1 = "tag_one";
inline constexpr std::string_view tag2 = "tag_two";
inline constexpr std::string_view tag3 = "tag_three";
inline constexpr std::string_view tag4 = "tag_four";
inline constexpr std::string_view logsTextKey = "name";
inline constexpr std::string_view logsText = "tester";
inline constexpr std::string_view logsNumberKey = "price";
inline constexpr std::string_view logsSharedKey = "item";
inline constexpr std::string_view logsOtherKey = "item_other";
inline constexpr std::string_view logsExtraKey = "extra";
inline constexpr std::string_view logsExtra = "first";
inline constexpr std::string_view allPlatformsEvent = "test_all_platforms";
inline constexpr std::string_view allKeys[] = {"text", "int", "double", "flag", "text2", "decimal", "t1",
                                               "t2", "t3", "t4", "t5", "nested1", "nested2"};
inline constexpr std::string_view allTexts[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta"};
inline constexpr std::string_view nestedKey = "inner";
inline constexpr std::string_view nestedValue = "value";
inline constexpr std::string_view shareUrl = "https://example.com/kelvane";
/// A 1 x 1 PNG.
inline constexpr std::string_view shareImage =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

}  // namespace game::DemoTexts

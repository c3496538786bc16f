#pragma once
// Fixed texts of the platform services: the publishing SDK's native names, keys and log texts.
// The native side (and the desktop SDK simulator) answers under the same names.
#include <string_view>

namespace game::Texts {

// --- The publishing SDK's native side ---
/// The Java class every bridge operation calls.
inline constexpr std::string_view sdkJavaClassName = "com.kelvane.sdk.KelvaneSdkBridge";
/// The class and static field that hold the platform object handed over at start.
inline constexpr std::string_view sdkPlatformObjectClass = "com.kelvane.engine.GameActivity";
inline constexpr std::string_view sdkPlatformObjectField = "currentActivity";

/// Java method names, one per bridge operation (initWithConfig makes two calls).
namespace sdkMethod {
inline constexpr std::string_view setPlatformObject = "setActivity";
inline constexpr std::string_view initWithConfig = "initWithConfig";
inline constexpr std::string_view tryLaunchOrOpenAppStore = "tryLaunchOrOpenAppStore";
inline constexpr std::string_view enableSimpleMode = "enableSimpleMode";
inline constexpr std::string_view GetSDKVersion = "getSDKVersion";
inline constexpr std::string_view setUmpWithIp = "setUmpWithIp";
inline constexpr std::string_view onResume = "onResume";
inline constexpr std::string_view onPause = "onPause";
inline constexpr std::string_view Log = "log";
inline constexpr std::string_view logThirdLevel = "logThirdLevel";
inline constexpr std::string_view logThirdEvent = "logThirdEvent";
inline constexpr std::string_view logThirdEventWithCustomEvent = "logThirdEventWithCustomEvent";
inline constexpr std::string_view UploadEventToAllPlatform = "uploadEventToAllPlatform";
inline constexpr std::string_view GetStaticInfo = "getStaticInfo";
inline constexpr std::string_view GetUMPParameters = "getUMPParameters";
inline constexpr std::string_view IsPrivacyOptionsRequired = "isPrivacyOptionsRequired";
inline constexpr std::string_view ShowPrivacyOptionsForm = "showPrivacyOptionsForm";
inline constexpr std::string_view SetDebugGeography = "setDebugGeography";
inline constexpr std::string_view SetWebAdListener = "setWebAdListener";
inline constexpr std::string_view IsWebAdReady = "isWebAdReady";
inline constexpr std::string_view ShowUrl = "showUrl";
inline constexpr std::string_view ShowAppOpenWithTimeout = "showAppOpenWithTimeout";
inline constexpr std::string_view HasInterstitial = "hasInterstitial";
inline constexpr std::string_view ShowInterstitial = "showInterstitial";
inline constexpr std::string_view HasReward = "hasReward";
inline constexpr std::string_view ShowReward = "showReward";
inline constexpr std::string_view ShowOrReShowBanner = "showOrReShowBanner";
inline constexpr std::string_view HideBanner = "hideBanner";
inline constexpr std::string_view RemoveBanner = "removeBanner";
inline constexpr std::string_view SetBannerBackgroundColor = "setBannerBackgroundColor";
inline constexpr std::string_view GetLoadingStatusSummary = "getLoadingStatusSummary";
inline constexpr std::string_view isLogin = "isLogin";
inline constexpr std::string_view getGameAccountId = "getGameAccountId";
inline constexpr std::string_view getSessionToken = "getSessionToken";
inline constexpr std::string_view Logout = "logout";
inline constexpr std::string_view SignOut = "signOut";
inline constexpr std::string_view UploadRoleLogin = "uploadRoleLogin";
inline constexpr std::string_view autoLoginAsync = "autoLoginAsync";
inline constexpr std::string_view checkLoginAsync = "checkLoginAsync";
inline constexpr std::string_view loginWithTypeAsync = "loginWithTypeAsync";
inline constexpr std::string_view bindWithTypeAsync = "bindWithTypeAsync";
inline constexpr std::string_view unbindWithTypeAsync = "unbindWithTypeAsync";
inline constexpr std::string_view getUserInfoAsync = "getUserInfoAsync";
inline constexpr std::string_view getBindTransferCode = "getBindTransferCode";
inline constexpr std::string_view generateTransferCode = "generateTransferCode";
inline constexpr std::string_view bindTransferCode = "bindTransferCode";
inline constexpr std::string_view bindTransferCodeAndReLogin = "bindTransferCodeAndReLogin";
inline constexpr std::string_view shareFacebookAsync = "shareFacebookAsync";
}  // namespace sdkMethod

/// The two keys of the event object that Log and logThirdEvent send. The event-name key is also
/// CustomEvent's key for its name.
inline constexpr std::string_view sdkEventNameKey = "eventName";
inline constexpr std::string_view sdkEventParamsKey = "params";

// --- SDK records ---
/// The start value of the record text fields that do not start as null.
inline constexpr std::string_view sdkRecordDefaultText = "";
/// Saved preference: the raw JSON text of the last non-blank attribution message.
inline constexpr std::string_view sdkAttributionPrefKey = "sdk_attribution_info";

/// Keys of CustomEvent's map form (its name uses sdkEventNameKey).
inline constexpr std::string_view customEventTagKey = "eventTag";
inline constexpr std::string_view customEventCallbackIdKey = "callbackId";
inline constexpr std::string_view customEventPartnerParameterKey = "partnerParameter";
inline constexpr std::string_view customEventCallbackParameterKey = "callbackParameter";
inline constexpr std::string_view customEventRevenueKey = "revenue";
inline constexpr std::string_view customEventLogsKey = "logs";
/// Tags whose logs carry a number as text under customEventNumberKey.
inline constexpr std::string_view customEventNumberTags[] = {"ad_revenue", "iap_revenue", "subscription", "purchase"};
inline constexpr std::string_view customEventNumberKey = "value";
/// Logged when that text does not read as a number: {0} the tag, {1} the text.
inline constexpr std::string_view customEventBadNumberFormat = "CustomEvent {0}: '{1}' is not a number; left out";

// --- SDK ads facade ---
/// The entry text of HasReward() and HasInterstitial() without an argument.
inline constexpr std::string_view sdkDefaultAdEntry = "default";

// --- SDK entry object and configuration ---
inline constexpr std::string_view sdkVersion = "1.0.0";
/// The app-jump key used when the configuration text gives none under sdkConfigAppJumpKey.
inline constexpr std::string_view sdkDefaultAppJumpSecretKey = "kelvane-app-jump-placeholder";
inline constexpr std::string_view sdkConfigAppJumpKey = "appJumpSecretKey";
/// The name of the entry object, and of its child that receives the native messages.
inline constexpr std::string_view sdkEntryObjectName = "KelvaneSDK";
inline constexpr std::string_view sdkReceiverObjectName = "KelvaneSDKCallback";
/// Configuration files in the streaming assets folder, tried in this order.
inline constexpr std::string_view sdkConfigFileNames[] = {"sdk-config.json", "sdk-config.txt", "KelvaneSDK.json"};
/// A byte-order mark some editors put in front of a text file; dropped.
inline constexpr std::string_view sdkConfigReplacedText = "\xEF\xBB\xBF";
inline constexpr std::string_view sdkConfigReplacement = "";
/// A candidate starting so is an HTML error page served in place of the file.
inline constexpr std::string_view sdkConfigRejectStart = "<";
/// A candidate ending so is a build template left unexpanded (its last @NAME@ placeholder).
inline constexpr std::string_view sdkConfigRejectEnd = "@";
inline constexpr std::string_view sdkLogPrefix = "[KelvaneSDK] ";
inline constexpr std::string_view sdkReceiverFound = "message receiver found";
inline constexpr std::string_view sdkReceiverCreated = "message receiver created";
inline constexpr std::string_view sdkConfigMissing = "no configuration text: the SDK is not started";
inline constexpr std::string_view sdkConfigLine = "starting with the configuration from ";  // then source and length
inline constexpr std::string_view sdkConfigCandidate = "configuration candidate ";  // then its location
inline constexpr std::string_view sdkConfigAccepted = "configuration file accepted: ";  // then name and length
inline constexpr std::string_view sdkConfigNoneAccepted = "no acceptable SDK configuration file";
inline constexpr std::string_view sdkConfigHandOver = "configuration read";
inline constexpr std::string_view sdkInitReceived = "start result received";
/// Handed to the share success delegate.
inline constexpr std::string_view sdkShareSuccessText = "success";

// --- SDK native messages ---
inline constexpr std::string_view sdkMessageLogPrefix = "[KelvaneSDKCallback] ";  // then "name: text"
/// The ad-active message's line: {0} its text.
inline constexpr std::string_view sdkAdActiveFormat = "ad active: {0}";
inline constexpr std::string_view sdkWebAdLoadedLine = "web ad loaded";
inline constexpr std::string_view sdkWebAdPlayStartLine = "web ad play start";
inline constexpr std::string_view sdkWebAdCloseLine = "web ad closed";

// --- SdkUtils ---
inline constexpr std::string_view sdkUtilsLogPrefix = "[SdkUtils] ";

// --- Ad manager and ad network adapters ---
inline constexpr std::string_view adLogPrefix = "[AdManager] ";
/// A format set up on a network: then the format name and the network name.
inline constexpr std::string_view adSetUpLine = "ad network set up: ";
/// The rewarded format took the interstitial format's adapter: then the two network names.
inline constexpr std::string_view adSharedLine = "rewarded shares the interstitial adapter: ";
/// A load failure: then the format name, the network name and the network's text.
inline constexpr std::string_view adLoadFailedLine = "ad load failed: ";
/// Trace kinds: a show asked, an adapter event, a result handed to the caller, the end of a show.
inline constexpr std::string_view adTraceShow = "ad.show";
inline constexpr std::string_view adTraceEvent = "ad.event";
inline constexpr std::string_view adTraceResult = "ad.result";
inline constexpr std::string_view adTraceHide = "ad.hide";

// --- Analytics ---
/// The analytics service's native class and its methods, one per event kind.
inline constexpr std::string_view analyticsClassName = "com.kelvane.analytics.GameAnalytics";
namespace analyticsMethod {
inline constexpr std::string_view initialize = "initialize";
inline constexpr std::string_view addDesignEvent = "addDesignEvent";
inline constexpr std::string_view addAdEvent = "addAdEvent";
inline constexpr std::string_view addProgressionEvent = "addProgressionEvent";
inline constexpr std::string_view addResourceEvent = "addResourceEvent";
}  // namespace analyticsMethod
/// Design event ids: the tag of a shown ad, of a failed load, and the separator of the parts.
inline constexpr std::string_view analyticsShowAdTag = "ad_show";
inline constexpr std::string_view analyticsLoadAdFailedTag = "ad_load_failed";
inline constexpr std::string_view analyticsDesignSeparator = ":";
/// Ad events: the actions, the ad type and the ad SDK name.
inline constexpr std::string_view analyticsAdActionRequest = "Request";
inline constexpr std::string_view analyticsAdActionRewardReceived = "RewardReceived";
inline constexpr std::string_view analyticsAdTypeRewardedVideo = "RewardedVideo";
inline constexpr std::string_view analyticsAdSdkName = "kelvane";
/// Resource events: the two flow types.
inline constexpr std::string_view analyticsFlowSource = "Source";
inline constexpr std::string_view analyticsFlowSink = "Sink";
/// The name of the analytics service's start in the start-up table.
inline constexpr std::string_view analyticsStartName = "analyticsInitialize";
// --- Consent (the SDK's own consent client) ---
/// The Java consent class and the listener interfaces it calls back through.
inline constexpr std::string_view consentHelperClassName = "com.kelvane.ump.GoogleUMPHelper";
inline constexpr std::string_view consentInitListenerInterface = "com.kelvane.ump.GoogleUMPInitListener";
inline constexpr std::string_view consentPrivacyListenerInterface = "com.kelvane.ump.GoogleUMPPrivacyListener";
/// The name of the object made for the consent client when no scene holds one.
inline constexpr std::string_view consentObjectName = "KelvaneSDKGoogleUMP";
/// The consent class's method names, one per consent call.
namespace consentMethod {
inline constexpr std::string_view DoInit = "umpInit";
inline constexpr std::string_view ShowPrivacyOptionsForm = "umpShowPrivacyOptionsForm";
inline constexpr std::string_view isPrivacyOptionsRequired = "umpIsPrivacyOptionsRequired";
inline constexpr std::string_view GetUMPParameters = "umpGetParameters";
inline constexpr std::string_view SetForceTesting = "umpSetForceTesting";
inline constexpr std::string_view SetDebugGeography = "umpSetDebugGeography";
inline constexpr std::string_view SetEuropean = "umpSetEuropean";
inline constexpr std::string_view AddTestDeviceHashedId = "umpAddTestDeviceHashedId";
}  // namespace consentMethod
/// The listener events, as the consent class names them.
namespace consentEvent {
inline constexpr std::string_view onInitSDK = "onInitSDK";
inline constexpr std::string_view onUMPGatherSuccess = "onUMPGatherSuccess";
inline constexpr std::string_view onUMPGatherFailed = "onUMPGatherFailed";
inline constexpr std::string_view onSuccess = "onSuccess";
inline constexpr std::string_view onFailed = "onFailed";
}  // namespace consentEvent
/// A consent call's line: prefix, method name, suffix.
inline constexpr std::string_view consentCallPrefix = "[KelvaneSDKGoogleUMP] calling ";
inline constexpr std::string_view consentCallSuffix = "";
inline constexpr std::string_view consentLogPrefix = "[KelvaneSDKGoogleUMP] ";
inline constexpr std::string_view consentNoPlatformObject = "the platform object cannot be read; no consent call made";
/// The trace kind of each consent listener event as it runs.
inline constexpr std::string_view consentTraceKind = "consent.event";

// --- Local files, downloads and the cloud file store ---
/// Folders tried, in order, for the app's internal files folder on Android.
inline constexpr std::string_view androidInternalDirCandidates[] = {
    "/data/user/0/com.kelvane.basedefence/files", "/data/data/com.kelvane.basedefence/files",
    "/data/user/0/com.kelvane.basedefence",       "/data/data/com.kelvane.basedefence",
    "/storage/emulated/0/Android/data/com.kelvane.basedefence/files",
    "/sdcard/Android/data/com.kelvane.basedefence/files",
};
/// What getAndroidInternalFilesDir answers off Android, or when no candidate exists.
inline constexpr std::string_view androidInternalDirFallback = "";
inline constexpr std::string_view androidInternalDirFound = "[LocalFileHelper] internal files folder: ";
inline constexpr std::string_view localFileLogPrefix = "[LocalFileHelper] ";
inline constexpr std::string_view localFileOutside = "refused, outside the data folder: ";  // then the path
inline constexpr std::string_view localFileCannotCreate = "cannot create the folder ";  // then the path
/// The download routines' lines and the text the folder step puts in place of the file name.
inline constexpr std::string_view downloadFolderReplacement = "";
inline constexpr std::string_view downloadLogPrefix = "[WebDownloader] ";
inline constexpr std::string_view downloadStart = "downloading ";  // then the request's form
inline constexpr std::string_view downloadFailed = "download failed: ";  // then the request's form and error
inline constexpr std::string_view downloadSaving = "saving to ";  // then the file path
inline constexpr std::string_view downloadNoData = "the answer holds no data; nothing written";
inline constexpr std::string_view downloadWriteFailed = "cannot write ";  // then the file path
inline constexpr std::string_view downloadNoPngForm = "the image is no PNG; nothing written";
/// Cloud paths of stored files start with this folder (the stage images use it too).
inline constexpr std::string_view cloudFolderPrefix = "stages/";
inline constexpr std::string_view uploadLogPrefix = "[UploadBehaviour] ";
inline constexpr std::string_view uploadNoFolder = "no folder to upload: ";  // then the folder path

}  // namespace game::Texts

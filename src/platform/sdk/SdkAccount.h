#pragma once
// The game-side facade of the SDK's account operations. Each asynchronous operation keeps one
// pair of callbacks, success and failure, replaced by its next call and never cleared; the
// message receiver hands each result to the pair of its operation. A result may carry no record
// (an empty or unreadable text), so callbacks take optionals.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/sdk/ISdkBridge.h"
#include "platform/sdk/SdkAccountRecords.h"
#include "platform/sdk/SdkRecords.h"

namespace game {

template <class R>
using SdkCallback = std::function<void(const std::optional<R>&)>;
using SdkFailCallback = SdkCallback<State>;

template <class R>
struct SdkCallbackPair {
  SdkCallback<R> success;
  SdkFailCallback fail;
};

class SdkAccount {
 public:
  struct Pairs {
    SdkCallbackPair<SignOutResult> signOut;
    SdkCallbackPair<AutoLoginResult> autoLogin;
    SdkCallbackPair<CheckLoginResult> loginCheck;
    SdkCallbackPair<LoginResult> login;
    SdkCallbackPair<UserInfoResult> bind;
    SdkCallbackPair<UserInfoResult> unbind;
    SdkCallbackPair<UserInfoResult> userInfo;
    SdkCallbackPair<GetBindTransferCodeResult> bindCode;
    SdkCallbackPair<GenerateTransferCodeResult> newTransferCode;
    SdkCallbackPair<BindTransferCodeResult> transferCode;
    SdkCallbackPair<LoginResult> transferCodeAndLogin;
  };

  /// The one facade, bound at creation to the bridge SdkBridgeProvider holds.
  static SdkAccount& GetInstance();
  explicit SdkAccount(ISdkBridge& bridge) : bridge(bridge) {}

  SdkDone autoLoginAsync(bool needGooglePlay, SdkCallback<AutoLoginResult> success, SdkFailCallback fail);
  SdkDone checkLoginAsync(SdkCallback<CheckLoginResult> success, SdkFailCallback fail);
  SdkDone loginWithTypeAsync(LoginType loginType, SdkCallback<LoginResult> success, SdkFailCallback fail);
  SdkDone bindWithTypeAsync(LoginType loginType, SdkCallback<UserInfoResult> success, SdkFailCallback fail);
  SdkDone unbindWithTypeAsync(LoginType loginType, SdkCallback<UserInfoResult> success, SdkFailCallback fail);
  SdkDone getUserInfoAsync(SdkCallback<UserInfoResult> success, SdkFailCallback fail);
  SdkDone SignOut(SdkCallback<SignOutResult> success, SdkFailCallback failed);
  /// The sign-out operation and pair, as the native side has no operation of its own for it.
  SdkDone DeleteAccount(SdkCallback<SignOutResult> success, SdkFailCallback failed);
  SdkDone GetBindTransferCode(SdkCallback<GetBindTransferCodeResult> success, SdkFailCallback fail);
  SdkDone GenerateTransferCode(SdkCallback<GenerateTransferCodeResult> success, SdkFailCallback fail);
  SdkDone BindTransferCode(SdkArgText transferCode, SdkCallback<BindTransferCodeResult> success, SdkFailCallback fail);
  SdkDone BindTransferCodeAndReLogin(SdkArgText transferCode, SdkCallback<LoginResult> success, SdkFailCallback fail);

  SdkResult<bool> isLogin() { return bridge.isLogin(); }
  SdkResult<std::optional<std::string>> getSessionToken() { return bridge.getSessionToken(); }
  SdkResult<std::int64_t> getGameAccountId() { return bridge.getGameAccountId(); }
  SdkDone Logout() { return bridge.Logout(); }
  SdkDone SetUseVersion1(bool enable) { return bridge.SetUseVersion1(enable); }

  /// The callbacks the message receiver calls.
  const Pairs& pairs() const { return pairs_; }

 private:
  ISdkBridge& bridge;
  Pairs pairs_;
};

}  // namespace game

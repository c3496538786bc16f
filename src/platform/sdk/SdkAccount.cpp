/*
 * Runs the account operations in two steps: it first stores the caller's callbacks in the pair
 * that belongs to the operation, then asks the bridge to start it. The returned SdkDone is only
 * the bridge's answer to the request; the account result comes later through the stored pair. One
 * facade, created on first use, serves the whole game, so two callers of the same operation share
 * one pair and the later call takes it over.
 */
#include "platform/sdk/SdkAccount.h"

#include <memory>

#include "engine/core/StaticRegistry.h"
#include "platform/sdk/SdkBridgeProvider.h"

namespace game {

namespace {
// Holds the facade by pointer, since SdkAccount has no default constructor: it needs a bridge
// reference.
struct Holder {
  std::unique_ptr<SdkAccount> account;
};
engine::StaticSlot<Holder> holder("SdkAccount");

// Replaces both callbacks together, so a success callback is never left beside the failure
// callback of an earlier call. An empty function is stored as it is.
template <class R>
void keep(SdkCallbackPair<R>& pair, SdkCallback<R> success, SdkFailCallback fail) {
  pair.success = std::move(success);
  pair.fail = std::move(fail);
}
}  // namespace

SdkAccount& SdkAccount::GetInstance() {
  Holder& h = holder.get();
  // Created only when the slot is empty; later calls return the same object with its stored pairs.
  if (!h.account) h.account = std::make_unique<SdkAccount>(SdkBridgeProvider::bridge());
  return *h.account;
}

SdkDone SdkAccount::autoLoginAsync(bool needGooglePlay, SdkCallback<AutoLoginResult> s, SdkFailCallback f) {
  // Stored before the bridge is called, so a result that arrives during the call already finds the
  // new callbacks. If the bridge call fails, the pair stays in place.
  keep(pairs_.autoLogin, std::move(s), std::move(f));
  return bridge.autoLoginAsync(needGooglePlay);
}
SdkDone SdkAccount::checkLoginAsync(SdkCallback<CheckLoginResult> s, SdkFailCallback f) {
  keep(pairs_.loginCheck, std::move(s), std::move(f));
  return bridge.checkLoginAsync();
}
SdkDone SdkAccount::loginWithTypeAsync(LoginType t, SdkCallback<LoginResult> s, SdkFailCallback f) {
  keep(pairs_.login, std::move(s), std::move(f));
  return bridge.loginWithTypeAsync(t);
}
SdkDone SdkAccount::bindWithTypeAsync(LoginType t, SdkCallback<UserInfoResult> s, SdkFailCallback f) {
  keep(pairs_.bind, std::move(s), std::move(f));
  return bridge.bindWithTypeAsync(t);
}
SdkDone SdkAccount::unbindWithTypeAsync(LoginType t, SdkCallback<UserInfoResult> s, SdkFailCallback f) {
  keep(pairs_.unbind, std::move(s), std::move(f));
  return bridge.unbindWithTypeAsync(t);
}
SdkDone SdkAccount::getUserInfoAsync(SdkCallback<UserInfoResult> s, SdkFailCallback f) {
  keep(pairs_.userInfo, std::move(s), std::move(f));
  return bridge.getUserInfoAsync();
}
SdkDone SdkAccount::SignOut(SdkCallback<SignOutResult> s, SdkFailCallback f) {
  keep(pairs_.signOut, std::move(s), std::move(f));
  return bridge.SignOut();
}
// Because the pair is shared, this call also replaces the callbacks of a sign-out still waiting
// for its result.
SdkDone SdkAccount::DeleteAccount(SdkCallback<SignOutResult> s, SdkFailCallback f) { return SignOut(std::move(s), std::move(f)); }
SdkDone SdkAccount::GetBindTransferCode(SdkCallback<GetBindTransferCodeResult> s, SdkFailCallback f) {
  keep(pairs_.bindCode, std::move(s), std::move(f));
  return bridge.getBindTransferCode();
}
SdkDone SdkAccount::GenerateTransferCode(SdkCallback<GenerateTransferCodeResult> s, SdkFailCallback f) {
  keep(pairs_.newTransferCode, std::move(s), std::move(f));
  return bridge.generateTransferCode();
}
SdkDone SdkAccount::BindTransferCode(SdkArgText code, SdkCallback<BindTransferCodeResult> s, SdkFailCallback f) {
  keep(pairs_.transferCode, std::move(s), std::move(f));
  return bridge.bindTransferCode(code);
}
SdkDone SdkAccount::BindTransferCodeAndReLogin(SdkArgText code, SdkCallback<LoginResult> s, SdkFailCallback f) {
  // Has its own pair, apart from BindTransferCode and loginWithTypeAsync, because it reports a
  // LoginResult and may overlap with either of them.
  keep(pairs_.transferCodeAndLogin, std::move(s), std::move(f));
  return bridge.bindTransferCodeAndReLogin(code);
}

}  // namespace game

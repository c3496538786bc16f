#pragma once
// The desktop stand-in of the publishing SDK's native side. It registers the SDK's class and the
// platform class with the engine's native bridge and answers the game as the phone SDK would:
// readiness from a fill state per ad format, shows that end as told, fake accounts from counters,
// and every later answer as a native message. Only the launcher and tests include this header;
// the game reaches it through the native bridge alone.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeValue.h"
#include "native/DesktopAnalytics.h"
#include "native/DesktopConsent.h"
#include "native/DesktopSdkSettings.h"

namespace native {

class DesktopSdk {
 public:
  enum class Format { reward, interstitial, banner, appOpen, web };
  struct Call {
    std::string method;
    std::vector<engine::native::Value> args;
    std::int64_t frame = 0;
  };

  /// Registers the classes with the current engine and returns its simulator (made once per
  /// engine; a second call registers the classes again and returns the same one).
  static DesktopSdk& install();
  /// The current engine's simulator, or null.
  static DesktopSdk* current();

  /// The launcher's outcome list: its outcomes queued, and with nofill every fill off for the run.
  void useOutcomeList(const OutcomeList& list);

  // Control, for tests.
  void setFill(bool on);
  void setFill(Format format, bool on);
  bool filled(Format format) const;
  /// The outcome of the next show that finds its format filled.
  void queueOutcome(AdOutcome outcome);
  /// The next call of that method fails: an asynchronous one answers with its failure message,
  /// another returns a native failure.
  void failNextCall(std::string method);
  /// Sends a raw message to the game's receiver, delivered next frame.
  void injectMessage(std::string method, std::optional<std::string> text);
  const std::vector<Call>& calls() const { return calls_; }
  int callCount(std::string_view method) const;
  const DesktopSdkSettings& settings() const { return settings_; }
  /// True once initWithConfig has been called.
  bool started() const { return started_; }
  /// The analytics service's stand-in, registered with the SDK's classes.
  DesktopAnalytics& analytics() { return analytics_; }
  /// The consent model behind the SDK class's consent operations and the consent class.
  DesktopConsent& consent() { return consent_; }

  // Called by the registered class and the frame hook.
  engine::native::Result<engine::native::Value> call(std::string_view method, std::span<const engine::native::Value> args);
  /// Sends the messages due by now (end of each frame).
  void flush();
  /// A call of the consent class, recorded and told to fail like the SDK class's.
  engine::native::Result<engine::native::Value> callConsent(std::string_view method, std::span<const engine::native::Value> args);

 private:
  using Value = engine::native::Value;
  using Answer = engine::native::Result<Value>;
  struct Pending {
    std::int64_t deliverFrame = -1;  // or, when negative:
    double sendAtTime = -1;          // unscaled time from which it may be sent
    std::string method;
    std::optional<std::string> text;
    std::function<void()> onSend;
  };
  struct Account {
    std::int64_t gameAccountId = 0;
    std::int64_t saveId = 0;
    std::string loginType = "DEVICE";
    std::set<std::string> linked;
  };

  Answer initWithConfig(std::span<const Value> args);
  Answer show(Format format, std::span<const Value> args);
  Answer showUrl();
  Answer showAppOpen(std::span<const Value> args);
  Answer showBanner();
  Answer account(std::string_view method, std::span<const Value> args, bool fail);
  void send(std::string method, std::optional<std::string> text);
  void sendAt(std::int64_t framesAfterNext, std::string method, std::optional<std::string> text,
              std::function<void()> onSend = {});
  void sendAfter(double seconds, std::string method, std::optional<std::string> text);
  std::string adInfo(Format format, std::string_view entry) const;
  void login(std::string loginType);

  DesktopSdkSettings settings_;
  DesktopAnalytics analytics_;
  bool started_ = false;
  bool nofill_ = false;
  std::map<Format, bool> fill_;
  std::deque<AdOutcome> queued_;
  std::set<std::string, std::less<>> failNext_;
  std::vector<Call> calls_;
  std::vector<Pending> pending_;
  std::optional<Account> account_;
  std::int64_t nextAccountId_ = 100000001;
  int sessions_ = 0;
  int transferCodes_ = 0;
  DesktopConsent consent_;
};

}  // namespace native

#pragma once
// The desktop stand-in of the native consent flow: one model behind the SDK class's consent
// operations and the consent class the game's consent client calls. A region (outside by default,
// or regulated) and a consent status (unknown until a gather) answer the queries; each gather or
// form takes the next answer of a queue (accept when it is empty). The consent class answers from
// a worker thread through the listener objects it was handed, after the call has returned; the
// workers are joined at the next call, by waitForAnswers() and when the simulator goes.
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/NativeValue.h"

namespace native {

struct ConsentAnswer {
  bool accept = true;
  int code = 0;  // the failure code when not accepted
  bool operator==(const ConsentAnswer&) const = default;
};
/// "accept" or "fail:CODE".
std::optional<ConsentAnswer> parseConsentAnswer(std::string_view text);
/// Answers separated by commas (the launcher's list).
std::optional<std::vector<ConsentAnswer>> parseConsentAnswers(std::string_view list, std::string& why);

class DesktopConsent {
 public:
  enum class Region { outside, regulated };
  enum class Status { unknown, notRequired, obtained };
  using Answer = engine::native::Result<engine::native::Value>;

  DesktopConsent() = default;
  DesktopConsent(const DesktopConsent&) = delete;
  DesktopConsent& operator=(const DesktopConsent&) = delete;
  ~DesktopConsent();

  /// Reads `consent` (region, answers) of the desktop settings of a configuration text; the
  /// answers replace the queue unless the launcher gave a list. Each problem adds a line.
  void configure(std::string_view configText, std::vector<std::string>& problems);
  /// The launcher's answers: they replace the queue, and a later configuration keeps them.
  void useAnswerList(std::vector<ConsentAnswer> answers);
  void queueAnswer(ConsentAnswer answer);
  void setRegion(Region region) { region_ = region; }

  Region region() const { return region_; }
  Status status() const { return status_; }
  bool forceTesting() const { return forceTesting_; }
  bool umpWithIp() const { return umpWithIp_; }
  const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }
  bool privacyOptionsRequired() const { return region_ == Region::regulated; }
  /// The six flags as a JSON object.
  std::string parameters() const;

  // The SDK class's consent operations.
  void setDebugGeography(int index);
  void setUmpWithIp(bool on) { umpWithIp_ = on; }
  /// The form of the entry path: the next answer, applied.
  ConsentAnswer showForm();

  /// A call of the consent class (methods under their native names); none for a method it lacks.
  std::optional<Answer> call(std::string_view method, std::span<const engine::native::Value> args);
  /// Blocks until every worker has handed over its events.
  void waitForAnswers();

 private:
  ConsentAnswer next();
  void apply(const ConsentAnswer& a);
  void answerLater(std::shared_ptr<engine::native::Proxy> listener, std::vector<std::pair<std::string, std::vector<engine::native::Value>>> events);

  Region region_ = Region::outside;
  Status status_ = Status::unknown;
  bool forceTesting_ = false;
  bool umpWithIp_ = false;
  std::vector<std::string> testDeviceIds_;
  std::deque<ConsentAnswer> answers_;
  bool launcherAnswers_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace native

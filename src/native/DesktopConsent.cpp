/*
 * Plays the consent SDK from a queue of scripted answers. The queue and the region come from the
 * settings text, the launcher or direct calls, and call dispatches the bridge's methods by name. A
 * gather or form takes the next answer, updates the status on the calling thread and leaves the
 * listener's events to a worker thread. The next call and the destructor join the workers first,
 * so the events of one call are delivered before another is handled.
 */
#include "native/DesktopConsent.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/platform/NativeProxy.h"

namespace native {

namespace {
using Json = nlohmann::json;
using engine::native::ErrorKind;
using engine::native::Value;

// The simulator's own copy of the consent class's names; the contract test checks them.
constexpr std::string_view initMethod = "umpInit";
constexpr std::string_view formMethod = "umpShowPrivacyOptionsForm";
constexpr std::string_view requiredMethod = "umpIsPrivacyOptionsRequired";
constexpr std::string_view parametersMethod = "umpGetParameters";
constexpr std::string_view forceTestingMethod = "umpSetForceTesting";
constexpr std::string_view debugGeographyMethod = "umpSetDebugGeography";
constexpr std::string_view europeanMethod = "umpSetEuropean";
constexpr std::string_view testDeviceMethod = "umpAddTestDeviceHashedId";
constexpr const char* failMessage = "desktop: consent refused";

constexpr int debugGeographyRegulated = 1;
constexpr int debugGeographyOutside = 2;

// Returns a pointer so that a wrong count or type (null) can be told from a plain false. It points
// into args and is valid only as long as they are.
const bool* flagArg(std::span<const Value> args) {
  return args.size() == 1 ? std::get_if<bool>(&args[0]) : nullptr;
}
// Expects exactly two arguments: an object handle, checked for its kind but not used, and the
// listener. A null proxy is refused like a wrong kind.
std::shared_ptr<engine::native::Proxy> listenerArg(std::span<const Value> args) {
  if (args.size() != 2 || !std::holds_alternative<engine::native::ObjectHandle>(args[0])) return nullptr;
  const auto* p = std::get_if<std::shared_ptr<engine::native::Proxy>>(&args[1]);
  return p ? *p : nullptr;
}
DesktopConsent::Answer badArgs(std::string_view method) {
  return engine::native::failure(ErrorKind::NativeFailure, std::string(method) + ": arguments of the wrong kind");
}
}  // namespace

// "accept" gives the default answer and "fail:3" a refusal with code 3. "fail:", "fail:3x" and a
// number too large for an int give none.
std::optional<ConsentAnswer> parseConsentAnswer(std::string_view text) {
  if (text == "accept") return ConsentAnswer{};
  constexpr std::string_view fail = "fail:";
  if (text.substr(0, fail.size()) != fail) return std::nullopt;
  std::string_view digits = text.substr(fail.size());
  int code = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  // from_chars stops at the first character it cannot use without reporting an error, so only the
  // comparison with the end catches trailing text.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return ConsentAnswer{false, code};
}

// One unknown item rejects the whole list and explains itself in why. Empty items are skipped, so
// "accept,,fail:3" gives two answers; spaces are not trimmed, so " accept" is unknown.
std::optional<std::vector<ConsentAnswer>> parseConsentAnswers(std::string_view list, std::string& why) {
  std::vector<ConsentAnswer> out;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    if (item.empty()) continue;
    auto a = parseConsentAnswer(item);
    if (!a) {
      why = "unknown consent answer '" + std::string(item) + "' (accept, fail:CODE)";
      return std::nullopt;
    }
    out.push_back(*a);
  }
  return out;
}

// Destroying a std::thread that was not joined terminates the program, so the workers are joined
// before workers_ goes.
DesktopConsent::~DesktopConsent() { waitForAnswers(); }

void DesktopConsent::configure(std::string_view configText, std::vector<std::string>& problems) {
  // With exceptions turned off, text that does not parse comes back as a discarded value.
  Json root = Json::parse(configText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return;  // the SDK settings reader reports it
  auto d = root.find("desktop");
  if (d == root.end() || !d->is_object()) return;
  auto c = d->find("consent");
  if (c == d->end()) return;
  if (!c->is_object()) {
    problems.push_back("'consent' is no object; consent defaults used");
    return;
  }
  // An unknown region is reported and leaves region_ as it was; the answers are still read.
  if (auto r = c->find("region"); r != c->end()) {
    if (*r == "outside") region_ = Region::outside;
    else if (*r == "regulated") region_ = Region::regulated;
    else problems.push_back("'consent.region' is neither 'outside' nor 'regulated'");
  }
  auto list = c->find("answers");
  if (list == c->end()) return;
  if (!list->is_array()) {
    problems.push_back("'consent.answers' is no list");
    return;
  }
  // Collected apart from answers_, and a bad entry drops only itself, unlike in
  // parseConsentAnswers.
  std::deque<ConsentAnswer> read;
  for (const Json& item : *list) {
    auto a = item.is_string() ? parseConsentAnswer(item.get_ref<const std::string&>()) : std::nullopt;
    if (a) read.push_back(*a);
    else problems.push_back("a 'consent.answers' entry is neither 'accept' nor 'fail:CODE'; left out");
  }
  // The launcher's list wins even when it is empty or was set before this call; bad entries in the
  // settings have been reported all the same.
  if (!launcherAnswers_) answers_ = std::move(read);
}

void DesktopConsent::useAnswerList(std::vector<ConsentAnswer> answers) {
  answers_.assign(answers.begin(), answers.end());
  launcherAnswers_ = true;
}
void DesktopConsent::queueAnswer(ConsentAnswer answer) { answers_.push_back(answer); }

// After an accepted answer outside the regulated region the status is notRequired, so
// canRequestAds is true while consentObtained stays false.
std::string DesktopConsent::parameters() const {
  return Json{{"regulated", region_ == Region::regulated},
              {"consentObtained", status_ == Status::obtained},
              {"canRequestAds", status_ != Status::unknown},
              {"privacyOptionsRequired", privacyOptionsRequired()},
              {"forceTesting", forceTesting_},
              {"umpWithIp", umpWithIp_}}
      .dump();
}

// An index other than these two leaves the region unchanged.
void DesktopConsent::setDebugGeography(int index) {
  if (index == debugGeographyRegulated) region_ = Region::regulated;
  else if (index == debugGeographyOutside) region_ = Region::outside;
}

// An empty queue answers with acceptance, so without a script each gather and form succeeds.
ConsentAnswer DesktopConsent::next() {
  if (answers_.empty()) return ConsentAnswer{};
  ConsentAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

// An accepted gather or form: consent is obtained where it is asked for, else not required.
void DesktopConsent::apply(const ConsentAnswer& a) {
  // A refusal leaves the status alone, so consent obtained earlier survives a later failed form.
  if (a.accept) status_ = region_ == Region::regulated ? Status::obtained : Status::notRequired;
}

ConsentAnswer DesktopConsent::showForm() {
  ConsentAnswer a = next();
  apply(a);
  return a;
}

std::optional<DesktopConsent::Answer> DesktopConsent::call(std::string_view method, std::span<const Value> args) {
  // Finishes the previous call's events before this one changes or reads anything. A listener must
  // not call back in here from its event, since its worker would be waiting for itself.
  waitForAnswers();
  if (method == initMethod || method == formMethod) {
    auto listener = listenerArg(args);
    if (!listener) return badArgs(method);
    // Taken only once the arguments have passed, so a malformed call uses up no answer.
    const ConsentAnswer a = showForm();
    std::vector<std::pair<std::string, std::vector<Value>>> events;
    if (method == initMethod) {
      // Goes out first whatever the answer is: "fail:3" sends onInitSDK, then onUMPGatherFailed
      // with 3 and the fail message.
      events.push_back({"onInitSDK", {}});
      if (a.accept) events.push_back({"onUMPGatherSuccess", {}});
      else events.push_back({"onUMPGatherFailed", {Value{std::int32_t{a.code}}, Value{std::string(failMessage)}}});
    } else if (a.accept) {
      events.push_back({"onSuccess", {}});
    } else {
      events.push_back({"onFailed", {Value{std::int32_t{a.code}}, Value{std::string(failMessage)}}});
    }
    answerLater(std::move(listener), std::move(events));
    // Success here means only that the call was accepted; the outcome reaches the listener through
    // its events.
    return Answer(Value{});
  }
  if (method == requiredMethod) return Answer(Value{privacyOptionsRequired()});
  if (method == parametersMethod) return Answer(Value{parameters()});
  if (method == testDeviceMethod) {
    const auto* id = args.size() == 1 ? std::get_if<std::string>(&args[0]) : nullptr;
    if (!id) return badArgs(method);
    testDeviceIds_.push_back(*id);
    return Answer(Value{});
  }
  // These three take one bool. For the geography and European methods true means regulated and
  // false outside; the numbered form is setDebugGeography.
  if (method == forceTestingMethod || method == debugGeographyMethod || method == europeanMethod) {
    const bool* on = flagArg(args);
    if (!on) return badArgs(method);
    if (method == forceTestingMethod) forceTesting_ = *on;
    else region_ = *on ? Region::regulated : Region::outside;
    return Answer(Value{});
  }
  // No value means the method is not handled here, which the caller can tell apart from the
  // failure given for bad arguments.
  return std::nullopt;
}

// The events go out from a worker, in order, through the listener; it never touches the model.
void DesktopConsent::answerLater(std::shared_ptr<engine::native::Proxy> listener,
                                 std::vector<std::pair<std::string, std::vector<Value>>> events) {
  // The worker owns the listener and the events, moved into the lambda, and reads no member of
  // this object, so no lock is needed.
  workers_.emplace_back([listener = std::move(listener), events = std::move(events)] {
    for (const auto& [event, args] : events) listener->invoke(event, args);
  });
}

void DesktopConsent::waitForAnswers() {
  for (std::thread& t : workers_) t.join();
  // Joined threads have to be dropped, as joining one again on the next call would throw.
  workers_.clear();
}

}  // namespace native

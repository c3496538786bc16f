/*
 * Carries consent calls to the Java side and brings the results back. Settings and queries go
 * straight through callJavaStatic, while the two flows first store the caller's callbacks in the
 * component and then pass a listener proxy along with the call. Events from either proxy arrive in
 * onEvent, which finds the component again through instance() and calls the slot that matches the
 * event's name. Each flow has one set of slots, so starting it again replaces the callbacks of the
 * earlier run.
 */
#include "platform/sdk/KelvaneSDKGoogleUMP.h"

#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeProxy.h"

namespace game {

namespace {
using engine::native::Value;
using UMP = KelvaneSDKGoogleUMP;

// Shared by instance() and awake(): whichever meets the component first fills it.
engine::StaticSlot<engine::Ref<UMP>> current("KelvaneSDKGoogleUMP.instance");

void logError(std::string_view line) { engine::log::error(std::string(Texts::consentLogPrefix) + std::string(line)); }

template <class T>
std::optional<T> read(const Value& v) {
  if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    // The outer optional tells whether the kind matched, the inner one is the answer. A native
    // null therefore gives T{}, a match holding none; returning nullopt here would report it as a
    // wrong kind.
    if (std::holds_alternative<std::monostate>(v)) return T{};
    if (const auto* s = std::get_if<std::string>(&v)) return T{*s};
    return std::nullopt;
  } else {
    // Only the exact kind matches, with no conversion: an integer 1 is not read as true.
    if (const auto* x = std::get_if<T>(&v)) return *x;
    return std::nullopt;
  }
}

// A listener event's (code, message) arguments; one of the wrong kind is logged and read as 0 or "".
std::pair<int, std::string> failArgs(std::string_view event, const std::vector<Value>& args) {
  // Sizes are tested first, so a short list counts as a wrong kind. Each argument is judged alone:
  // code 7 without a message gives {7, ""} and one error line.
  const auto* code = args.size() > 0 ? std::get_if<std::int32_t>(&args[0]) : nullptr;
  const auto* msg = args.size() > 1 ? std::get_if<std::string>(&args[1]) : nullptr;
  if (!code || !msg) logError(std::string(event) + ": arguments of the wrong kind");
  return {code ? *code : 0, msg ? *msg : std::string()};
}

// Runs on the main thread, in the dispatch phase after the native thread posted it.
void onEvent(const std::string& event, const std::vector<Value>& args) {
  namespace E = Texts::consentEvent;
  const bool failed = event == E::onUMPGatherFailed || event == E::onFailed;
  // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
  const std::pair<int, std::string> failure = failed ? failArgs(event, args) : std::pair<int, std::string>{0, {}};
  // Traced before the component is looked up, so an event is recorded even if no callback runs.
  // Events other than the two failures show code 0.
  engine::trace::emit(Texts::consentTraceKind, {{"event", event}, {"code", failure.first}});
  // This may create a component whose slots are all empty; the event then reaches no callback.
  UMP* ump = UMP::instance();
  if (!ump) return;
  // A copy, so a callback that replaces its own slot runs to its end.
  auto call = [](UMP::Callback cb) {
    // Calling an empty std::function throws, so a slot nobody set is skipped.
    if (cb) cb();
  };
  auto callFail = [&](UMP::FailCallback cb) {
    if (cb) cb(failure.first, failure.second);
  };
  // A slot stays filled after its call, so an event that arrives twice calls it twice.
  if (event == E::onInitSDK) call(ump->initSDKDelegate);
  else if (event == E::onUMPGatherSuccess) call(ump->gatherSuccessDelegate);
  else if (event == E::onUMPGatherFailed) callFail(ump->gatherFailDelegate);
  else if (event == E::onSuccess) call(ump->privacySuccessDelegate);
  else if (event == E::onFailed) callFail(ump->privacyFailDelegate);
  else logError("unknown listener event " + event);
}

// Both interfaces share one handler, so the event names alone tell the two flows apart and must
// stay distinct.
std::shared_ptr<engine::native::Proxy> listener(std::string_view interfaceName) {
  return std::make_shared<engine::native::DispatchingProxy>(std::string(interfaceName), &onEvent);
}
}  // namespace

UMP* UMP::instance() {
  engine::Ref<UMP>& slot = current.get();
  if (slot) return slot.get();
  if (UMP* found = engine::findObjectOfType<UMP>()) {
    slot = engine::Ref<UMP>(*found);
    return found;
  }
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::string(Texts::consentObjectName));
  if (!obj) return nullptr;
  // The slot is not set here but by the new component's awake(). slot is a reference, so the
  // return below sees that value, and would give null if awake had not run.
  obj->addComponent<UMP>();
  engine::keepAcrossScenes(*obj);
  return slot.get();
}

// The first component made becomes the instance; a later one's object goes at the end of the frame.
void UMP::awake() {
  // A component that instance() found before its awake is already in the slot and is left alone.
  engine::Ref<UMP>& slot = current.get();
  if (!slot) slot = engine::Ref<UMP>(*this);
  else if (slot.get() != this) engine::destroy(object());
}

// The slots are filled before the flow starts, so an early event finds them. They are replaced
// even when the result is false.
bool UMP::DoInit(Callback initSDK, Callback success, FailCallback fail) {
  initSDKDelegate = std::move(initSDK);
  gatherSuccessDelegate = std::move(success);
  gatherFailDelegate = std::move(fail);
  return startFlow(Texts::consentMethod::DoInit, listener(Texts::consentInitListenerInterface));
}

bool UMP::ShowPrivacyOptionsForm(Callback success, FailCallback fail) {
  privacySuccessDelegate = std::move(success);
  privacyFailDelegate = std::move(fail);
  return startFlow(Texts::consentMethod::ShowPrivacyOptionsForm, listener(Texts::consentPrivacyListenerInterface));
}

bool UMP::startFlow(std::string_view method, std::shared_ptr<engine::native::Proxy> l) {
  auto platformObject = engine::native::getStaticField(Texts::sdkPlatformObjectClass, Texts::sdkPlatformObjectField);
  if (!platformObject) {
    logError(std::string(method) + ": " + std::string(Texts::consentNoPlatformObject));
    return false;
  }
  // A failure of this call is only logged; true means that the platform object was read and the
  // call was tried.
  callJavaStatic<Void>(consentHelperClassName, method, {platformObject.value(), Value{std::move(l)}});
  return true;
}

bool UMP::isPrivacyOptionsRequired() {
  return callJavaStatic<bool>(consentHelperClassName, Texts::consentMethod::isPrivacyOptionsRequired);
}
// A native null also gives none, but without an error line.
std::optional<std::string> UMP::GetUMPParameters() {
  return callJavaStatic<std::optional<std::string>>(consentHelperClassName, Texts::consentMethod::GetUMPParameters);
}
void UMP::SetForceTesting(bool on) { callJavaStatic<Void>(consentHelperClassName, Texts::consentMethod::SetForceTesting, {Value{on}}); }
void UMP::SetDebugGeography(bool on) { callJavaStatic<Void>(consentHelperClassName, Texts::consentMethod::SetDebugGeography, {Value{on}}); }
void UMP::SetEuropean(bool on) { callJavaStatic<Void>(consentHelperClassName, Texts::consentMethod::SetEuropean, {Value{on}}); }
void UMP::AddTestDeviceHashedId(const std::string& id) {
  callJavaStatic<Void>(consentHelperClassName, Texts::consentMethod::AddTestDeviceHashedId, {Value{id}});
}

template <class T>
T UMP::callJavaStatic(std::string_view className, std::string_view methodName, std::initializer_list<Value> args) {
  engine::log::info(std::string(Texts::consentCallPrefix) + std::string(methodName) + std::string(Texts::consentCallSuffix));
  engine::native::Result<Value> r = engine::native::callStatic(className, methodName, args);
  if (!r) {
    logError(std::string(methodName) + ": " + r.error().message);
    return T{};
  }
  if constexpr (std::is_same_v<T, Void>) {
    return T{};
  } else {
    // For a text answer this is an optional inside an optional, so the test below asks whether the
    // kind was right, not whether there is a text.
    std::optional<T> v = read<T>(r.value());
    if (!v) {
      logError(std::string(methodName) + ": an answer of another kind");
      return T{};
    }
    return *v;
  }
}

// The template's body is visible only in this file, so other files can link just these three
// forms; a new result type needs a line here.
template UMP::Void UMP::callJavaStatic<UMP::Void>(std::string_view, std::string_view, std::initializer_list<Value>);
template bool UMP::callJavaStatic<bool>(std::string_view, std::string_view, std::initializer_list<Value>);
template std::optional<std::string> UMP::callJavaStatic<std::optional<std::string>>(std::string_view, std::string_view,
                                                                                    std::initializer_list<Value>);

}  // namespace game

#pragma once
// Small services nearly every feature calls: text building (GetString joins, FormatString fills a
// composite format in the fixed culture), countdown and amount texts, saved big numbers, bytes and
// hexadecimal text, a callback after a delay, the facing of a unit, and the runner steps that open
// a popup and finish when it closes. No game state; every text is built in its own buffer, so a
// nested call cannot disturb an outer one.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/AsyncRunner.h"
#include "core/BigNumber.h"
#include "core/FaceDirection.h"
#include "core/IClosable.h"
#include "core/TzCallback.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/text/TypeName.h"

namespace game {

class CanvasGlobal;

namespace CommonUtils {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// The text form of one argument of GetString: texts as they are, an absent value (null, empty
/// optional) as nothing, anything else as engine::format writes it (numbers in the fixed culture,
/// enums by member name).
template <class T>
void appendText(std::string& out, const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::nullopt_t>) {
    return;
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    if (v) out += v;
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    out += std::string_view(v);
  } else if constexpr (IsOptional<U>::value) {
    if (v) appendText(out, *v);
  } else if constexpr (std::is_pointer_v<U>) {
    if (v) appendText(out, *v);
  } else {
    out += engine::formatValue(v);
  }
}

void reportNoEnumValues(std::string_view typeName);
void reportAbsentPopup(std::string_view what);
}  // namespace detail

// --- Texts ---------------------------------------------------------------------------------------

/// The texts of all arguments joined in order, no separator; an absent argument adds nothing.
template <class... A>
std::string GetString(const A&... args) {
  std::string out;
  (detail::appendText(out, args), ...);
  return out;
}

/// Composite formatting ({0}, {1}, ...) in the fixed culture. A bad placeholder or a missing
/// argument is logged and that placeholder stays as written.
template <class... A>
std::string FormatString(std::string_view format, const A&... args) {
  return engine::format(format, args...);
}
/// The same with the arguments as a list of texts (descriptions with any number of values).
std::string FormatString(std::string_view format, const std::vector<std::string>& args);

/// The text itself when at most maxlength characters (UTF-16 units) long; otherwise its first
/// maxlength - 3 characters in the cut format. A maxlength below 3 for a longer text is refused
/// with an error line and the text comes back whole.
std::string CutString(std::string_view text, int maxlength);
/// URL escaping (UTF-8 percent-encoding), then the fixed replacement.
std::string escapeStringToUrl(std::string_view text);
/// Writes the object's text to the log.
template <class T>
void print(const T& obj) {
  engine::log::info(GetString(obj));
}

// --- Numbers and time ----------------------------------------------------------------------------

/// A countdown: days and hours from a day up, hours and minutes from an hour up, else minutes and
/// seconds; a fixed text below 0.
std::string formatTimer(std::int64_t seconds);
/// format with {0} whole hours (may pass 23), {1} minutes of the hour, {2} seconds of the minute.
std::string formatTimerHours(std::int64_t seconds, std::string_view format);
/// format with {0} whole minutes (may pass 59), {1} seconds of the minute.
std::string formatTimerMins(std::int64_t seconds, std::string_view format);
/// The amount shortened to thousands, millions or billions when it reaches both the tier and the
/// threshold (the quotient as a float in numberFormat, placed in the tier's format); otherwise the
/// amount in numberFormat.
std::string shortenAmount(std::int64_t amount, std::int64_t threshold, std::string_view numberFormat);
/// The value cut toward zero to 1, 2 or 3 decimals. A value too large for the cut (it has no
/// decimals left in a float anyway) comes back unchanged.
float GetFloat1(float value);
float GetFloat2(float value);
float GetFloat3(float value);
/// Neutral for exactly 0, Right for a positive factor, Left otherwise.
FaceDirection getFaceDirection(float factor);
/// One of the declared members of T, each as likely, from the engine's shared random source. An
/// enumeration without a name table is refused with an error line and gives T{}.
template <class T>
T getRandomEnum() {
  const auto values = engine::enumValues<T>();
  if (values.empty()) {
    detail::reportNoEnumValues(engine::typeName<T>());
    return T{};
  }
  return values[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(values.size())))];
}

// --- Bytes ---------------------------------------------------------------------------------------

/// Every byte in the hexadecimal byte format, joined without separators.
std::string ToHexString(std::span<const std::uint8_t> bytes);
/// The empty text for an absent list.
std::string ToHexString(const std::vector<std::uint8_t>* bytes);
/// The bytes a hexadecimal text spells, separators removed and an odd length padded with a 0
/// before the last digit. A character that is not a hexadecimal digit is refused with an error
/// line: nullopt.
std::optional<std::vector<std::uint8_t>> strToHexByte(std::string_view hex);
/// 8 bytes, most significant first.
std::vector<std::uint8_t> UlongToByte(std::uint64_t value);

// --- Saved big numbers ---------------------------------------------------------------------------

/// The two entries of BigNumber's saved form under key, then the preferences are flushed.
void setPrefBigNumber(std::string_view key, const BigNumber& number);
/// The saved value, or defaultValue when the mantissa entry is absent.
BigNumber getPrefBigNumber(std::string_view key, const BigNumber& defaultValue);

// --- Deferred calls and runner steps -------------------------------------------------------------

/// Runs callback after delay seconds of scaled time (next frame at the earliest), hosted on
/// InitScript so that it outlives scene loads. Nothing for an absent callback.
void scheduledCallback(float delay, TzCallback<> callback);

/// A step that calls invoker and completes when the object it returned closes. An invoker that
/// is absent or returns nothing is logged and the step completes at once, so a queue moves on.
std::shared_ptr<AsyncRunner> getAsyncRunner(TzCallback<IClosable*> invoker, TzCallback<bool> runPredicate = nullptr);

/// A step that opens popup T through the popup canvas and completes when it closes. The step
/// delegate is made once per popup type. (Canvas is the popup canvas; include its header where
/// this is used.)
template <class T, class Canvas = CanvasGlobal>
std::shared_ptr<AsyncRunner> getPopupRunner(TzCallback<bool> runPredicate = nullptr) {
  static const AsyncRunner::DLG_Run step = [](std::function<void()> onComplete) {
    IClosable* popup = nullptr;
    if (Canvas* canvas = Canvas::instance()) {
      auto opened = canvas->template showPopup<T>();
      if (opened) popup = &*opened;
    }
    if (!popup) {
      detail::reportAbsentPopup(engine::typeName<T>());
      if (onComplete) onComplete();
      return;
    }
    popup->setClosedListener(std::move(onComplete));
  };
  return std::make_shared<AsyncRunner>(step, std::move(runPredicate));
}

}  // namespace CommonUtils

}  // namespace game

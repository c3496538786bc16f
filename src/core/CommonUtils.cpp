/*
 * Turns numbers, times and bytes into text, reads hexadecimal text back into bytes, and sets up
 * delayed callbacks and popup steps. Wording and most formats come from CommonTexts, and the
 * functions here keep no state of their own between calls. Input that cannot be used is mostly
 * answered with a fallback, such as the whole text, zeros or nullopt, often after an error line.
 * Deferred work is handed on: scheduledCallback to the InitScript instance, getAsyncRunner to the
 * object its invoker returns.
 */
#include "core/CommonUtils.h"

#include <cmath>

#include "core/CommonTexts.h"
#include "core/InitScript.h"
#include "core/SceneObjectExtensions.h"
#include "engine/text/Url.h"
#include "engine/text/Utf.h"

namespace game::CommonUtils {

namespace detail {
void reportNoEnumValues(std::string_view typeName) {
  engine::log::error(GetString(CommonTexts::randomEnumNoValues, typeName));
}
void reportAbsentPopup(std::string_view what) {
  engine::log::error(GetString(CommonTexts::runnerNothingOpened, what));
}
}  // namespace detail

namespace {

// Gives 0 to 15 in either letter case ('b' and 'B' are both 11), or -1, which strToHexByte tests
// for.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position without moving pos on, so the loop below would
  // never end.
  if (from.empty()) return;
  std::string out;
  std::size_t pos = 0;
  // The search runs over the unchanged original, so inserted text is never searched again, even
  // when to contains from.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, pos)) {
    out.append(text, pos, at - pos);
    out += to;
    pos = at + from.size();
  }
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

// Scales, drops the fraction through an integer and scales back: 1.29 with scale 10 goes 12.9, 12,
// 1.2, and -1.29 gives -1.2. The range test must come before the cast, which is undefined for a
// float outside the integer's range.
float cutDecimals(float value, float scale) {
  const float scaled = value * scale;
  // Past the 32-bit range a float holds no decimals to cut (and NaN has none either).
  if (!(std::fabs(scaled) < 2147483648.f)) return value;
  return static_cast<float>(static_cast<std::int32_t>(scaled)) / scale;
}

}  // namespace

std::string FormatString(std::string_view format, const std::vector<std::string>& args) {
  std::vector<engine::detail::FormatArg> list;
  list.reserve(args.size());
  for (const std::string& a : args) list.push_back(engine::detail::makeArg(a));
  std::string out;
  engine::detail::formatInto(out, format, list.data(), list.size(), true);
  return out;
}

std::string CutString(std::string_view text, int maxlength) {
  const std::size_t length = engine::utf16Length(text);
  // The sign is tested before the cast, since a negative maxlength would turn into a huge size and
  // let every text pass as fitting.
  if (maxlength >= 0 && length <= static_cast<std::size_t>(maxlength)) return std::string(text);
  if (maxlength < 3) {
    engine::log::error(GetString(CommonTexts::cutStringTooShort, maxlength));
    return std::string(text);
  }
  // With maxlength 10, a text of 12 units keeps its first 7.
  return FormatString(CommonTexts::cutStringFormat,
                      engine::utf16Substring(text, 0, static_cast<std::size_t>(maxlength - 3)));
}

std::string escapeStringToUrl(std::string_view text) {
  std::string out = engine::escapeUrl(text);
  // Runs after the escaping, so the replacement text goes in as it is and is not escaped itself.
  replaceAll(out, CommonTexts::urlReplaceFrom, CommonTexts::urlReplaceTo);
  return out;
}

std::string formatTimer(std::int64_t seconds) {
  if (seconds < 0) return std::string(CommonTexts::timerNegative);
  // Single-precision divisions and floating remainders, as the countdowns have always shown.
  const float t = static_cast<float>(seconds);
  // For 90061 seconds this gives 1 day, and 25.02 total hours leave 1 after the remainder by 24.
  // Seconds are taken from the integer, so they stay exact where the float t has to round.
  const auto days = static_cast<std::int64_t>(t / 86400.f);
  const auto hours = static_cast<std::int32_t>(std::fmod(t / 3600.f, 24.f));
  const auto minutes = static_cast<std::int32_t>(std::fmod(t / 60.f, 60.f));
  const std::int64_t secs = seconds % 60;
  if (days >= 1) return engine::format(CommonTexts::timerDayFormat, days, hours);
  if (hours >= 1) return engine::format(CommonTexts::timerHourFormat, hours, minutes);
  return engine::format(CommonTexts::timerMinuteFormat, minutes, secs);
}

std::string formatTimerHours(std::int64_t seconds, std::string_view format) {
  // A negative time shows as zeros here, unlike the fixed text of formatTimer.
  if (seconds < 0) return FormatString(format, 0, 0, 0);
  const std::int64_t hours = seconds / 3600;
  const auto minutes = static_cast<std::int32_t>(std::fmod(static_cast<float>(seconds) / 60.f, 60.f));
  return FormatString(format, hours, minutes, seconds % 60);
}

std::string formatTimerMins(std::int64_t seconds, std::string_view format) {
  if (seconds < 0) return FormatString(format, 0, 0);
  const auto minutes = static_cast<std::int64_t>(static_cast<float>(seconds) / 60.f);
  return FormatString(format, minutes, seconds % 60);
}

std::string shortenAmount(std::int64_t amount, std::int64_t threshold, std::string_view numberFormat) {
  float divisor = 0;
  std::string_view tierFormat;
  // The largest tier is tested first, because a billion would pass the smaller tests too. With
  // threshold 10000, 1500 stays whole although it reaches the thousands; 2500000 becomes 2.5 in
  // the millions format. Negative amounts reach no tier.
  if (amount >= 1000000000 && amount >= threshold) {
    divisor = 1000000000.f;
    tierFormat = CommonTexts::shortBillionsFormat;
  } else if (amount >= 1000000 && amount >= threshold) {
    divisor = 1000000.f;
    tierFormat = CommonTexts::shortMillionsFormat;
  } else if (amount >= 1000 && amount >= threshold) {
    divisor = 1000.f;
    tierFormat = CommonTexts::shortThousandsFormat;
  } else {
    return engine::formatValue(amount, numberFormat);
  }
  const float quotient = static_cast<float>(amount) / divisor;
  return FormatString(tierFormat, engine::formatValue(quotient, numberFormat));
}

float GetFloat1(float value) { return cutDecimals(value, 10.f); }
float GetFloat2(float value) { return cutDecimals(value, 100.f); }
float GetFloat3(float value) { return cutDecimals(value, 1000.f); }

FaceDirection getFaceDirection(float factor) {
  // Negative zero also counts as Neutral, while NaN fails both tests and ends as Left.
  if (factor == 0) return FaceDirection::Neutral;
  return factor > 0 ? FaceDirection::Right : FaceDirection::Left;
}

std::string ToHexString(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) out += engine::formatValue(b, CommonTexts::hexByteFormat);
  return out;
}

std::string ToHexString(const std::vector<std::uint8_t>* bytes) {
  return bytes ? ToHexString(std::span<const std::uint8_t>(*bytes)) : std::string();
}

std::optional<std::vector<std::uint8_t>> strToHexByte(std::string_view hex) {
  engine::log::info(GetString(CommonTexts::hexLogInput, hex));
  std::string cleaned(hex);
  replaceAll(cleaned, CommonTexts::hexSeparator, "");
  // "ABC" becomes "AB0C", which gives the bytes 171 and 12.
  if (cleaned.size() % 2 == 1) cleaned.insert(cleaned.size() - 1, 1, '0');
  std::vector<std::uint8_t> bytes(cleaned.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int hi = hexDigit(cleaned[2 * i]);
    const int lo = hexDigit(cleaned[2 * i + 1]);
    // One bad pair discards the bytes already read; an empty text is no failure and gives an empty
    // list.
    if (hi < 0 || lo < 0) {
      engine::log::error(GetString(CommonTexts::hexNotADigit, cleaned.substr(2 * i, 2)));
      return std::nullopt;
    }
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  engine::log::info(GetString(CommonTexts::hexLogCleaned, cleaned, CommonTexts::hexLogBytes, ToHexString(bytes)));
  return bytes;
}

std::vector<std::uint8_t> UlongToByte(std::uint64_t value) {
  std::vector<std::uint8_t> out(8);
  // Fills from the back, lowest byte first: 258 ends in 1, 2 after six zeros. The index is signed
  // so that it can drop below 0 and end the loop.
  for (int i = 7; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value & 0xFF);
    value >>= 8;
  }
  return out;
}

void setPrefBigNumber(std::string_view key, const BigNumber& number) { number.writePref(key); }

BigNumber getPrefBigNumber(std::string_view key, const BigNumber& defaultValue) {
  return BigNumber::readPref(key, defaultValue);
}

void scheduledCallback(float delay, TzCallback<> callback) {
  if (!callback) return;
  InitScript* host = InitScript::instance();
  if (!host) {
    engine::log::error(GetString(CommonTexts::scheduledNoHost));
    return;
  }
  SceneObjectExtensions::invokeDelayed(*host, delay, std::move(callback));
}

std::shared_ptr<AsyncRunner> getAsyncRunner(TzCallback<IClosable*> invoker, TzCallback<bool> runPredicate) {
  // The step owns the invoker and calls it each time it runs, not when the runner is made.
  AsyncRunner::DLG_Run step = [invoker = std::move(invoker)](std::function<void()> onComplete) {
    IClosable* closable = invoker ? invoker() : nullptr;
    if (!closable) {
      detail::reportAbsentPopup(CommonTexts::runnerInvokerName);
      // Without an object no close will ever follow, so completion has to be reported here.
      if (onComplete) onComplete();
      return;
    }
    closable->setClosedListener(std::move(onComplete));
  };
  return std::make_shared<AsyncRunner>(std::move(step), std::move(runPredicate));
}

}  // namespace game::CommonUtils

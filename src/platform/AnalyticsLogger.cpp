/*
 * Turns game events into static calls on the analytics service's native class. The public methods
 * build their arguments, pass them through a helper for ad or resource events or through
 * logNewDesignEvent for ids made of parts, and all end in send(), the one place here that reaches
 * the bridge. No state is kept between calls: initialize() sends the service's own start call, and
 * no other method checks that it ran.
 */
#include "platform/AnalyticsLogger.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/NativeBridge.h"
#include "platform/Texts.h"

namespace game {

namespace {
using engine::native::Value;

// A call the service refuses is logged by the bridge (class and method); the game goes on.
void send(std::string_view method, std::initializer_list<Value> args) {
  engine::native::callStatic(Texts::analyticsClassName, method, args);
}

// Copies the view into a string of its own, so the argument does not depend on the caller's
// buffer.
Value text(std::string_view s) { return Value{std::string(s)}; }

std::string_view statusName(AnalyticsProgressionStatus s) {
  switch (s) {
    case AnalyticsProgressionStatus::Start: return "Start";
    case AnalyticsProgressionStatus::Complete: return "Complete";
    // Fail shares the return below the switch, so a value outside the enum also goes out as "Fail"
    // and every path returns a name.
    case AnalyticsProgressionStatus::Fail: break;
  }
  return "Fail";
}

void adEvent(std::string_view action, std::string_view itemId) {
  send(Texts::analyticsMethod::addAdEvent,
       {text(action), text(Texts::analyticsAdTypeRewardedVideo), text(Texts::analyticsAdSdkName), text(itemId)});
}

// Amounts go out as 64-bit, so the sink of the lowest int is its true size.
void resourceEvent(std::string_view flow, std::string_view currency, std::int64_t amount, std::string_view itemType,
                   std::string_view itemId) {
  send(Texts::analyticsMethod::addResourceEvent,
       {text(flow), text(currency), Value{amount}, text(itemType), text(itemId)});
}
}  // namespace

void AnalyticsLogger::initialize() { send(Texts::analyticsMethod::initialize, {}); }

std::string AnalyticsLogger::getString(const std::vector<std::string>& keys) {
  std::string id;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The separator goes before every part but the first, so {"ad_show", "a", "b"} gives
    // "ad_show:a:b". An empty part keeps its place ({"a", "", "b"} gives "a::b"), and an empty
    // list gives an empty id.
    if (i) id += Texts::analyticsDesignSeparator;
    id += keys[i];
  }
  return id;
}

void AnalyticsLogger::logNewDesignEvent(const std::vector<std::string>& data) {
  send(Texts::analyticsMethod::addDesignEvent, {Value{getString(data)}});
}

void AnalyticsLogger::logEventShowAd(std::string_view service, std::string_view format) {
  logNewDesignEvent({std::string(Texts::analyticsShowAdTag), std::string(service), std::string(format)});
}

void AnalyticsLogger::logEventLoadAdFailed(std::string_view, std::string_view format, std::string_view error) {
  logNewDesignEvent({std::string(Texts::analyticsLoadAdFailedTag), std::string(format), std::string(error)});
}

void AnalyticsLogger::logEventRequestWatchRewardedAd(std::string_view itemId) {
  adEvent(Texts::analyticsAdActionRequest, itemId);
}

void AnalyticsLogger::logEventWatchRewardedAdSuccess(std::string_view itemId) {
  adEvent(Texts::analyticsAdActionRewardReceived, itemId);
}

void AnalyticsLogger::logEventProgressionStatus(AnalyticsProgressionStatus status, std::string_view key,
                                                std::string_view progression1, std::string_view progression2,
                                                float value) {
  // Zero, negative values and NaN fail this test and take the call without a score. A value such
  // as 0.4 passes it and sends a score of 0.
  if (value > 0) {
    // Truncated towards zero; a value past the int range scores the largest int instead of
    // overflowing the conversion.
    const double truncated = std::trunc(static_cast<double>(value));
    // The largest int, 2147483647, is exact as a double but not as a float, so the comparison is
    // made in double. A value of 12.9 scores 12, and 3e9 scores 2147483647.
    const auto top = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    const std::int32_t score = truncated >= top ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(truncated);
    send(Texts::analyticsMethod::addProgressionEvent,
         {text(statusName(status)), text(key), text(progression1), text(progression2), Value{score}});
  } else {
    send(Texts::analyticsMethod::addProgressionEvent,
         {text(statusName(status)), text(key), text(progression1), text(progression2)});
  }
}

void AnalyticsLogger::logEventResourceFlowType(std::string_view currency, int amount, std::string_view itemType,
                                               std::string_view itemId) {
  // Zero goes out as a sink of 0. The cast comes before the minus because negating the lowest int
  // as an int would overflow: -5 becomes a sink of 5, -2147483648 a sink of 2147483648.
  if (amount <= 0)
    resourceEvent(Texts::analyticsFlowSink, currency, -static_cast<std::int64_t>(amount), itemType, itemId);
  else
    resourceEvent(Texts::analyticsFlowSource, currency, amount, itemType, itemId);
}

void AnalyticsLogger::logEventResourceFlowTypeSource(std::string_view currency, int amount, std::string_view itemType,
                                                     std::string_view itemId) {
  // The method, not the sign, fixes the flow type here; the amount is only widened to 64 bits.
  resourceEvent(Texts::analyticsFlowSource, currency, amount, itemType, itemId);
}

void AnalyticsLogger::logEventResourceFlowTypeSink(std::string_view currency, int amount, std::string_view itemType,
                                                   std::string_view itemId) {
  resourceEvent(Texts::analyticsFlowSink, currency, amount, itemType, itemId);
}

}  // namespace game

#pragma once
// AnalyticsLogger: one-line wrappers over the analytics service. Each event is one static call on
// the service's native class: design events (an id of parts), ad events, progression events and
// resource events. It holds no state; the service is started once at app start.
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class AnalyticsProgressionStatus { Start, Complete, Fail };

class AnalyticsLogger {
 public:
  /// Starts the analytics service (the start-up sequence's outside-service start).
  static void initialize();

  static void logEventShowAd(std::string_view service, std::string_view format);
  /// `service` is accepted and not part of the event.
  static void logEventLoadAdFailed(std::string_view service, std::string_view format, std::string_view error);
  static void logNewDesignEvent(const std::vector<std::string>& data);
  /// The parts joined with the design separator.
  static std::string getString(const std::vector<std::string>& keys);
  static void logEventRequestWatchRewardedAd(std::string_view itemId);
  static void logEventWatchRewardedAdSuccess(std::string_view itemId);
  /// A score of `value` truncated, only when `value` is above 0.
  static void logEventProgressionStatus(AnalyticsProgressionStatus status, std::string_view key,
                                        std::string_view progression1, std::string_view progression2, float value);
  /// A sink of -amount when amount is 0 or less, else a source of amount.
  static void logEventResourceFlowType(std::string_view currency, int amount, std::string_view itemType,
                                       std::string_view itemId);
  static void logEventResourceFlowTypeSource(std::string_view currency, int amount, std::string_view itemType,
                                             std::string_view itemId);
  static void logEventResourceFlowTypeSink(std::string_view currency, int amount, std::string_view itemType,
                                           std::string_view itemId);
};

}  // namespace game

#pragma once
// The fake transport (tests, offline runs): answers from a table of URL patterns after a number of
// frames, records every request, completes through the dispatcher like the real one. A URL no
// rule matches fails as ConnectionError.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/WebTransport.h"

namespace engine::web {

struct RecordedRequest {
  std::string method;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::int64_t frame = 0;
};

class FakeTransport final : public Transport {
 public:
  /// Patterns match the whole URL; '*' stands for any run of characters. The rule added last wins.
  void respond(std::string pattern, int status, std::string body = {}, int afterFrames = 0);
  void failConnection(std::string pattern, int afterFrames = 0);
  void noAnswer(std::string pattern);
  void clearRules() { rules_.clear(); }

  const std::vector<RecordedRequest>& requests() const { return requests_; }
  int count(std::string_view pattern) const;
  /// Requests started and not yet answered (including those that will never be).
  std::size_t unanswered() const { return pending_.size(); }

  void start(std::shared_ptr<detail::Job> job) override;
  void cancel(std::uint64_t jobId) override;
  void frame() override;
  void stop() override;

  static bool matches(std::string_view pattern, std::string_view url);

 private:
  enum class Kind : std::uint8_t { Respond, Fail, Silent };
  struct Rule {
    std::string pattern;
    Kind kind;
    int status;
    std::shared_ptr<const std::string> body;  // shared by every request answered from it
    int frames;
  };
  struct Pending {
    std::shared_ptr<detail::Job> job;
    Rule rule;
    std::int64_t due;
  };
  void answer(Pending& p);

  std::vector<Rule> rules_;
  std::vector<Pending> pending_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace engine::web

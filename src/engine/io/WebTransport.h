#pragma once
// What carries a web request: a replaceable transport (curl on a worker thread, or the fake).
// A transport fills a job's outputs and hands the job back through the dispatcher; nothing is
// completed on a worker thread or inside the call that started it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::web {

enum class Result : std::uint8_t { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError, Aborted };
const char* resultName(Result);

/// Bodies larger than this fail as DataProcessingError.
inline constexpr std::uint64_t MaxBodyBytes = 64ull * 1024 * 1024;

namespace detail {
/// One request as a transport sees it. Inputs are fixed before start(); outputs are written by
/// the transport and read on the main thread once the completion runs.
struct Job {
  ~Job();
  std::uint64_t id = 0;
  std::string method;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  float timeoutSeconds = 30.f;
  int downloadFd = -1;  // open temporary file of a download; the transport closes it

  Result result = Result::InProgress;
  int status = 0;
  std::string error;
  std::string response;  // the body, unless it went to the download file
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> expected{0};

  /// Flushes and closes the download file; false when that failed.
  bool finishFile();
  void closeFile();
};

/// Hands a finished job back to the main thread (the next dispatch phase completes its request).
void postCompletion(std::shared_ptr<Job> job);
/// Sets the outputs of a finished answer (status → Success or ProtocolError; the body goes to the
/// download file on 2xx, else to response). Used by transports that hold a whole body.
void answerJob(Job& job, int status, std::string body);
}  // namespace detail

class Transport {
 public:
  virtual ~Transport() = default;
  /// Main thread. Takes the job; completes it later through detail::postCompletion.
  virtual void start(std::shared_ptr<detail::Job> job) = 0;
  /// Main thread. The request was aborted: stop working on it (no completion is needed).
  virtual void cancel(std::uint64_t /*jobId*/) {}
  /// Main thread, every dispatch phase after the dispatcher's drain.
  virtual void frame() {}
  /// Stops every worker; later completions are not delivered.
  virtual void stop() {}
};

std::unique_ptr<Transport> makeCurlTransport();

}  // namespace engine::web

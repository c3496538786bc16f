#pragma once
// Web requests: GET, POST, file downloads and uploads over https, http, or file: inside the
// streaming-assets or data folders. A request completes in the dispatch phase of a later frame;
// a routine awaiting send() resumes in the routines phase of that frame.
//
//   auto req = web::Request::get("https://example.com/config.json");
//   co_await req->send();
//   if (req->succeeded()) parse(req->text());
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/WebTransport.h"

namespace engine::web {

class Request;

/// `co_await request->send()` from a routine; resumes with the request once it is done.
struct SendAwaiter {
  std::shared_ptr<Request> request;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h);
  Request& await_resume() const noexcept { return *request; }
};

class Request : public std::enable_shared_from_this<Request> {
 public:
  static std::shared_ptr<Request> get(std::string url);
  static std::shared_ptr<Request> post(std::string url, std::string body, std::string contentType);
  /// Streams the body into filePath, relative to the data folder and confined to it (an absolute
  /// path is refused); the file is replaced only when the request succeeds.
  static std::shared_ptr<Request> download(std::string url, std::string filePath);
  /// The same, with the target confined to folder (relativePath may not leave it, not even
  /// through a symbolic link).
  static std::shared_ptr<Request> download(std::string url, std::string folder, std::string relativePath);
  /// Sends the file's bytes (PUT).
  static std::shared_ptr<Request> upload(std::string url, std::string filePath);

  /// Before send() only.
  void setHeader(std::string name, std::string value);
  void setTimeout(float seconds);
  float timeout() const { return timeoutSeconds_; }

  /// Starts the request (once); the result can be awaited from a routine.
  SendAwaiter send();
  /// Runs in the dispatch phase in which the request completes (or the next one, once done).
  void onComplete(std::function<void(Request&)> callback);
  /// Completes as Aborted in the next dispatch phase; a download leaves its target untouched.
  void abort();

  bool isSent() const { return sent_; }
  bool isDone() const { return done_; }
  Result result() const { return result_; }
  bool succeeded() const { return result_ == Result::Success; }
  /// Final HTTP status (0 when none arrived; 200 for a readable file: URL).
  int status() const { return status_; }
  const std::string& error() const { return error_; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  std::string_view text() const { return body_; }
  /// 0..1 while downloading (0 when the size is unknown), 1 once succeeded.
  float downloadProgress() const;

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }
  /// The target file of a download (empty otherwise).
  const std::string& targetPath() const { return targetPath_; }

  /// "GET host/path": what log lines may tell of a request (no query, no credentials).
  static std::string describe(std::string_view method, std::string_view url);

  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

 private:
  friend struct SendAwaiter;
  struct Token {};

 public:
  Request(Token, std::string method, std::string url);
  /// Engine-internal: applies a finished job (main thread).
  void complete(Result result, int status, std::string error, std::string body, bool notify = true);

 private:
  void failAtSend(Result result, std::string error, bool asError);
  bool targetStaysInside() const;

  std::string method_;
  std::string url_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::string requestBody_;
  std::string uploadPath_;
  std::string targetPath_;
  std::string tempPath_;
  bool targetRefused_ = false;
  std::string targetRoot_;  // the folder a download is confined to
  float timeoutSeconds_ = 30.f;
  bool sent_ = false;
  bool done_ = false;
  bool aborted_ = false;
  bool failureLogged_ = false;  // refused at send, already said why
  Result result_ = Result::InProgress;
  int status_ = 0;
  std::string error_;
  std::string body_;
  std::shared_ptr<detail::Job> job_;
  std::vector<std::function<void(Request&)>> callbacks_;
  std::vector<engine::detail::ExternalWait> waiters_;
};

}  // namespace engine::web

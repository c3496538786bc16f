/*
 * Builds a request, checks it on send and delivers its one result. send() copies the settings into
 * a Job, prepares upload data or a temporary download file, and hands the job to WebModule; file:
 * URLs and refusals are settled on the spot but still take the same posted completion. That leads
 * to Request::complete(), which moves or deletes the temporary file, stores the result, then
 * resumes waiters and runs callbacks. Settings are fixed once sent_ is true, and done_ guards
 * against a second completion.
 */
#include "engine/io/WebRequest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ObjectWorld.h"
#include "engine/io/Files.h"
#include "engine/io/WebModule.h"

namespace engine::web {

namespace fs = std::filesystem;

const char* resultName(Result r) {
  switch (r) {
    case Result::InProgress: return "InProgress";
    case Result::Success: return "Success";
    case Result::ConnectionError: return "ConnectionError";
    case Result::ProtocolError: return "ProtocolError";
    case Result::DataProcessingError: return "DataProcessingError";
    case Result::Aborted: return "Aborted";
  }
  return "?";
}

namespace detail {

Job::~Job() { closeFile(); }

bool Job::finishFile() {
  if (downloadFd < 0) return true;
  int fd = downloadFd;
  // Given up before the sync, so that neither closeFile() nor the destructor closes the same
  // descriptor again.
  downloadFd = -1;
  return Files::syncAndClose(fd);
}

void Job::closeFile() {
  if (downloadFd >= 0) ::close(downloadFd);
  downloadFd = -1;
}

// Fills a job from a body already in memory, for the fake transport and file: URLs. It keeps the
// curl path's rules: the same size limit, and only a 2xx body goes to the download file, while an
// error body lands in response.
void answerJob(Job& job, int status, std::string body) {
  job.status = status;
  const bool ok = status >= 200 && status <= 299;
  if (body.size() > MaxBodyBytes) {
    job.result = Result::DataProcessingError;
    job.error = "body over 64 MiB";
    job.closeFile();
    return;
  }
  job.received = body.size();
  job.expected = body.size();
  if (ok && job.downloadFd >= 0) {
    const char* p = body.data();
    std::size_t left = body.size();
    while (left > 0) {
      ssize_t n = ::write(job.downloadFd, p, left);
      // errno is looked at only when write fails. An interrupted call is repeated, and a short
      // write leaves the rest for the next round.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        job.result = Result::DataProcessingError;
        job.error = std::string("cannot write the download: ") + std::strerror(errno);
        job.closeFile();
        return;
      }
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    if (!job.finishFile()) {
      job.result = Result::DataProcessingError;
      job.error = "cannot flush the download";
      return;
    }
  } else {
    job.closeFile();
    job.response = std::move(body);
  }
  job.result = ok ? Result::Success : Result::ProtocolError;
  if (!ok) job.error = "HTTP " + std::to_string(status);
}

void postCompletion(std::shared_ptr<Job> job) {
  // The curl worker calls this too, so the job is posted to the main thread. The engine is looked
  // up when the task runs, as it may be gone by then; the result is then dropped.
  MainThread::post([job = std::move(job)] {
    Engine* e = Engine::currentOrNull();
    if (auto* m = e ? e->findModule<WebModule>() : nullptr) m->complete(*job);
  });
}

}  // namespace detail

namespace {
detail::WebModule* webModule() {
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<detail::WebModule>() : nullptr;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char above 127 can have, hence the
  // cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A header name is an HTTP token; a value may not end its line or hold a NUL. Anything else
// could add headers of its own to the request.
bool validHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos)
      return false;
  // The explicit length 3 keeps the NUL in the set; without it the literal would end before it.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The path of a file: URL, percent-decoded; empty when malformed.
std::string filePathOf(std::string_view url) {
  // Needs a URL whose scheme was already found to be "file" in whatever case, so that five
  // characters can be cut.
  std::string_view rest = url.substr(5);  // after "file:"
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    std::size_t slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return {};
    if (slash == std::string_view::npos) return {};
    rest.remove_prefix(slash);
  }
  if (rest.empty() || rest.front() != '/') return {};
  // The query is cut before decoding, so an encoded %3F stays a question mark within the file
  // name.
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string out;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      out += rest[i];
      continue;
    }
    // Both digits must be there: in "/a%2" the size is 4 and the percent sign is at 2, so 4 >= 4
    // refuses it.
    if (i + 2 >= rest.size()) return {};
    int hi = hexValue(rest[i + 1]), lo = hexValue(rest[i + 2]);
    // %00 is refused as well, since a NUL would cut the path short in calls that take C strings. A
    // valid %41 gives 4 * 16 + 1 = 65, the letter A.
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return {};
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// True when path (resolved) lies inside root (resolved); an empty root holds nothing.
bool inside(const std::string& path, const std::string& root) {
  if (root.empty()) return false;
  std::error_code ec;
  // Resolving symbolic links and ".." on both sides first makes the text comparison below
  // meaningful.
  fs::path r = fs::weakly_canonical(root, ec);
  if (ec) return false;
  fs::path p = fs::weakly_canonical(path, ec);
  if (ec) return false;
  auto rs = r.string(), ps = p.string();
  if (!rs.empty() && rs.back() == '/') rs.pop_back();
  // The slash test keeps /database out of the root /data. The root itself does not count as
  // inside.
  return ps.size() > rs.size() && ps.compare(0, rs.size(), rs) == 0 && ps[rs.size()] == '/';
}
}  // namespace

// Shortens a URL for the log: user name, password, port, query and fragment are left out, as they
// may hold secrets. For GET and "u:p@h:81/a?k=1" behind the scheme, the result is "GET h/a".
std::string Request::describe(std::string_view method, std::string_view url) {
  std::string out(method);
  out += ' ';
  std::size_t scheme = url.find("://");
  std::size_t colon = url.find(':');
  if (scheme == std::string_view::npos && colon != std::string_view::npos && colon < url.find_first_of("/?#") &&
      lower(url.substr(0, colon)) != "file") {
    // data:, javascript: and the like: the scheme alone
    out += url.substr(0, colon + 1);
    return out;
  }
  if (scheme == std::string_view::npos || lower(url.substr(0, scheme)) == "file") {
    // file:/path or something unparsable: the part before any query
    out += url.substr(0, std::min(url.find_first_of("?#"), url.size()));
    return out;
  }
  std::string_view rest = url.substr(scheme + 3);
  std::size_t pathStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathStart);
  // The last '@' ends the user part, so one inside a password does not leave a piece of it in the
  // output.
  if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // The colons within a bracketed IPv6 address are not port separators.
  if (!authority.empty() && authority.front() == '[') {
    authority = authority.substr(0, authority.find(']') + 1);
  } else if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    authority = authority.substr(0, colon);
  }
  out += authority;
  if (pathStart != std::string_view::npos && rest[pathStart] == '/') {
    std::string_view path = rest.substr(pathStart);
    out += path.substr(0, std::min(path.find_first_of("?#"), path.size()));
  } else {
    out += '/';
  }
  return out;
}

Request::Request(Token, std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

std::shared_ptr<Request> Request::get(std::string url) {
  return std::make_shared<Request>(Token{}, "GET", std::move(url));
}

std::shared_ptr<Request> Request::post(std::string url, std::string body, std::string contentType) {
  auto r = std::make_shared<Request>(Token{}, "POST", std::move(url));
  r->requestBody_ = std::move(body);
  if (!contentType.empty()) r->setHeader("Content-Type", std::move(contentType));
  return r;
}

std::shared_ptr<Request> Request::download(std::string url, std::string filePath) {
  // A name relative to the data folder, confined to it.
  if (!filePath.empty() && filePath.front() == '/') {
    auto r = std::make_shared<Request>(Token{}, "GET", std::move(url));
    r->targetPath_ = std::move(filePath);
    // An absolute path is not refused here but marked, so that the caller still gets a request and
    // send() reports the failure.
    r->targetRefused_ = true;
    return r;
  }
  Engine* e = Engine::currentOrNull();
  detail::WebModule* m = e ? e->findModule<detail::WebModule>() : nullptr;
  return download(std::move(url), m ? m->persistentDataPath() : std::string(), std::move(filePath));
}

std::shared_ptr<Request> Request::download(std::string url, std::string folder, std::string relativePath) {
  auto r = std::make_shared<Request>(Token{}, "GET", std::move(url));
  // An empty folder, which is also what a missing engine gives, refuses the target instead of
  // leaving it unconfined.
  auto target = folder.empty() ? std::nullopt : Files::confine(folder, relativePath);
  r->targetRefused_ = !target;
  r->targetPath_ = target ? *target : relativePath;
  r->targetRoot_ = std::move(folder);
  return r;
}

// True when the target's folder, symbolic links resolved, is root or lies inside it. The folders
// that do not exist yet are created by the request, under a resolved parent: no link among them.
bool Request::targetStaysInside() const {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(targetRoot_, ec);
  if (ec) return false;
  // Only the parent folder is resolved: the final rename replaces a link bearing the target's name
  // and does not follow it.
  fs::path p = fs::weakly_canonical(fs::path(targetPath_).parent_path(), ec);
  if (ec) return false;
  std::string rs = r.string(), ps = p.string();
  while (rs.size() > 1 && rs.back() == '/') rs.pop_back();
  while (ps.size() > 1 && ps.back() == '/') ps.pop_back();
  return ps == rs || (ps.size() > rs.size() && ps.compare(0, rs.size(), rs) == 0 && ps[rs.size()] == '/');
}

std::shared_ptr<Request> Request::upload(std::string url, std::string filePath) {
  auto r = std::make_shared<Request>(Token{}, "PUT", std::move(url));
  // Only the path is kept; the file is read in send(), so its contents at that moment are
  // uploaded.
  r->uploadPath_ = std::move(filePath);
  return r;
}

void Request::setHeader(std::string name, std::string value) {
  if (sent_) {
    log::warning("web: setHeader after send ignored (" + describe(method_, url_) + ")");
    return;
  }
  if (!validHeader(name, value)) {
    log::warning("web: setHeader refused a malformed header (" + describe(method_, url_) + ")");
    return;
  }
  // Header names ignore case, so setting "accept" after "Accept" replaces the value and keeps the
  // first spelling.
  for (auto& h : headers_)
    if (lower(h.first) == lower(name)) {
      h.second = std::move(value);
      return;
    }
  headers_.emplace_back(std::move(name), std::move(value));
}

void Request::setTimeout(float seconds) {
  if (sent_) {
    log::warning("web: setTimeout after send ignored (" + describe(method_, url_) + ")");
    return;
  }
  // Zero, negative and NaN all fall back to 30 seconds.
  timeoutSeconds_ = seconds > 0 ? seconds : 30.f;
}

void Request::onComplete(std::function<void(Request&)> callback) {
  if (!callback) return;
  if (!done_) {
    callbacks_.push_back(std::move(callback));
    return;
  }
  // On a finished request the callback is posted, and the captured shared_ptr keeps the request
  // alive until it has run.
  MainThread::post([self = shared_from_this(), cb = std::move(callback)] { cb(*self); });
}

float Request::downloadProgress() const {
  if (done_) return succeeded() ? 1.f : 0.f;
  if (!job_) return 0.f;
  std::uint64_t total = job_->expected.load(std::memory_order_relaxed);
  std::uint64_t got = job_->received.load(std::memory_order_relaxed);
  // No length announced yet, or none at all: progress stays 0 until completion. With 50 of 200
  // bytes the result is 0.25.
  if (total == 0) return 0.f;
  return std::min(1.f, static_cast<float>(static_cast<double>(got) / static_cast<double>(total)));
}

SendAwaiter Request::send() {
  auto self = shared_from_this();
  // A second send() starts nothing; its awaiter waits for the first one's completion.
  if (sent_) {
    log::warning("web: request sent twice (" + describe(method_, url_) + ")");
    return SendAwaiter{self};
  }
  sent_ = true;
  detail::WebModule* m = webModule();
  if (!m) {
    log::error("web: send without an engine (" + describe(method_, url_) + ")");
    // With no module there is nobody to complete the request, so it is finished here and the
    // awaiter does not suspend.
    done_ = true;
    result_ = Result::ConnectionError;
    error_ = "no engine";
    return SendAwaiter{self};
  }
  // The job holds its own copies, so the transport's thread works without touching the Request.
  auto job = std::make_shared<detail::Job>();
  job->id = m->nextJobId();
  job->method = method_;
  job->url = url_;
  job->headers = headers_;
  job->body = requestBody_;
  job->timeoutSeconds = timeoutSeconds_;
  job_ = job;

  // A refusal takes the normal way: filed in the module, then posted, so waiters and callbacks
  // hear of it through complete(). That also deletes a temporary file made before the refusal, and
  // failureLogged_ stops a second log line.
  auto failNow = [&](Result r, std::string error, bool asError) {
    std::string line = "web: " + describe(method_, url_) + " refused: " + error;
    if (asError)
      log::error(line);
    else
      log::warning(line);
    job->result = r;
    job->error = std::move(error);
    failureLogged_ = true;
    m->start(self, job, false);
    detail::postCompletion(job);
    return SendAwaiter{self};
  };

  // A URL without a colon gives an empty scheme and is refused below.
  const std::string scheme = lower(url_.substr(0, url_.find(':') == std::string::npos ? 0 : url_.find(':')));
  if (scheme != "http" && scheme != "https" && scheme != "file")
    return failNow(Result::ConnectionError, "unsupported URL scheme", true);

  if (!uploadPath_.empty()) {
    auto bytes = Files::readAllBytes(uploadPath_);
    if (!bytes) return failNow(Result::DataProcessingError, "cannot read the file to upload", false);
    job->body.assign(bytes->begin(), bytes->end());
  }

  if (!targetPath_.empty() || targetRefused_) {
    // Checked before any folder is created, so a refused target leaves no folders behind.
    if (targetRefused_ || !targetStaysInside())
      return failNow(Result::DataProcessingError, "download target outside its folder", true);
    fs::path target(targetPath_);
    fs::path folder = target.parent_path();
    if (!folder.empty() && !Files::directoryExists(folder.string()) && !Files::createDirectories(folder.string()))
      return failNow(Result::DataProcessingError, "cannot create the download folder", false);
    if (!targetStaysInside())  // a link put in place while the folders were made
      return failNow(Result::DataProcessingError, "download target outside its folder", true);
    // The temporary file sits in the target's own folder, so the final rename stays on one file
    // system. "a.bin" becomes ".a.bin.part-" and six characters chosen by mkstemp.
    std::string name = ".";
    name += target.filename().string();
    name += ".part-XXXXXX";
    std::string tmpl = ((folder.empty() ? fs::path(".") : folder) / name).string();
    // mkstemp writes the chosen name into tmpl, which is why tempPath_ is set only afterwards. It
    // creates the file readable by its owner alone, so the mode is widened next.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return failNow(Result::DataProcessingError, "cannot create the download file", false);
    ::fchmod(fd, 0644);
    job->downloadFd = fd;
    tempPath_ = tmpl;
  }

  if (scheme == "file") {
    std::string path = filePathOf(url_);
    if (path.empty()) return failNow(Result::ConnectionError, "malformed file URL", true);
    // The path is percent-decoded by now, so an encoded ".." is resolved and judged like a plain
    // one.
    if (!inside(path, m->streamingAssetsPath()) && !inside(path, m->persistentDataPath()))
      return failNow(Result::ConnectionError, "file outside the streaming assets and data folders", true);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (Files::exists(path)) bytes = Files::readAllBytes(path);
    if (!bytes) {
      job->result = Result::ConnectionError;
      job->error = "cannot read the file";
      job->closeFile();
    } else {
      // Treated as a 200 reply, so a download from a file: URL is written to the temporary file
      // like one from the network.
      detail::answerJob(*job, 200, std::string(bytes->begin(), bytes->end()));
    }
    // Filed before the completion is posted, because WebModule::complete() ignores ids it does not
    // know.
    m->start(self, job, false);
    detail::postCompletion(job);
    return SendAwaiter{self};
  }

  m->start(self, job, true);
  return SendAwaiter{self};
}

void Request::abort() {
  if (!sent_ || done_ || aborted_) return;
  // If the transport's own completion comes before the posted one, complete() sees this flag and
  // reports Aborted all the same.
  aborted_ = true;
  detail::WebModule* m = webModule();
  if (!m || !job_) return;
  m->cancel(job_->id);
  // Captures the id, not the request; if the request has completed by then, the lookup finds
  // nothing.
  MainThread::post([id = job_->id] {
    Engine* e = Engine::currentOrNull();
    if (auto* wm = e ? e->findModule<detail::WebModule>() : nullptr) wm->completeAborted(id);
  });
}

void Request::complete(Result result, int status, std::string error, std::string body, bool notify) {
  if (done_) return;
  // Callbacks may drop the last outside reference; this one keeps the members valid until the
  // function returns.
  auto keep = shared_from_this();
  // Comes before the file step, so a download that finished after abort() is deleted and not moved
  // into place.
  if (aborted_) {
    result = Result::Aborted;
    error = "aborted";
    body.clear();
    status = 0;
  }
  if (!tempPath_.empty()) {
    if (result == Result::Success) {
      // rename puts the whole file in place in one step, replacing an older one, so a reader of
      // the target does not see a half-written download.
      if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
        log::error("web: cannot move the download into " + targetPath_ + ": " + std::strerror(errno));
        result = Result::DataProcessingError;
        error = "cannot move the download into place";
        ::unlink(tempPath_.c_str());
      }
    } else {
      ::unlink(tempPath_.c_str());
    }
    tempPath_.clear();
  }
  // All results are stored before anyone is resumed, since waiters and callbacks read them
  // straight away.
  done_ = true;
  result_ = result;
  status_ = status;
  error_ = std::move(error);
  body_ = std::move(body);
  job_.reset();
  // Shutdown case: waiters and callbacks are dropped without being run.
  if (!notify) {
    waiters_.clear();
    callbacks_.clear();
    return;
  }
  const std::string what = "web: " + describe(method_, url_) + " ";
  if (result == Result::Success)
    log::info(what + std::to_string(status));
  else if (result != Result::Aborted && !failureLogged_)
    log::warning(what + "failed: " + resultName(result) + (status ? " " + std::to_string(status) : std::string()) +
                 (error_.empty() ? std::string() : " (" + error_ + ")"));
  // Both lists are moved out before their loops, so the code they run cannot change the list being
  // walked. Waiters go before callbacks.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (const auto& w : waiters) w.resume();
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& cb : callbacks) engine::detail::guardCall("web completion", nullptr, [&] { cb(*this); });
}

// A missing or finished request counts as ready, so await_suspend may rely on request being set.
bool SendAwaiter::await_ready() const noexcept { return !request || request->isDone(); }

void SendAwaiter::await_suspend(Routine::Handle h) {
  // The wait is parked before its copy goes into waiters_, which complete() later resumes.
  engine::detail::ExternalWait w;
  w.park(h);
  request->waiters_.push_back(w);
}

}  // namespace engine::web

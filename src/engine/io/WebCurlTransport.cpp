// The real transport: libcurl's multi interface on one worker thread. The main thread hands jobs
// over through a locked queue; finished jobs go back through the dispatcher.
#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/io/WebTransport.h"

namespace engine::web {

namespace {

// One request on its way through curl: the job it fills, the easy handle and header list it owns,
// and the flags the callbacks leave for finish(). Curl holds raw pointers to it as callback data,
// so it must keep its address until release(); transfers_ therefore stores it by unique_ptr.
struct Transfer {
  std::shared_ptr<detail::Job> job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // Set by onBody before it returns 0. Curl reports such a stop as a plain write error, so
  // finish() needs overflow and writeFailed to tell the causes apart.
  bool overflow = false;
  bool writeFailed = false;
  bool toFile = false;  // decided at the first body bytes: 2xx bodies of downloads go to the file
  bool decided = false;
  int redirects = 0;
  std::chrono::steady_clock::time_point began;
};

constexpr int MaxRedirects = 5;

// Scheme, host and port of a URL (the port filled in from the scheme); empty when unparsable.
std::string originOf(const char* url) {
  CURLU* u = curl_url();
  std::string out;
  if (curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK) {
    // Two URLs share an origin when these strings are equal. An https URL on host a gives
    // "https|a|443|" with or without an explicit :443, because CURLU_DEFAULT_PORT fills in the
    // missing port.
    for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
      char* v = nullptr;
      if (curl_url_get(u, part, &v, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK) {
        out.clear();
        break;
      }
      out += v;
      out += '|';
      curl_free(v);
    }
  }
  curl_url_cleanup(u);
  return out;
}

// While the worker runs, the public methods only touch the two queues and stopping_ under mutex_
// and then wake it; the worker alone adds, drives and removes transfers.
class CurlTransport final : public Transport {
 public:
  CurlTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
  }
  ~CurlTransport() override { stop(); }

  void start(std::shared_ptr<detail::Job> job) override {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      incoming_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
  }

  void cancel(std::uint64_t jobId) override {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      cancels_.push_back(jobId);
    }
    curl_multi_wakeup(multi_);
  }

  void stop() override {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // The worker uses multi_ until run() returns, so the join has to come before the cleanup. A
    // second stop(), such as the destructor's after an explicit one, has already returned above.
    if (worker_.joinable()) worker_.join();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

 private:
  // Curl calls this for each piece of body, and a return value other than n ends the transfer. The
  // running total is checked before the piece is stored, so neither the file nor the response
  // grows past MaxBodyBytes.
  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    detail::Job& job = *t.job;
    if (!t.decided) {
      t.decided = true;
      long code = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
      t.toFile = job.downloadFd >= 0 && code >= 200 && code <= 299;
      curl_off_t length = -1;
      // A declared length over the limit fails before a byte is kept. An unknown length is
      // reported as -1 and left to the running total below.
      curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length > 0 && static_cast<std::uint64_t>(length) > MaxBodyBytes) {
        t.overflow = true;
        return 0;
      }
    }
    const std::uint64_t total = job.received.load(std::memory_order_relaxed) + n;
    if (total > MaxBodyBytes) {
      t.overflow = true;
      return 0;
    }
    if (t.toFile) {
      const char* p = data;
      size_t left = n;
      while (left > 0) {
        // write may take less than asked: if 5000 of 16000 bytes go out, p moves on by 5000 and
        // 11000 remain. EINTR repeats the same piece.
        ssize_t w = ::write(job.downloadFd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          t.writeFailed = true;
          return 0;
        }
        p += w;
        left -= static_cast<size_t>(w);
      }
    } else {
      job.response.append(data, n);
    }
    job.received.store(total, std::memory_order_relaxed);
    return n;
  }

  static int onProgress(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (dlTotal > 0) t.job->expected.store(static_cast<std::uint64_t>(dlTotal), std::memory_order_relaxed);
    return 0;
  }

  void begin(std::shared_ptr<detail::Job> job) {
    auto t = std::make_unique<Transfer>();
    t->job = std::move(job);
    detail::Job& j = *t->job;
    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, j.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, not by curl, so the caller's headers go to the caller's origin only.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(j.timeoutSeconds * 1000.f));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransport::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CurlTransport::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (j.method == "POST" || j.method == "PUT") {
      if (j.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      // Curl does not copy POSTFIELDS but reads j.body in place, again when a 307 or 308 resends
      // it, so the job must live as long as the handle. The Transfer's shared_ptr sees to that.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, j.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(j.body.size()));
      // A name with nothing after the colon removes a header curl would add itself, so the body
      // goes out without waiting for a 100 reply.
      t->headers = curl_slist_append(t->headers, "Expect:");
    }
    for (const auto& [name, value] : j.headers)
      t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    t->began = std::chrono::steady_clock::now();
    curl_multi_add_handle(multi_, e);
    transfers_[j.id] = std::move(t);
  }

  // A 3xx with a Location: the same transfer goes on at the new URL, within the redirect limit and
  // the request's time. A new scheme, host or port gets none of the caller's headers. 301, 302
  // and 303 turn a POST into a GET, as browsers do; 307 and 308 keep the method and body.
  // False when the response is final.
  bool redirect(Transfer& t, long status) {
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return false;
    detail::Job& j = *t.job;
    // Five redirects are followed and the sixth ends here. Setting the result before returning
    // false makes finish() keep it instead of judging by the status.
    if (t.redirects >= MaxRedirects) {
      j.result = Result::ProtocolError;
      j.error = "too many redirects";
      return false;
    }
    std::string next = location;
    std::string scheme = originOf(next.c_str());
    scheme = scheme.substr(0, scheme.find('|'));
    if (scheme != "http" && scheme != "https") {
      j.result = Result::ConnectionError;
      j.error = "redirect to an unsupported scheme";
      return false;
    }
    char* current = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &current);
    const bool sameOrigin = current && originOf(current) == originOf(next.c_str());
    curl_multi_remove_handle(multi_, t.easy);
    ++t.redirects;
    curl_easy_setopt(t.easy, CURLOPT_URL, next.c_str());
    const bool post = j.method == "POST" || j.method == "PUT";
    if (post && status != 307 && status != 308) {
      // Clears the "PUT" set by begin(), which would otherwise still be sent as the method.
      curl_easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, nullptr);
      curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
    }
    // The list is rebuilt without the caller's headers, so they do not come back if a later hop
    // returns to the first origin.
    if (!sameOrigin && !j.headers.empty()) {
      curl_slist_free_all(t.headers);
      t.headers = post ? curl_slist_append(nullptr, "Expect:") : nullptr;
      curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    }
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t.began);
    long left = static_cast<long>(j.timeoutSeconds * 1000.f) - static_cast<long>(spent.count());
    // A 30 s timeout with 12 s spent leaves 18000 ms. Curl reads 0 as no limit, so a used-up
    // budget becomes 1 ms.
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, left > 1 ? left : 1L);
    // The body of the 3xx reply must neither precede the next one nor count towards its limit.
    // Clearing decided lets the next response choose between file and memory again.
    j.response.clear();
    j.received.store(0, std::memory_order_relaxed);
    t.decided = false;
    curl_multi_add_handle(multi_, t.easy);
    return true;
  }

  void release(Transfer& t) {
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
    t.easy = nullptr;
    t.headers = nullptr;
  }

  void finish(Transfer& t, CURLcode code) {
    detail::Job& j = *t.job;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    j.status = static_cast<int>(status);
    if (code == CURLE_OK && j.result != Result::InProgress) {
      // refused by redirect() above: its result stands
    } else if (code == CURLE_OK) {
      const bool ok = status >= 200 && status <= 299;
      j.result = ok ? Result::Success : Result::ProtocolError;
      if (!ok) j.error = "HTTP " + std::to_string(status);
      if (ok && !j.finishFile()) {
        j.result = Result::DataProcessingError;
        j.error = "cannot flush the download";
      }
    } else if (t.overflow) {
      j.result = Result::DataProcessingError;
      j.error = "body over 64 MiB";
    } else if (t.writeFailed) {
      j.result = Result::DataProcessingError;
      j.error = "cannot write the download";
    } else if (code == CURLE_BAD_CONTENT_ENCODING) {
      j.result = Result::DataProcessingError;
      j.error = curl_easy_strerror(code);
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
      j.result = Result::ProtocolError;
      j.error = curl_easy_strerror(code);
    } else {
      j.result = Result::ConnectionError;
      j.error = curl_easy_strerror(code);
    }
    j.closeFile();
    // An HTTP error keeps its body for the caller; other failures drop what arrived.
    if (j.result != Result::Success && j.result != Result::ProtocolError) j.response.clear();
    release(t);
    // From here on the main thread may read the job, so the worker must not write to it any more.
    detail::postCompletion(t.job);
  }

  void run() {
    std::vector<std::shared_ptr<detail::Job>> incoming;
    std::vector<std::uint64_t> cancels;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Swapping keeps the lock short: curl works without it, and callers of start() and
        // cancel() are not held up by a transfer.
        incoming.swap(incoming_);
        cancels.swap(cancels_);
      }
      for (auto& job : incoming) begin(std::move(job));
      incoming.clear();
      // New jobs are begun first, so one started and cancelled within the same turn is found here.
      // An unknown id is skipped, as its transfer may have finished already.
      for (std::uint64_t id : cancels) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        release(*it->second);
        it->second->job->closeFile();
        transfers_.erase(it);
      }
      cancels.clear();
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // msg is no longer valid once its handle leaves the multi, which both redirect() and
        // finish() cause, so the result is copied first.
        CURLcode code = msg->data.result;
        if (!t) continue;
        std::uint64_t id = t->job->id;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK && redirect(*t, status)) continue;
        finish(*t, code);
        transfers_.erase(id);
      }
      // Sleeps until there is socket activity, a curl timer, a wakeup or one second has passed. A
      // wakeup sent just before the call is not lost; it makes the poll return at once.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut off by stop() post no completion; WebModule completes their requests itself.
    for (auto& [id, t] : transfers_) {
      release(*t);
      t->job->closeFile();
    }
    transfers_.clear();
  }

  CURLM* multi_ = nullptr;
  std::thread worker_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::shared_ptr<detail::Job>> incoming_;
  std::vector<std::uint64_t> cancels_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;  // worker only
};

}  // namespace

std::unique_ptr<Transport> makeCurlTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace engine::web

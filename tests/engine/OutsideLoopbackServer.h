/*
 * Serves canned HTTP replies from a loopback port, choosing each by request path. An acceptor
 * thread gives each connection its own handler thread, which reads one request, answers it and
 * closes the socket. Accepts and reads first wait in a poll that also watches a shared pipe, so
 * the destructor can end threads that would otherwise block forever. Handler threads share the
 * request counter and the mutex-guarded redirect target with the test's thread.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the real transport: one thread accepting,
// one per connection, all of them woken and joined when the server is destroyed.
//   /ok 200 "hello"      /empty 204          /redirect 302 → /ok     /loop 302 → /loop
//   /missing 404         /fail 500           /hold: never answers    /cut: 10 of 1000 bytes
//   /huge: announces 70 MB                   /echo: body + "|" + X-Test header
//   /to-file 302 → file:///etc/hostname     /near 307 → /echo
//   /away 307 → what setAwayTarget named (another server, say)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace outside_test {

class LoopbackServer {
 public:
  LoopbackServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (::pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
    // Started last because the thread uses listen_ and wake_ at once; earlier connections wait in
    // the listen backlog.
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~LoopbackServer() {
    char c = 'x';
    // No thread reads this byte, so the pipe stays readable and one write wakes every waiting
    // thread.
    if (::write(wake_[1], &c, 1) != 1) {
    }
    // The acceptor must end first: it alone appends to handlers_, so the loop below then walks a
    // vector that no longer changes. The descriptors are closed only after the joins, since the
    // threads poll them.
    acceptor_.join();
    for (auto& t : handlers_) t.join();
    ::close(listen_);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }

  // The threads capture this, so the object must stay at one address.
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Counts requests received in full, unknown paths included. The count rises before the reply is
  // sent, so a client holding a reply finds its request counted.
  int requestCount() const { return served_.load(); }
  void setAwayTarget(std::string url) {
    std::lock_guard lock(mutex_);
    away_ = std::move(url);
  }

  /// A port on which nothing listens (bound, then closed).
  static int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }

 private:
  // Waits until fd is readable; false when the server is stopping.
  bool waitReadable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
      int n = ::poll(fds, 2, -1);
      if (n < 0) continue;
      // Checked first, so stopping wins when both are ready.
      if (fds[1].revents) return false;
      // Any event counts, hang-ups and errors too; the caller's next recv or accept then reports
      // what happened.
      if (fds[0].revents) return true;
    }
  }

  void acceptLoop() {
    while (waitReadable(listen_)) {
      int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      // fd is captured by value because each connection has its own. Finished threads stay in the
      // vector until the destructor joins them.
      handlers_.emplace_back([this, fd] {
        serve(fd);
        ::close(fd);
      });
    }
  }

  static void sendAll(int fd, const std::string& data) {
    std::size_t off = 0;
    while (off < data.size()) {
      // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that would
      // end the test process. A send may take only part of the data, hence the offset.
      ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return;
      off += static_cast<std::size_t>(n);
    }
  }

  // extra holds whole header lines, each ending in \r\n. A 204 has no body, so it gets no
  // Content-Length.
  static std::string response(int status, const std::string& reason, const std::string& body,
                              const std::string& extra = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n" + extra +
           (status == 204 ? std::string() : "Content-Length: " + std::to_string(body.size()) + "\r\n") + "\r\n" +
           body;
  }

  // Holds the connection until the client goes away or the server stops.
  void hold(int fd) {
    char buf[256];
    while (waitReadable(fd))
      if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
  }

  void serve(int fd) {
    std::string in;
    char buf[4096];
    std::size_t headerEnd;
    // The header may arrive in pieces, so the search covers everything gathered so far.
    while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos) {
      if (!waitReadable(fd)) return;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      in.append(buf, static_cast<std::size_t>(n));
    }
    const std::string head = in.substr(0, headerEnd);
    std::string body = in.substr(headerEnd + 4);
    auto headerValue = [&](const std::string& name) -> std::string {
      std::size_t p = head.find("\r\n" + name + ": ");
      if (p == std::string::npos) return {};
      // Skips \r\n, the name and ": ", so 10 characters for X-Test. For the last header the find
      // below gives npos, and substr runs to the end of head.
      p += name.size() + 4;
      return head.substr(p, head.find("\r\n", p) - p);
    };
    std::size_t length = 0;
    if (auto v = headerValue("Content-Length"); !v.empty()) length = std::stoul(v);
    while (body.size() < length) {
      if (!waitReadable(fd)) return;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      body.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t sp1 = head.find(' ');
    // For "GET /ok?x=1 HTTP/1.1" the spaces are at 3 and 11, giving the 7 characters "/ok?x=1";
    // the next line cuts that to "/ok".
    std::string path = head.substr(sp1 + 1, head.find(' ', sp1 + 1) - sp1 - 1);
    path = path.substr(0, path.find('?'));
    ++served_;
    if (path == "/ok") {
      sendAll(fd, response(200, "OK", "hello"));
    } else if (path == "/empty") {
      sendAll(fd, response(204, "No Content", ""));
    } else if (path == "/redirect") {
      sendAll(fd, response(302, "Found", "moved", "Location: /ok\r\n"));
    } else if (path == "/to-file") {
      sendAll(fd, response(302, "Found", "", "Location: file:///etc/hostname\r\n"));
    } else if (path == "/near") {
      sendAll(fd, response(307, "Temporary Redirect", "", "Location: /echo\r\n"));
    } else if (path == "/away") {
      std::string to;
      {
        // Copied under the lock so that the send runs without holding it.
        std::lock_guard lock(mutex_);
        to = away_;
      }
      sendAll(fd, response(307, "Temporary Redirect", "", "Location: " + to + "\r\n"));
    } else if (path == "/loop") {
      sendAll(fd, response(302, "Found", "", "Location: /loop\r\n"));
    } else if (path == "/missing") {
      sendAll(fd, response(404, "Not Found", "not here"));
    } else if (path == "/fail") {
      sendAll(fd, response(500, "Internal Server Error", "server broke"));
    } else if (path == "/hold") {
      hold(fd);
    } else if (path == "/cut") {
      sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
    } else if (path == "/huge") {
      sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 70000000\r\n\r\n" + std::string(1000, 'x'));
      // Keeps the connection open after 1000 bytes, so the client has only the announced length to
      // judge by, not an early close.
      hold(fd);
    } else if (path == "/echo") {
      sendAll(fd, response(200, "OK", body + "|" + headerValue("X-Test")));
    } else {
      sendAll(fd, response(404, "Not Found", ""));
    }
  }

  int listen_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};
  std::atomic<int> served_{0};
  std::thread acceptor_;
  std::vector<std::thread> handlers_;  // acceptor thread only, joined after it
  std::mutex mutex_;
  std::string away_;  // guarded by mutex_
};

}  // namespace outside_test

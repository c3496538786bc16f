#pragma once
// Engine-internal: the web facility. Owns the transport and keeps requests in flight alive until
// they complete.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Module.h"
#include "engine/io/WebTransport.h"

namespace engine::web {

class Request;
class FakeTransport;

/// Replaces the transport; requests in flight on the old one complete as Aborted.
void setTransport(std::unique_ptr<Transport> transport);
/// Switches to the real (curl) transport.
void useCurlTransport();
/// Switches to a fresh fake transport and returns it.
FakeTransport& useFakeTransport();
/// The fake transport in use, or nullptr.
FakeTransport* fakeTransport();
/// Requests sent and not yet completed.
std::size_t inFlightCount();

namespace detail {
class WebModule final : public Module {
 public:
  WebModule(bool testing, std::string streamingAssetsPath, std::string persistentDataPath);
  ~WebModule() override;
  void phase(Phase p) override;
  void shutdown() override;

  void setTransport(std::unique_ptr<Transport> t);
  Transport& transport();
  FakeTransport* fake() const { return fake_; }

  /// Called by Request::send: keeps the request alive and hands its job to the transport.
  void start(std::shared_ptr<Request> request, std::shared_ptr<Job> job, bool viaTransport);
  void cancel(std::uint64_t jobId);
  /// The completion of a job (dispatch phase).
  void complete(Job& job);
  void completeAborted(std::uint64_t jobId);
  std::uint64_t nextJobId() { return ++lastJobId_; }
  std::size_t inFlight() const { return inFlight_.size(); }

  const std::string& streamingAssetsPath() const { return streamingAssetsPath_; }
  const std::string& persistentDataPath() const { return persistentDataPath_; }

 private:
  std::unique_ptr<Transport> transport_;
  FakeTransport* fake_ = nullptr;
  bool testing_;
  bool stopped_ = false;
  std::string streamingAssetsPath_;
  std::string persistentDataPath_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Request>> inFlight_;
  std::uint64_t lastJobId_ = 0;
};
}  // namespace detail

}  // namespace engine::web

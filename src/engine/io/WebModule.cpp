/*
 * Connects requests to whichever transport is in use and is the one place where a job's result
 * finds its request again. The free functions look up the current engine's module and forward to
 * it. start() files the request in inFlight_ under the job id, and complete() or completeAborted()
 * takes it out and finishes it, so the first of the two to arrive wins and the later one finds
 * nothing. The map has no lock; the worker thread reaches it only through a posted completion.
 */
#include "engine/io/WebModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/WebFakeTransport.h"
#include "engine/io/WebRequest.h"

namespace engine::web {

namespace {
detail::WebModule* webModule(std::string_view what) {
  Engine* e = Engine::currentOrNull();
  auto* m = e ? e->findModule<detail::WebModule>() : nullptr;
  if (!m) log::error("web::" + std::string(what) + " without an engine");
  return m;
}
}  // namespace

void setTransport(std::unique_ptr<Transport> transport) {
  if (auto* m = webModule("setTransport")) m->setTransport(std::move(transport));
}

void useCurlTransport() { setTransport(makeCurlTransport()); }

FakeTransport& useFakeTransport() {
  auto fake = std::make_unique<FakeTransport>();
  FakeTransport& ref = *fake;
  setTransport(std::move(fake));
  return ref;
}

FakeTransport* fakeTransport() {
  Engine* e = Engine::currentOrNull();
  auto* m = e ? e->findModule<detail::WebModule>() : nullptr;
  return m ? m->fake() : nullptr;
}

std::size_t inFlightCount() {
  Engine* e = Engine::currentOrNull();
  auto* m = e ? e->findModule<detail::WebModule>() : nullptr;
  return m ? m->inFlight() : 0;
}

namespace detail {

WebModule::WebModule(bool testing, std::string streamingAssetsPath, std::string persistentDataPath)
    : testing_(testing),
      streamingAssetsPath_(std::move(streamingAssetsPath)),
      persistentDataPath_(std::move(persistentDataPath)) {
  // A module built for testing has its fake from the start, so transport() does not create the
  // curl one. fake_ is a second, non-owning pointer to transport_.
  if (testing_) {
    auto fake = std::make_unique<FakeTransport>();
    fake_ = fake.get();
    transport_ = std::move(fake);
  }
}

WebModule::~WebModule() { shutdown(); }

Transport& WebModule::transport() {
  // The real transport starts its worker on first use only.
  if (!transport_) transport_ = makeCurlTransport();
  return *transport_;
}

void WebModule::setTransport(std::unique_ptr<Transport> t) {
  if (!t) return;
  if (transport_) transport_->stop();
  // abort() still sends its cancel to the old transport, as transport_ is replaced only after the
  // loop. A stopped CurlTransport ignores it.
  for (auto& [id, request] : inFlight_) request->abort();
  fake_ = dynamic_cast<FakeTransport*>(t.get());
  transport_ = std::move(t);
}

void WebModule::phase(Phase p) {
  if (p == Phase::Dispatch && transport_) transport_->frame();
}

void WebModule::shutdown() {
  if (stopped_) return;
  stopped_ = true;
  if (transport_) transport_->stop();
  // Requests still in flight never complete; their temporary files go with them.
  auto requests = std::move(inFlight_);
  inFlight_.clear();
  // With notify false, complete() removes the temporary file but runs no waiter or callback.
  for (auto& [id, request] : requests) request->complete(Result::Aborted, 0, "shut down", {}, false);
}

void WebModule::start(std::shared_ptr<Request> request, std::shared_ptr<Job> job, bool viaTransport) {
  // Filed before the transport starts, because the fake may answer within start(). viaTransport is
  // false for jobs whose result is already filled in.
  inFlight_[job->id] = std::move(request);
  if (viaTransport) transport().start(std::move(job));
}

void WebModule::cancel(std::uint64_t jobId) {
  if (transport_) transport_->cancel(jobId);
}

void WebModule::complete(Job& job) {
  auto it = inFlight_.find(job.id);
  if (it == inFlight_.end()) return;
  std::shared_ptr<Request> request = std::move(it->second);
  // Erased before completing, so callbacks may send new requests and inFlightCount() no longer
  // includes this one. The local shared_ptr keeps the request alive meanwhile.
  inFlight_.erase(it);
  request->complete(job.result, job.status, std::move(job.error), std::move(job.response));
}

void WebModule::completeAborted(std::uint64_t jobId) {
  auto it = inFlight_.find(jobId);
  if (it == inFlight_.end()) return;
  std::shared_ptr<Request> request = std::move(it->second);
  inFlight_.erase(it);
  request->complete(Result::Aborted, 0, "aborted", {});
}

}  // namespace detail
}  // namespace engine::web

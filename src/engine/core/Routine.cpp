/*
 * Runs coroutines on behalf of behaviours, from frame allocation to teardown. A routine and the
 * child routines it awaits share one RoutineState, whose leaf names the innermost frame, the one
 * to resume next. An awaiter files the state in a wait queue; runReady() and runEndOfFrame() later
 * pick out what is due and pass it to resume(), which calls finish() once the routine has ended,
 * failed or been stopped. States are recycled, so handles and queue entries carry a generation,
 * and queue entries also a wait sequence number, to recognise stale ones. Everything runs on one
 * thread without locks.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Sanitizers.h"
#include "engine/core/TimeTolerance.h"

namespace engine {

// ---- frame pool ------------------------------------------------------------------------------

namespace detail {
#if ENGINE_ASAN
// Under AddressSanitizer every frame gets its own heap block, so a use after free is caught.
void* allocateRoutineFrame(std::size_t size) { return ::operator new(size); }
void freeRoutineFrame(void* p, std::size_t) { ::operator delete(p); }
#else
namespace {
// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap. Main thread only.
constexpr std::size_t Granule = 64;
constexpr std::size_t ClassCount = 64;
// The link is stored inside the freed block itself, so the free lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};
FreeNode* freeLists[ClassCount] = {};
}  // namespace

void* allocateRoutineFrame(std::size_t size) {
  // Rounds up to whole granules: 100 bytes fall in class 2 and get a 128-byte block. A size of
  // 4033 or more reaches class 64 and bypasses the pool.
  std::size_t cls = (size + Granule - 1) / Granule;
  if (cls >= ClassCount) return ::operator new(size);
  if (FreeNode* n = freeLists[cls]) {
    freeLists[cls] = n->next;
    return n;
  }
  return ::operator new(cls * Granule);
}

// size must be the one the frame was allocated with, as it alone decides between pool and heap and
// picks the list. Pooled blocks are kept for reuse and not given back to the heap.
void freeRoutineFrame(void* p, std::size_t size) {
  std::size_t cls = (size + Granule - 1) / Granule;
  if (cls >= ClassCount) {
    ::operator delete(p);
    return;
  }
  auto* n = static_cast<FreeNode*>(p);
  n->next = freeLists[cls];
  freeLists[cls] = n;
}
#endif
}  // namespace detail

// ---- awaiters --------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    // Rethrown only to read its message. The exception does not travel on to an awaiting parent
    // routine; the failed flag ends the whole chain instead.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string where = state && state->host ? detail::describe(state->host) : "?";
  log::exception("routine on " + where + " threw: " + what);
  if (state) state->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  detail::RoutineState* s = p.state;
  if (p.continuation) {
    // leaf still names this child, so destroyChain() can walk from it up through its parents.
    if (s->failed) return std::noop_coroutine();  // the chain is destroyed by the driver
    auto parent = Handle::from_address(p.continuation.address());
    s->leaf = parent;
    // Destroying the frame also ends p, so the parent handle and the state are read beforehand.
    // Moving leaf to the parent first keeps the chain free of a dead frame.
    h.destroy();
    if (s->stopped) return std::noop_coroutine();
    return parent;
  }
  // The outermost routine leaves its frame in place; finish() destroys it after control is back in
  // resume().
  if (!s->failed) s->finished = true;
  return std::noop_coroutine();
}

// Joins the child to the parent's state and transfers control straight into it. If a stop was
// requested meanwhile, the child never starts, but it is already the leaf and is destroyed with
// the chain.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  detail::RoutineState* s = parent.promise().state;
  child.promise().state = s;
  child.promise().continuation = parent;
  s->leaf = child;
  if (s->stopped) return std::noop_coroutine();
  return child;
}

// The state may since have been reused for another routine; the generation tells this handle's run
// from a later one.
bool RoutineHandle::running() const { return state_ && state_->generation == generation_ && state_->active; }

bool RoutineHandle::JoinAwaiter::await_ready() const noexcept {
  return !(target && target->generation == generation && target->active);
}

bool RoutineHandle::JoinAwaiter::await_suspend(Routine::Handle h) noexcept {
  self = h.promise().state;
  if (self == target) {
    log::error("a routine cannot wait for itself");
    return false;
  }
  // Cleared before waiting; finish() sets it to true only when the target ran to its end, not when
  // it was stopped or threw.
  self->joinResult = false;
  self->scheduler->beginJoin(*self, *target);
  return true;
}

bool RoutineHandle::JoinAwaiter::await_resume() const noexcept { return self ? self->joinResult : false; }

namespace detail {
// The custom wait is passed on as a plain pointer, so the object must outlive the wait.
void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->leaf = h;
  s->scheduler->beginWait(*s, kind, seconds, std::move(predicate), custom);
}

void ExternalWait::park(Routine::Handle h) {
  state = h.promise().state;
  state->leaf = h;
  // Generation and sequence together identify this one wait, so a resume() that arrives after it
  // has ended can be told apart from a valid one.
  generation = state->generation;
  seq = state->scheduler->parkExternal(*state);
}

// Only queues the routine; it continues in a later runReady() pass, not inside this call.
void ExternalWait::resume() const {
  if (state) state->scheduler->makeReady(state, generation, seq);
}
}  // namespace detail

detail::WaitAwaiter nextFrame() { return {detail::WaitKind::NextFrame, 0, {}, nullptr}; }
detail::WaitAwaiter seconds(float s) { return {detail::WaitKind::Seconds, s, {}, nullptr}; }
detail::WaitAwaiter secondsRealtime(float s) { return {detail::WaitKind::Realtime, s, {}, nullptr}; }
detail::WaitAwaiter until(std::function<bool()> p) { return {detail::WaitKind::Until, 0, std::move(p), nullptr}; }
detail::WaitAwaiter wait(CustomWait& w) { return {detail::WaitKind::Custom, 0, {}, &w}; }
detail::WaitAwaiter endOfFrame() { return {detail::WaitKind::EndOfFrame, 0, {}, nullptr}; }

// Lets a routine that was stopped while executing notice it, since stop() merely flags a running
// routine. False outside routines and without an engine.
bool routineStopped() {
  Engine* e = Engine::currentOrNull();
  if (!e) return false;
  detail::RoutineState* s = e->routines().current();
  return s && s->stopped;
}

// ---- scheduler -------------------------------------------------------------------------------

namespace detail {

RoutineScheduler::RoutineScheduler() {
  nextFrame_.reserve(256);
  ready_.reserve(256);
  carry_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineState* RoutineScheduler::allocate() {
  if (free_.empty()) {
    constexpr std::size_t ChunkSize = 256;
    chunks_.push_back(std::make_unique<RoutineState[]>(ChunkSize));
    RoutineState* chunk = chunks_.back().get();
    free_.reserve(free_.size() + ChunkSize);
    // Pushed in reverse so that chunk[0] is handed out first. Chunks are never resized, so
    // pointers to states stay valid as more are added.
    for (std::size_t i = ChunkSize; i-- > 0;) {
      chunk[i].scheduler = this;
      free_.push_back(&chunk[i]);
    }
  }
  RoutineState* s = free_.back();
  free_.pop_back();
  return s;
}

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine) {
  SceneObject& obj = host.object();
  if (host.isTornDown() || host.isPending() || !obj.activeInHierarchy()) {
    log::warning("startRoutine on " + describe(&host) + " refused: its object is not active");
    return {};
  }
  Routine::Handle top = routine.release();
  if (!top) return {};
  RoutineState* s = allocate();
  s->host = &host;
  s->top = top;
  s->leaf = top;
  s->active = true;
  s->running = false;
  // The state may come from an earlier routine, so its flags, condition and joiners are reset
  // before use.
  s->stopped = s->finished = s->failed = false;
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->custom = nullptr;
  s->joiners.clear();
  top.promise().state = s;
  top.promise().continuation = nullptr;
  // Link into the host's list.
  s->prevInHost = nullptr;
  s->nextInHost = host.routines_;
  if (host.routines_) host.routines_->prevInHost = s;
  host.routines_ = s;
  ++activeCount_;
  // The handle is taken before the first resume because the routine runs at once up to its first
  // wait and may even finish there. finish() then raises the generation, and the returned handle
  // correctly reads as not running.
  RoutineHandle handle(s, s->generation);
  resume(*s);
  return handle;
}

void RoutineScheduler::resume(RoutineState& s) {
  auto& world = Engine::current().world();
  // Holds back the release of torn-down objects while game code runs, so a routine may destroy its
  // own host.
  world.enterCallback();
  // A stack, because a routine can start another or end one that others are joined to, which nests
  // resumes.
  running_.push_back(&s);
  s.running = true;
  s.wait = WaitKind::None;
  s.leaf.resume();
  s.running = false;
  running_.pop_back();
  // The only place where a stop requested during execution takes effect: by now the coroutine is
  // suspended and its frames can be destroyed.
  if (s.stopped || s.finished || s.failed) finish(s);
  world.leaveCallback();
}

// Works from the innermost child outwards. Each continuation is read before its frame is
// destroyed, and the outermost routine's null continuation ends the loop.
void RoutineScheduler::destroyChain(RoutineState& s) {
  auto h = Routine::Handle::from_address(s.leaf.address());
  while (h) {
    auto parent = Routine::Handle::from_address(h.promise().continuation.address());
    h.destroy();
    h = parent;
  }
  s.leaf = nullptr;
  s.top = nullptr;
}

// A state without a predecessor is the head of the list, so the host's own pointer has to move on
// to the next one.
void RoutineScheduler::unlinkHost(RoutineState& s) {
  if (s.prevInHost)
    s.prevInHost->nextInHost = s.nextInHost;
  else if (s.host && s.host->routines_ == &s)
    s.host->routines_ = s.nextInHost;
  if (s.nextInHost) s.nextInHost->prevInHost = s.prevInHost;
  s.prevInHost = s.nextInHost = nullptr;
  s.host = nullptr;
}

void RoutineScheduler::finish(RoutineState& s) {
  if (!s.active) return;
  bool byItself = s.finished && !s.stopped && !s.failed;
  // Cleared before the frames go: destructors of their locals may call stop() on this routine,
  // which then does nothing.
  s.active = false;
  destroyChain(s);
  unlinkHost(s);
  s.predicate = nullptr;
  s.custom = nullptr;
  // Invalidates the outstanding handles and queue entries before the state can be reused.
  ++s.generation;
  --activeCount_;
  std::vector<RoutineState::Joiner> joiners;
  // Taken out before the state returns to the free list, because a resumed joiner may start a
  // routine that claims this very state.
  joiners.swap(s.joiners);
  free_.push_back(&s);
  for (auto& j : joiners) {
    // A joiner may have been stopped, or moved on to another wait, since it joined; resuming it
    // then would break into the wrong wait.
    if (j.state->generation == j.generation && j.state->active && j.state->waitSeq == j.seq &&
        j.state->wait == WaitKind::Join && !hostPending(*j.state)) {
      j.state->joinResult = byItself;
      resume(*j.state);
    }
  }
}

void RoutineScheduler::stop(const RoutineHandle& h) {
  if (!h.running()) return;
  RoutineState& s = *h.state_;
  s.stopped = true;
  // A running frame cannot be destroyed under itself, so the routine goes on to its next
  // suspension and resume() finishes it there.
  if (!s.running) finish(s);
}

void RoutineScheduler::stopAllOn(Behaviour& host) {
  if (!host.routines_) return;
  // Collected first because stopping unlinks states and can resume joiners that change the list.
  // Handles of routines that ended in the meantime are skipped by stop().
  std::vector<RoutineHandle> handles;
  for (RoutineState* s = host.routines_; s; s = s->nextInHost) handles.push_back(RoutineHandle(s, s->generation));
  for (auto& h : handles) stop(h);
}

void RoutineScheduler::stopAll() {
  for (auto& chunk : chunks_)
    for (std::size_t i = 0; i < 256; ++i) {
      RoutineState& s = chunk[i];
      if (s.active) {
        s.stopped = true;
        // Dropped so that ending one routine does not resume another in the middle of the
        // shutdown.
        s.joiners.clear();
        if (!s.running) finish(s);
      }
    }
}

void RoutineScheduler::beginWait(RoutineState& s, WaitKind kind, float secs, std::function<bool()> pred,
                                 CustomWait* custom) {
  Engine& e = Engine::current();
  const TimeState& t = e.timeState();
  std::int64_t frame = t.frameCount;
  // Zero, negative and tiny waits still give up the current frame instead of continuing at once.
  if ((kind == WaitKind::Seconds || kind == WaitKind::Realtime) && secs <= 1e-6f) kind = WaitKind::NextFrame;
  s.wait = kind;
  // One counter serves all kinds of wait, which lets runReady() restore the order in which they
  // began.
  s.waitSeq = ++seq_;
  s.waitFrame = frame;
  Waiting w{s.waitSeq, &s, s.generation};
  switch (kind) {
    case WaitKind::NextFrame:
      nextFrame_.push_back(w);
      break;
    case WaitKind::Seconds:
      // The tolerance makes the wait due slightly early, so rounding in the accumulated time does
      // not cost an extra frame. std::greater keeps the earliest entry at the front.
      scaled_.push_back({t.time + secs - timeTolerance(secs), w.seq, &s, s.generation});
      std::push_heap(scaled_.begin(), scaled_.end(), std::greater<>());
      break;
    case WaitKind::Realtime:
      realtime_.push_back({t.realtimeSinceStartup + secs - timeTolerance(secs), w.seq, &s, s.generation});
      std::push_heap(realtime_.begin(), realtime_.end(), std::greater<>());
      break;
    case WaitKind::Until:
    case WaitKind::Custom:
      s.predicate = std::move(pred);
      s.custom = custom;
      // The entry stays queued while its condition is false, so it is tested again on each pass.
      polled_.push_back(w);
      break;
    case WaitKind::EndOfFrame:
      // Begun in phase 15 (or between frames): the next frame's phase 15.
      if (!e.inStep() || e.phase() >= Phase::EndOfFrame) s.waitFrame = frame + 1;
      endOfFrame_.push_back(w);
      break;
    default:
      break;
  }
}

// Nothing is queued here; the wait is held in the target's joiners and ends when finish() handles
// the target.
void RoutineScheduler::beginJoin(RoutineState& self, RoutineState& target) {
  self.wait = WaitKind::Join;
  self.waitSeq = ++seq_;
  self.waitFrame = Engine::current().frameCount();
  target.joiners.push_back({&self, self.generation, self.waitSeq});
}

std::uint64_t RoutineScheduler::parkExternal(RoutineState& s) {
  s.wait = WaitKind::External;
  s.waitSeq = ++seq_;
  s.waitFrame = Engine::current().frameCount();
  return s.waitSeq;
}

void RoutineScheduler::makeReady(RoutineState* s, std::uint32_t generation, std::uint64_t seq) {
  external_.push_back({seq, s, generation});
}

void RoutineScheduler::runReady() {
  Engine& e = Engine::current();
  const TimeState& t = e.timeState();
  const std::int64_t frame = t.frameCount;
  ready_.clear();
  bool sorted = true;
  auto take = [&](const Waiting& w) {
    // Entries from one queue often arrive in order already; the sort below is needed only when one
    // comes out of sequence.
    if (!ready_.empty() && ready_.back().seq > w.seq) sorted = false;
    ready_.push_back(w);
  };

  carry_.clear();
  for (const Waiting& w : nextFrame_) {
    if (!stillWaiting(w)) continue;
    // A wait begun in this frame is carried over: started in frame 10, it is served when the count
    // reads 11.
    if (w.state->waitFrame < frame)
      take(w);
    else
      carry_.push_back(w);
  }
  nextFrame_.swap(carry_);

  auto drainHeap = [&](std::vector<Timed>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now) {
      Timed top = heap.front();
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      heap.pop_back();
      Waiting w{top.seq, top.state, top.generation};
      if (stillWaiting(w)) take(w);
    }
  };
  drainHeap(scaled_, t.time);
  drainHeap(realtime_, t.realtimeSinceStartup);

  for (const Waiting& w : polled_)
    if (stillWaiting(w) && w.state->waitFrame < frame) take(w);
  for (const Waiting& w : external_)
    if (stillWaiting(w)) take(w);
  external_.clear();

  if (ready_.empty()) return;
  // Merges the queues so that routines continue in the order their waits began, whatever they
  // waited for.
  if (!sorted) std::sort(ready_.begin(), ready_.end(), [](const Waiting& a, const Waiting& b) { return a.seq < b.seq; });

  // Resuming may start new waits (served next frame) and grow ready_'s sources, never ready_ itself.
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    Waiting w = ready_[i];
    // Checked again because a routine resumed earlier in this loop may have stopped this one, and
    // an external wait may have been queued twice.
    if (!stillWaiting(w)) continue;
    RoutineState& s = *w.state;
    if (hostPending(s)) continue;  // destroyed host: its teardown stops the routine
    if (s.wait == WaitKind::Until || s.wait == WaitKind::Custom) {
      bool done = false;
      // Tested here and not while collecting, so a condition sees the effects of routines resumed
      // before it.
      bool ok = guardCall("wait condition", s.host, [&] { done = s.custom ? !s.custom->keepWaiting() : s.predicate(); });
      if (!ok) {
        // A condition that throws ends its routine as stopped, so its joiners receive false.
        s.stopped = true;
        finish(s);
        continue;
      }
      if (!done) continue;
      // Releases whatever the condition captured before the routine moves on.
      s.predicate = nullptr;
      s.custom = nullptr;
    }
    resume(s);
  }
  if (!polled_.empty())
    std::erase_if(polled_, [this](const Waiting& w) { return !stillWaiting(w); });
}

void RoutineScheduler::runEndOfFrame() {
  if (endOfFrame_.empty()) return;
  const std::int64_t frame = Engine::current().frameCount();
  carry_.clear();
  ready_.clear();
  for (const Waiting& w : endOfFrame_) {
    if (!stillWaiting(w)) continue;
    if (w.state->waitFrame <= frame)
      ready_.push_back(w);
    else
      carry_.push_back(w);
  }
  // Swapped before anything is resumed, so waits begun by the resumed routines are added to the
  // live list and kept for the next frame.
  endOfFrame_.swap(carry_);
  // No sort is needed, as a single queue is already in starting order. The recheck skips routines
  // stopped by those resumed before them.
  for (std::size_t i = 0; i < ready_.size(); ++i)
    if (stillWaiting(ready_[i]) && !hostPending(*ready_[i].state)) resume(*ready_[i].state);
}

}  // namespace detail
}  // namespace engine

#pragma once
// Engine-internal: routine states, wait lists and the resume driver.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::detail {

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Behaviour* host = nullptr;
  RoutineState* prevInHost = nullptr;
  RoutineState* nextInHost = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> leaf;  // innermost frame, resumed when a wait ends
  std::uint32_t generation = 1;
  bool active = false;
  bool running = false;
  bool stopped = false;
  bool finished = false;  // ended by returning
  bool failed = false;    // ended by an exception
  WaitKind wait = WaitKind::None;
  std::uint64_t waitSeq = 0;
  std::int64_t waitFrame = 0;  // frame in which the wait began
  std::function<bool()> predicate;
  CustomWait* custom = nullptr;
  bool joinResult = false;
  struct Joiner {
    RoutineState* state;
    std::uint32_t generation;
    std::uint64_t seq;
  };
  std::vector<Joiner> joiners;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  RoutineHandle start(Behaviour& host, Routine routine);
  void stop(const RoutineHandle& h);
  void stopAllOn(Behaviour& host);
  /// Phase 8 and phase 15.
  void runReady();
  void runEndOfFrame();
  /// Destroys every routine (engine shutdown).
  void stopAll();

  // Used by the awaiters.
  void beginWait(RoutineState& s, WaitKind kind, float seconds, std::function<bool()> pred, CustomWait* custom);
  void beginJoin(RoutineState& self, RoutineState& target);
  void makeReady(RoutineState* s, std::uint32_t generation, std::uint64_t seq);
  std::uint64_t parkExternal(RoutineState& s);
  RoutineState* current() const { return running_.empty() ? nullptr : running_.back(); }
  /// Resumes s's leaf and finishes it if it ended or was stopped.
  void resume(RoutineState& s);
  std::size_t activeCount() const { return activeCount_; }

 private:
  struct Timed {
    double due;
    std::uint64_t seq;
    RoutineState* state;
    std::uint32_t generation;
    bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct Waiting {
    std::uint64_t seq;
    RoutineState* state;
    std::uint32_t generation;
  };
  RoutineState* allocate();
  void finish(RoutineState& s);
  void destroyChain(RoutineState& s);
  void unlinkHost(RoutineState& s);
  /// A routine whose host was destroyed waits for the host's teardown, which stops it.
  static bool hostPending(const RoutineState& s) { return s.host && s.host->isPending(); }
  bool stillWaiting(const Waiting& w) const {
    return w.state->generation == w.generation && w.state->active && w.state->waitSeq == w.seq;
  }

  std::vector<std::unique_ptr<RoutineState[]>> chunks_;
  std::vector<RoutineState*> free_;
  std::vector<Waiting> nextFrame_;
  std::vector<Timed> scaled_;    // min-heaps on (due, seq)
  std::vector<Timed> realtime_;
  std::vector<Waiting> polled_;  // until() and custom waits
  std::vector<Waiting> endOfFrame_;
  std::vector<Waiting> external_;
  std::vector<Waiting> ready_;   // scratch of runReady
  std::vector<Waiting> carry_;   // scratch
  std::vector<RoutineState*> running_;
  std::uint64_t seq_ = 0;
  std::size_t activeCount_ = 0;
};

}  // namespace engine::detail

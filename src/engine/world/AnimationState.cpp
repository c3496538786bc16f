/*
 * Plays skeleton clips on numbered tracks, each holding one current entry and a queue. update()
 * takes the tracks in index order; advanceTrack() waits out a delay, starts the entry and hands
 * over to the queue's front once the current entry's total_ reaches its startAt_, while
 * advanceEntry() moves the time and fires events and completions. Listeners may call back into
 * this class and replace entries or grow tracks_, so after a signal the code checks ended_ or the
 * track's current entry before it goes on.
 */
#include "engine/world/AnimationState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void AnimationState::setData(std::shared_ptr<const SkeletonData> d) {
  // Entries hold raw clip pointers found through data_, so they are dropped while the old data is
  // still held.
  clearTracks();
  data_ = std::move(d);
}

AnimationState::Track& AnimationState::track(int i) {
  if (static_cast<std::size_t>(i) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(i) + 1);
  return tracks_[static_cast<std::size_t>(i)];
}

std::shared_ptr<TrackEntry> AnimationState::make(int t, const SkeletonClip* clip, std::string_view name, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = std::string(name);
  e->clip_ = clip;
  e->track_ = t;
  e->loop_ = loop;
  e->duration_ = clip ? clip->duration : 0;
  // Marks an entry made by a listener during update(), so that advanceTrack() leaves it alone
  // until the next one. serial_ is at least 1 by then, so 0 never matches.
  e->born_ = advancing_ ? serial_ : 0;
  return e;
}

void AnimationState::end(TrackEntry& e) {
  // The flag is set before the signals, so an entry reports its end once even if a listener clears
  // the track again.
  if (e.ended_) return;
  e.ended_ = true;
  TrackHandle h = e.handle();
  onEnd_.invoke(h);
  e.onEnd_.invoke(h);
}

void AnimationState::start(TrackEntry& e) {
  e.started_ = true;
  TrackHandle h = e.handle();
  onStart_.invoke(h);
  e.onStart_.invoke(h);
}

TrackHandle AnimationState::setAnimation(int t, std::string_view name, bool loop) {
  if (t < 0) return {};
  const SkeletonClip* clip = data_ ? data_->findAnimation(name) : nullptr;
  if (!clip) return {};
  Track& tr = track(t);
  auto old = tr.current;
  // Queued entries are dropped without an end signal, as they never became current.
  tr.queue.clear();
  tr.current = make(t, clip, name, loop);
  TrackHandle h = tr.current->handle();
  // Called last: listeners already see the new entry as current, and tr is not used afterwards
  // because a listener may resize tracks_. The local old keeps the entry alive meanwhile.
  if (old) end(*old);
  return h;
}

TrackHandle AnimationState::setAnimationOrComplete(int t, std::string_view name, bool loop) {
  if (TrackHandle h = setAnimation(t, name, loop)) return h;
  if (t < 0) return {};
  log::warning("AnimationState: no animation '" + std::string(name) + "' in '" + (data_ ? data_->name() : "") +
               "'; it completes at once");
  Track& tr = track(t);
  auto old = tr.current;
  tr.queue.clear();
  // A null clip gives duration 0, so the first advance reaches the end at once; loop is forced off
  // so that the entry then holds.
  tr.current = make(t, nullptr, name, false);
  tr.current->standIn_ = true;
  TrackHandle h = tr.current->handle();
  if (old) end(*old);
  return h;
}

// startAt_ is measured on the previous entry's total_, which keeps growing over loops. With a
// looping entry of duration 2 at total_ 4.5 and a delay of -0.5, the pass ends at (2 + 1) * 2 = 6
// and startAt_ is 5.5.
void AnimationState::computeStart(TrackEntry& next, const TrackEntry& prev) const {
  if (next.delay_ > 0) {
    next.startAt_ = next.delay_;
    return;
  }
  float d = prev.duration_;
  float passEnd = d;
  if (prev.loop_ && d > 0) passEnd = (std::floor(prev.total_ / d) + 1) * d;
  next.startAt_ = std::max(0.f, passEnd + next.delay_);
}

TrackHandle AnimationState::addAnimation(int t, std::string_view name, bool loop, float delay) {
  if (t < 0) return {};
  const SkeletonClip* clip = data_ ? data_->findAnimation(name) : nullptr;
  if (!clip) return {};
  Track& tr = track(t);
  auto e = make(t, clip, name, loop);
  TrackHandle h = e->handle();
  if (!tr.current) {
    e->delay_ = std::max(0.f, delay);  // waits on the empty track, then starts
    tr.current = e;
    return h;
  }
  e->delay_ = delay;
  // Only the front of the queue gets a start time here. Those behind it depend on an entry that is
  // not playing yet, so advanceTrack() works theirs out when that entry takes over.
  if (tr.queue.empty()) computeStart(*e, *tr.current);
  tr.queue.push_back(e);
  return h;
}

void AnimationState::clearTrack(int t) {
  if (t < 0 || static_cast<std::size_t>(t) >= tracks_.size()) return;
  Track& tr = tracks_[static_cast<std::size_t>(t)];
  auto old = tr.current;
  tr.current.reset();
  tr.queue.clear();
  if (old) end(*old);
}

void AnimationState::clearTracks() {
  for (int i = 0; i < trackCount(); ++i) clearTrack(i);
}

TrackHandle AnimationState::current(int t) const {
  if (t < 0 || static_cast<std::size_t>(t) >= tracks_.size() || !tracks_[static_cast<std::size_t>(t)].current) return {};
  return tracks_[static_cast<std::size_t>(t)].current->handle();
}

bool AnimationState::advanceEntry(TrackEntry& e, float amount) {
  // A listener may drop the track's reference to this entry; this one keeps it valid until the
  // function returns.
  auto keep = e.shared_from_this();
  // Grows even while the entry holds its last pose, so a queued entry can still reach its start
  // time.
  e.total_ += amount;
  if (e.holding_) return !e.ended_;
  float pos = e.position_ + amount;
  const std::vector<SkeletonEvent>* events = e.clip_ ? &e.clip_->events : nullptr;
  auto fireUpTo = [&](float limit) {
    while (events && e.cursor_ < events->size() && (*events)[e.cursor_].time <= limit) {
      // The cursor moves on before the listeners run, so an event fires once per pass.
      const SkeletonEvent& ev = (*events)[e.cursor_++];
      TrackHandle h = e.handle();
      onEvent_.invoke(h, ev);
      if (e.ended_) return false;
      e.onEvent_.invoke(h, ev);
      if (e.ended_) return false;
    }
    return true;
  };
  // Each turn finishes one pass. A looping entry of duration 1 at position 0.9 moved by 1.3 has
  // pos 2.2: it completes twice, then fires the events up to 0.2 and stops there.
  for (;;) {
    if (pos >= e.duration_) {
      if (!fireUpTo(e.duration_)) return false;
      ++e.passes_;
      TrackHandle h = e.handle();
      onComplete_.invoke(h);
      if (e.ended_) return false;
      e.onComplete_.invoke(h);
      if (e.ended_) return false;
      if (e.loop_ && e.duration_ > 0) {
        pos -= e.duration_;
        e.cursor_ = 0;
        continue;
      }
      e.position_ = e.duration_;
      e.holding_ = true;
      return true;
    }
    if (!fireUpTo(pos)) return false;
    e.position_ = pos;
    return true;
  }
}

void AnimationState::advanceTrack(int index, float dt) {
  Track& tr0 = tracks_[static_cast<std::size_t>(index)];
  std::shared_ptr<TrackEntry> e = tr0.current;
  if (!e || e->born_ == serial_) return;
  float amount = dt * e->timeScale_;
  if (!e->started_) {
    if (e->delay_ > 0) {
      if (amount < e->delay_) {
        e->delay_ -= amount;
        return;
      }
      // What is left after the delay goes into the animation: a delay of 0.1 and an amount of 0.25
      // start it 0.15 in.
      amount -= e->delay_;
      e->delay_ = 0;
    }
    start(*e);
    if (tracks_[static_cast<std::size_t>(index)].current != e) return;
  }
  for (;;) {
    Track& tr = tracks_[static_cast<std::size_t>(index)];
    std::shared_ptr<TrackEntry> next = tr.queue.empty() ? nullptr : tr.queue.front();
    float toNext = next ? next->startAt_ - e->total_ : std::numeric_limits<float>::infinity();
    if (!next || toNext > amount) {
      advanceEntry(*e, amount);
      return;
    }
    // Negative when the start time has already passed, as when queueing behind a finished clip;
    // the hand-over then happens at once.
    toNext = std::max(0.f, toNext);
    // The outgoing entry first plays exactly up to the hand-over, so its events and completion
    // come before its end signal and the next entry's start.
    if (!advanceEntry(*e, toNext)) return;
    Track& tr2 = tracks_[static_cast<std::size_t>(index)];
    // Listeners may have changed the track or its queue during the advance; the hand-over goes
    // ahead only if both entries are still in place.
    if (tr2.current != e || tr2.queue.empty() || tr2.queue.front() != next) return;
    tr2.queue.pop_front();
    tr2.current = next;
    if (!tr2.queue.empty()) computeStart(*tr2.queue.front(), *next);
    end(*e);
    if (tracks_[static_cast<std::size_t>(index)].current != next) return;
    start(*next);
    if (tracks_[static_cast<std::size_t>(index)].current != next) return;
    // The rest is in the old entry's time, so its scale is divided out and the new one applied:
    // 0.2 left at scale 2 is 0.1 seconds, or 0.05 at scale 0.5.
    amount = e->timeScale_ != 0 ? (amount - toNext) / e->timeScale_ * next->timeScale_ : 0.f;
    if (!tracks_[static_cast<std::size_t>(index)].queue.empty())
      computeStart(*tracks_[static_cast<std::size_t>(index)].queue.front(), *next);
    e = next;
  }
}

void AnimationState::update(float dt) {
  ++serial_;
  advancing_ = true;
  float scaled = dt * timeScale_;
  for (int i = 0; i < trackCount(); ++i) advanceTrack(i, scaled);
  advancing_ = false;
}

}  // namespace engine

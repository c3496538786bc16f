#pragma once
// The shared checks of every meta grant path.
//
// expectOneGrantPerOpening: the path's granting tap is repeated before the screen re-arms (in the
// same frame, in the next frame and, for a path through a rewarded ad, while the ad plays) and
// again after a reopen; the stores must show one grant per opening.
//
// expectGrantSurvivesKill: the path runs in a child process on a file store; once the granting
// handler has returned (the child says so through a pipe) the child is SIGKILLed, the store is
// reopened in a fresh engine and must hold the grant and its claim step, once.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace metatest {

/// One grant path, driven by the opening check. Frames are stepped through `step`.
struct GrantPath {
  /// Opens (or reopens) the screen; the check then steps `openFrames` frames.
  std::function<void()> open;
  /// The granting tap, as the screen's button runs it.
  std::function<void()> tap;
  /// For a path through a rewarded ad: ends the ad with its reward (empty: no ad).
  std::function<void()> finishAd;
  /// Steps n frames of the test's engine.
  std::function<void(int frames)> step;
  /// What the stores hold now, as one readable text ("diamonds=150 claims=1").
  std::function<std::string()> stores;
  /// The stores after that many openings have each granted once (0: before the first).
  std::function<std::string(int openings)> afterOpenings;
  /// Frames stepped after an open, and after the taps (the screen's grant and its list settle).
  int openFrames = 30;
  int settleFrames = 120;
};

void expectOneGrantPerOpening(const GrantPath& path);

/// One grant path, driven by the kill check in a child process.
struct KillPath {
  /// In the child, on its fresh engine: registrations, content and the screen, before the tap;
  /// run again (with the start-up frames, without the tap) in the process that reads the store.
  std::function<void()> setUp;
  /// The granting tap (called between frames).
  std::function<void()> tap;
  /// When the grant happens in a later frame (a routine, a popup's start): true once it has; the
  /// child steps frames until then. Empty: the grant is done when `tap` returns.
  std::function<bool()> granted;
  /// Read in the reopened process: what the stores hold, as one text.
  std::function<std::string()> stores;
  /// The text after one grant and its claim step.
  std::string expected;
  /// Frames the child steps after setUp, before the tap (the start-up modules' first frames).
  int warmFrames = 3;
  /// The frames the child may step before `granted` holds.
  int maxFrames = 1200;
};

/// `base` is the test's engine configuration (its persistent data path is replaced by a fresh
/// temporary folder).
void expectGrantSurvivesKill(const engine::EngineConfig& base, const KillPath& path);

}  // namespace metatest

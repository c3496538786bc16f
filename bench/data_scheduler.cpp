// The timed-reward scheduler on a file store: a burst of consumes on one FixedHour row (a run of
// kills counting a quest), against the floor of the same number of saved writes done by hand.
// Each consume reads the row's count and date and commits the new count with its date; the
// baseline does two plain set-and-save pairs per consume.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPrefs.h"
#include "data/DateTimeTracker.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"

namespace {
using namespace engine;
using bench::TempDir;
using bench::configFor;

// A store the size of a played install.
void fill() {
  for (int i = 0; i < 2000; ++i) Prefs::setInt("entry." + std::to_string(i), i);
  Prefs::save();
}

void BM_SchedulerCount(benchmark::State& state) {
  TempDir dir;
  Engine engine(configFor(dir.path));
  fill();
  game::DateTimeTracker::init();
  const int calls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Alternate taking and giving back one, so every call changes the saved count.
    for (int i = 0; i < calls; ++i)
      benchmark::DoNotOptimize(game::TimedRewardScheduler::countToNextReward(game::TimedRewardId::Gold1, i % 2 == 0 ? 1 : -1));
  }
}
BENCHMARK(BM_SchedulerCount)->Arg(20);

void BM_PrefsSetSavePairs(benchmark::State& state) {
  TempDir dir;
  Engine engine(configFor(dir.path));
  fill();
  const int pairs = static_cast<int>(state.range(0));
  int v = 0;
  for (auto _ : state) {
    for (int i = 0; i < pairs; ++i) {
      Prefs::setInt("entry.17", ++v);
      benchmark::DoNotOptimize(Prefs::save());
    }
  }
}
BENCHMARK(BM_PrefsSetSavePairs)->Arg(40);

}  // namespace

// Composite formatting of the kind the HUD and popups do every frame.
#include <benchmark/benchmark.h>

#include "engine/text/Format.h"

namespace {

// Times engine::format on two numbers with standard specifiers, on a double with no specifier and
// on a custom two-section pattern. Each iteration builds a new string and hands it to
// DoNotOptimize, so the formatting cannot be discarded.
void BM_Format(benchmark::State& state) {
  int whole = 1234567;
  double fraction = 3.14159;
  for (auto _ : state) {
    std::string s = engine::format("{0:N0} {1:F2}", whole, fraction);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Format);

void BM_FormatShortestDouble(benchmark::State& state) {
  // The sum is not the double nearest to 0.3: its shortest exact round-trip form is
  // 0.30000000000000004, with 17 significant digits.
  double v = 0.1 + 0.2;
  for (auto _ : state) {
    std::string s = engine::format("{0}", v);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_FormatShortestDouble);

void BM_FormatCustom(benchmark::State& state) {
  int v = 9876543;
  for (auto _ : state) {
    std::string s = engine::format("{0:#,##0.00;(#,##0.00)}", -v);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_FormatCustom);

}  // namespace


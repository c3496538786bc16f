// BigNumber arithmetic and text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/BigNumber.h"

#include "AllocationCounter.h"

namespace {
using game::BigNumber;

// Times addition and text conversion on fixed operands. Operands and results pass through
// DoNotOptimize, so the compiler can neither fold the work into a constant nor drop it. The
// addition also reports allocations per iteration, as the difference between counter readings
// taken just before and after its loop.
void BM_BigNumberAdd(benchmark::State& state) {
  BigNumber a(1.5f, 2);
  BigNumber b(250.5f, 1);  // one unit below a: aligned on every add
  const long long before = benchAllocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    BigNumber sum = a + b;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs_per_add"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberToString(benchmark::State& state) {
  BigNumber value(1234.567f, 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = value.toString();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_BigNumberToString);

}  // namespace

#pragma once
// Every benchmark program links one counting replacement of the global allocation functions, so a
// benchmark can show that its steady state allocates nothing.

/// Heap allocations made by the process so far.
long long benchAllocations();

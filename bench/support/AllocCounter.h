#pragma once
// Counts every allocation made through global operator new in a benchmark binary, so a
// benchmark can report allocations per frame.
namespace Bench {

long AllocationCount();

}  // namespace Bench

#pragma once
// Counts every allocation made through global operator new in a benchmark binary, so a
// benchmark can report allocations per frame.
namespace Bench {

long AllocationCount();
// Those made on the calling thread alone: a frame's own, without the picture decoders' work
// running beside it.
long ThreadAllocationCount();

}  // namespace Bench

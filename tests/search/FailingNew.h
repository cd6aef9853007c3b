// Replaces the global operator new so that a test can make the nth
// allocation from now fail with std::bad_alloc. The replacement lives in its
// own file: where the compiler sees new and delete reach malloc and free in
// the same file as the objects it allocates, it takes them for a mismatch.
#pragma once

namespace testsupport {

// The allocation after `left` more succeed throws; negative: none fails.
void FailAllocationAfter(long left);

}  // namespace testsupport

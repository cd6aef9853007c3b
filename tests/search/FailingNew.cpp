#include "tests/search/FailingNew.h"

#include <cstdlib>
#include <new>

namespace {
// Allocations left before the next one fails; negative: none fails.
long gAllocationsLeft = -1;
}  // namespace

namespace testsupport {

void FailAllocationAfter(long left) { gAllocationsLeft = left; }

}  // namespace testsupport

void* operator new(std::size_t size) {
    if (gAllocationsLeft >= 0 && gAllocationsLeft-- == 0) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

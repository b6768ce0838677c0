#pragma once
#include <cstddef>

namespace eng {

// The bytes the program holds on the heap now, for soaks that watch memory over a long run. Under
// AddressSanitizer its allocator's count (freed blocks in quarantine left out), else glibc's.
class HeapGauge {
  public:
    static size_t LiveBytes();
};

}  // namespace eng

#include "engine/app/HeapGauge.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define MELLOW_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MELLOW_ASAN 1
#endif
#endif

#ifdef MELLOW_ASAN
// The sanitizer runtime's own count; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace eng {

size_t HeapGauge::LiveBytes() {
#ifdef MELLOW_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

}  // namespace eng

/*
 * Turns a hex colour string into Color's float channels.
 */
#include "engine/core/Math.h"

#include <cstring>
#include <string>

namespace eng {

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#') return white();
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return white();
    unsigned long v = 0;
    try {
        v = std::stoul(std::string(hex + 1), nullptr, 16);
    } catch (...) {
        return white();
    }
    // Six digits get an opaque alpha byte: ff8000 becomes ff8000ff, giving r = 1, g = 128/255, b =
    // 0, a = 1.
    if (n == 6) v = (v << 8) | 0xff;
    return {((v >> 24) & 0xff) / 255.f, ((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f,
            (v & 0xff) / 255.f};
}

}  // namespace eng

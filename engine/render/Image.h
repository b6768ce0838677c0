#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Pixels made on the CPU (rasterized text and glyphs): RGBA, 8 bits a channel, rows top to bottom.
// Back ends keep a texture of it while it lives.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint64_t id = NextId();
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};

}  // namespace eng

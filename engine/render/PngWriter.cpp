/*
 * Builds a PNG in memory from RGBA rows and saves it to disk. Write checks the image's size
 * against its pixel data, has Encode make the complete byte string, and opens the target after
 * that, so a rejected image leaves an existing file untouched. Encode passes its sections through
 * Chunk, which frames them with a length and a checksum.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace eng {

namespace {
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Sums from `from` to the end of the string, which lets Chunk checksum the tail of the output
// without copying it.
uint32_t Crc(const std::string& data, size_t from) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i)
        c = CrcTable()[(c ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Be32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out += static_cast<char>((v >> s) & 0xFF);
}

// The length counts the body alone, while the checksum covers type and body, so `start` is taken
// after the length is written. `type` needs at least four readable characters.
void Chunk(std::string& out, const char* type, const std::string& body) {
    Be32(out, static_cast<uint32_t>(body.size()));
    size_t start = out.size();
    out.append(type, 4);
    out += body;
    Be32(out, Crc(out, start));
}
}  // namespace

// Expects width * height * 4 bytes in img.rgba and does not check this; Write does so before
// calling.
std::string PngWriter::Encode(const Image& img) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    Be32(ihdr, static_cast<uint32_t>(img.width));
    Be32(ihdr, static_cast<uint32_t>(img.height));
    ihdr += '\x08';  // bits per channel
    ihdr += '\x06';  // RGBA
    ihdr += std::string(3, '\0');
    Chunk(png, "IHDR", ihdr);

    // Scanlines with filter 0, then a zlib stream of stored blocks.
    std::string raw;
    size_t row = static_cast<size_t>(img.width) * 4;
    raw.reserve((row + 1) * img.height);
    for (int y = 0; y < img.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(img.rgba.data()) + y * row, row);
    }
    std::string z = "\x78\x01";
    // Adler-32 over the unpacked scanlines, filter bytes included; it ends the zlib stream.
    uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    size_t pos = 0;
    // A stored block has a 16-bit length, so it holds at most 65535 bytes. A 100 x 200 image gives
    // 200 * 401 = 80200 bytes: one block of 65535, then one of 14665 with the last flag set.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>((n >> 8) & 0xFF);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    Be32(z, (b << 16) | a);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

bool PngWriter::Write(const std::filesystem::path& path, const Image& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        if (error) *error = "no image to write";
        return false;
    }
    std::string data = Encode(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot open " + path.string() + " for writing";
        return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails this late.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace eng

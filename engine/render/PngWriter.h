#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace eng {

// Writes an RGBA image as a PNG (stored, uncompressed deflate: no compression library needed).
class PngWriter {
  public:
    static bool Write(const std::filesystem::path& path, const Image& image, std::string* error = nullptr);
    static std::string Encode(const Image& image);
};

}  // namespace eng

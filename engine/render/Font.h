#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

// A face the game names (its own font assets) and the weight it is drawn with. Every face draws with the
// system's DejaVu Sans for Latin text and Nanum Gothic for Hangul, in the weight given.
struct Font {
    enum class Weight { Regular, Bold };
    std::string name = "Default";
    Weight weight = Weight::Regular;
    bool operator==(const Font&) const = default;
};

enum class TextAlignment { Left, Center, Right };

// How a text is drawn. Sizes are in local units of whatever draws it (a label's own units).
struct TextStyle {
    Font font;
    float size = 32;
    Color color = Color::white();
    float outline = 0;  // outline width; 0 draws none
    Color outlineColor = Color::black();
    TextAlignment alignment = TextAlignment::Center;
    float maxWidth = 0;     // wraps lines longer than this (at spaces, else anywhere); 0 never wraps
    float lineSpacing = 0;  // extra space between lines
};

}  // namespace eng

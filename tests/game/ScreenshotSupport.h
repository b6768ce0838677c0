#pragma once
// Pictures of the game as drawn: a frame read back from the offscreen back end, its PNG written to the
// harness's data folder and, with MELLOW_KEEP_SCREENSHOT set, kept as "$MELLOW_KEEP_SCREENSHOT-<name>.png".
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/test/Harness.h"

namespace eng {
class UILabel;
}

namespace screenshot {

struct Rgb {
    int r, g, b;
};

// The frames from now on are drawn with the offscreen back end (the harness draws none by default).
void DrawOffscreen();
// The frames from now on are not drawn: the ones after a picture need no drawing.
void DrawNothing();
// Reads back the frame last drawn.
[[nodiscard]] bool ReadFrame(eng::Image& img);
// Draws the next frame offscreen and reads it back.
[[nodiscard]] bool Draw(eng::test::Harness& h, eng::Image& img);
// Writes the scene as drawn to <data folder>/<file>.png, kept as `kept`.
[[nodiscard]] bool Write(eng::test::Harness& h, const std::string& file, const std::string& kept);
[[nodiscard]] inline bool Write(eng::test::Harness& h, const std::string& name) {
    return Write(h, name, name);
}
// Draw and Write in one, a failure of either a test failure.
eng::Image Shot(eng::test::Harness& h, const std::string& name);
// A whole screen's picture: it is drawn from the art (many colours, no sprite missing from the manifest).
// Drawing stops after it.
void ShootScreen(eng::test::Harness& h, const std::string& name);

// What reads wrong among the texts drawn under `root` in the frame last drawn, one line each: two texts
// whose ink runs into each other, and a text that straddles the edge of a picture under `root` (a text
// lies on a picture or beside it, never half on it, unless a badge drawn over that picture's edge holds it
// whole), and a text shrunk far below its size to fit its box. Pictures and texts count while shown.
std::vector<std::string> TextFaults(eng::GameObject* root);
// The shown pictures straight under `parent` that come closer to one another than `gap` units (their
// outlines lie outside their boxes), one line per pair.
std::vector<std::string> Crowded(eng::GameObject* parent, float gap);
// Whether a text holds a Latin word (two letters or more) that a Korean screen does not keep as it is
// ("LV", "MAX", "Max").
bool HasEnglish(const std::string& text);
// The shown labels holding such a word, as " [name: text]" each; empty when none. Under `root` only, when
// given.
std::string EnglishLeft(eng::GameObject* root = nullptr);
// The shown labels holding Hangul, which an English screen never shows, as " [name: text]" each; empty
// when none. Under `root` only, when given.
std::string KoreanLeft(eng::GameObject* root = nullptr);
// The faults one per line, for a failure's message.
std::string Lines(const std::vector<std::string>& faults);

// How well a label's colour stands out from what lies under its text in `img` (the commonest colour in its
// printed box), as a luminance contrast ratio: 1 is none, 21 black on white; 3 reads at a glance. A solid
// outline two units wide or more counts instead when the letters stand out from it better.
double Contrast(const eng::Image& img, const eng::UILabel& label);

// The texts shown under `root` in `img` whose contrast is below `least`, as "path \"text\" 1.4" each.
std::vector<std::string> LowContrast(const eng::Image& img, eng::GameObject* root, double least);
// How far apart two shown widgets stand on the screen (a label by its printed text), in units: the larger of
// the horizontal and vertical gaps between their boxes, negative when the boxes overlap.
float Apart(eng::GameObject* a, eng::GameObject* b);
// Whether the picture of `inner` lies inside that of `outer`, `margin` units clear of its edges.
bool Inside(eng::GameObject* inner, eng::GameObject* outer, float margin);

// Pixels within `tolerance` of the colour in a box of the design screen, y up from the centre.
int PixelsOf(const eng::Image& img, Rgb c, int x0, int x1, int y0, int y1, int tolerance = 24);
// Pixels within 16 of the colour in the whole frame.
int PixelsOf(const eng::Image& img, Rgb c);
// Distinct colours in a coarse sample of the frame: a screen that drew nothing but its background has one
// or two.
int Colours(const eng::Image& img);

}  // namespace screenshot

/*
 * Draws a test's scene to pixels and judges it, both from the picture and from the widget tree. A
 * picture takes three steps in order: swap in the offscreen renderer, step the harness one frame,
 * read the pixels back. The renderer belongs to the current render module, so a swap holds for
 * later frames until the next one. Layout checks bring widget boxes into one common space before
 * comparing them and return a line per fault. Pixel checks on a box map a design screen of 720 by
 * 1280 units, centred on zero with y up, onto the image.
 */
#include "tests/game/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace screenshot {

void DrawOffscreen() {
    eng::RenderModule::Current()->SetRenderer(std::make_unique<eng::OffscreenRenderer>());
}

void DrawNothing() {
    eng::RenderModule::Current()->SetRenderer(std::make_unique<eng::NullRenderer>());
}

bool ReadFrame(eng::Image& img) {
    return eng::RenderModule::Current()->renderer().ReadPixels(img);
}

bool Draw(eng::test::Harness& h, eng::Image& img) {
    DrawOffscreen();
    // The new renderer has drawn nothing yet, so a frame must run between the swap and the read.
    h.Step();
    return ReadFrame(img);
}

bool Write(eng::test::Harness& h, const std::string& file, const std::string& kept) {
    const std::filesystem::path path = h.dataDir() / (file + ".png");
    if (!eng::RenderModule::Current()->WriteScreenshot(path)) return false;
    // The variable is a path prefix, not a folder: "out/run" with kept "menu" gives
    // "out/run-menu.png". This form of copy_file throws when the copy fails, so false from here
    // means only that the first PNG was not written.
    if (const char* keep = std::getenv("MELLOW_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, std::string(keep) + "-" + kept + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    return true;
}

eng::Image Shot(eng::test::Harness& h, const std::string& name) {
    eng::Image img;
    // EXPECT rather than ASSERT, because ASSERT cannot leave a function that returns a value. The
    // offscreen renderer stays in place for the frames that follow.
    EXPECT_TRUE(Draw(h, img)) << name;
    EXPECT_TRUE(Write(h, name)) << name;
    return img;
}

void ShootScreen(eng::test::Harness& h, const std::string& name) {
    eng::Image img;
    // A failed draw ends the function here, since the checks below need a filled image.
    ASSERT_TRUE(Draw(h, img)) << name;
    EXPECT_GT(Colours(img), 12) << name;
    EXPECT_FALSE(h.HasLog("Sprite not in the art manifest")) << name;
    EXPECT_TRUE(Write(h, name)) << name;
    DrawNothing();
}

namespace {

// A rectangle of `w` in the space of `root`'s object.
eng::UIRect InRoot(const eng::Transform& root, const eng::Transform& w, const eng::UIRect& local) {
    const auto corners = eng::UIWidget::CornersOf(w, local);
    const eng::Vector3 first = root.InverseTransformPoint(corners[0]);
    // The box starts at the first corner, not at zero, which would pull the origin into it. A
    // widget rotated against the root gets the upright box around its four corners, larger than
    // the widget itself.
    eng::UIRect r{first.x, first.y, first.x, first.y};
    for (const eng::Vector3& c : corners) {
        const eng::Vector3 p = root.InverseTransformPoint(c);
        r = r.Encapsulate({p.x, p.y});
    }
    return r;
}

// The root's own name is left out: for Title in Panel under the root this gives "Panel/Title".
// With a root that is not above the object, the path runs to the top of the tree.
std::string PathOf(const eng::GameObject* go, const eng::GameObject* root) {
    std::string path = go->name();
    for (const eng::Transform* t = go->transform()->parent(); t && t->gameObject() != root; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// A label's printed box in its space.
eng::UIRect PrintedBox(const eng::UILabel& l) {
    // The pivot is a fraction of the size and lies at the origin: a 100 by 20 text with pivot
    // (0.5, 0.5) spans -50 to 50 and -10 to 10.
    const eng::Vector2 size = l.printedSize(), pv = l.pivotOffset();
    return {-pv.x * size.x, -pv.y * size.y, (1 - pv.x) * size.x, (1 - pv.y) * size.y};
}

// Relative luminance of an sRGB colour with channels from 0 to 1: each channel is made linear
// before weighting. Black gives 0 and white 1.
double Luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

}  // namespace

double Contrast(const eng::Image& img, const eng::UILabel& label) {
    const eng::GameObject* go = label.gameObject();
    const eng::Transform* top = go->transform();
    // Climbs to the UIRoot, or to the topmost object without one, so that the box comes out in
    // design units.
    while (top->parent() && !top->gameObject()->GetComponent<eng::UIRoot>())
        top = top->parent();
    const eng::UIRect box = InRoot(*top, *label.transform(), PrintedBox(label));
    std::map<uint32_t, int> seen;
    for (int y = static_cast<int>(box.yMin); y < static_cast<int>(box.yMax); ++y)
        for (int x = static_cast<int>(box.xMin); x < static_cast<int>(box.xMax); ++x) {
            // On a 360 by 640 image the point (100, 200) lands on column 50 + 180 = 230 and row
            // 320 - 100 = 220. Image rows run downwards, hence the minus.
            const int sx = x * img.width / 720 + img.width / 2, sy = img.height / 2 - y * img.height / 1280;
            if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
            const uint8_t* p = &img.rgba[(static_cast<size_t>(sy) * img.width + sx) * 4];
            // Keeps five bits of each channel, so that slight shading and smoothing do not split
            // one background into many colours.
            ++seen[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
        }
    // No sample fell on the image, as with a label off the screen; it counts as having no
    // contrast.
    if (seen.empty()) return 1;
    uint32_t under = 0;
    int most = 0;
    // The commonest colour stands for the background, which relies on the letters covering less of
    // the box than what lies behind them. On a tie the lowest key wins, as the map is ordered.
    for (auto [c, n] : seen)
        if (n > most) most = n, under = c;
    // Turns a five-bit value back into the middle of its bucket: 31 becomes 252 / 255, about 0.99.
    auto channel = [&](int shift) { return (((under >> shift) & 31) * 8 + 4) / 255.0; };
    // The 0.05 keeps the divisor above zero and caps the ratio at 1.05 / 0.05 = 21.
    auto ratio = [](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
    const eng::Color ink = label.color();
    const double fill = Luminance(ink.r, ink.g, ink.b);
    const double plain = ratio(fill, Luminance(channel(10), channel(5), channel(0)));
    // A solid outline at least two units wide rings every letter: the letters stand out from it.
    const eng::Color ring = label.effectColor();
    if (label.effectStyle() != eng::UILabel::Effect::Outline || ring.a < 0.5f ||
        std::min(label.effectDistance().x, label.effectDistance().y) < 2)
        return plain;
    // The outline can only raise the result, never lower it.
    return std::max(plain, ratio(fill, Luminance(ring.r, ring.g, ring.b)));
}

std::vector<std::string> TextFaults(eng::GameObject* root) {
    // Half a unit of slack: neighbours that merely touch read fine.
    constexpr float kSlack = 0.5f;
    struct Shown {
        std::string path;
        eng::UIRect rect;
        // Filled in for pictures only; texts keep the default, as their order is not compared.
        std::pair<int, int> order{};  // panel depth, then widget depth
    };
    std::vector<Shown> texts, pictures;
    std::vector<std::string> faults;
    const eng::Transform& space = *root->transform();
    for (eng::UILabel* l : root->GetComponentsInChildren<eng::UILabel>(false)) {
        if (!l->isVisible() || l->text().empty() || l->IsClippedOut()) continue;
        if (l->printedSize().x <= 0 || l->printedSize().y <= 0) continue;
        // A line drawn at its size stands taller than the size; one far below it was shrunk to fit its box.
        if (l->overflowMethod() == eng::UILabel::Overflow::ShrinkContent &&
            l->printedSize().y < 0.8f * static_cast<float>(l->fontSize()))
            faults.push_back(PathOf(l->gameObject(), root) + " \"" + l->text() + "\" shrinks past reading");
        texts.push_back({PathOf(l->gameObject(), root) + " \"" + l->text() + "\"",
                         InRoot(space, *l->transform(), PrintedBox(*l))});
    }
    for (eng::UISprite* s : root->GetComponentsInChildren<eng::UISprite>(false))
        if (s->isVisible() && !s->IsClippedOut())
            pictures.push_back({PathOf(s->gameObject(), root),
                                InRoot(space, *s->transform(), s->localRect()),
                                {s->drawOrder().group, s->drawOrder().order}});
    // Boxes must share more than the slack on both axes; a long shared edge alone does not count.
    auto overlap = [&](const eng::UIRect& a, const eng::UIRect& b) {
        const eng::UIRect i = a.Intersect(b);
        return i.width() > kSlack && i.height() > kSlack;
    };
    auto inside = [&](const eng::UIRect& in, const eng::UIRect& out) {
        return in.xMin >= out.xMin - kSlack && in.xMax <= out.xMax + kSlack && in.yMin >= out.yMin - kSlack &&
               in.yMax <= out.yMax + kSlack;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting after i reports each pair once and keeps a text from being compared with
        // itself.
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i].rect, texts[j].rect))
                faults.push_back(texts[i].path + " runs into " + texts[j].path);
        for (const Shown& p : pictures) {
            if (!overlap(texts[i].rect, p.rect) || inside(texts[i].rect, p.rect)) continue;
            // A badge drawn over the picture's edge holds its text whole.
            bool onBadge = false;
            // Pairs compare panel depth first and widget depth second. The strict comparison also
            // keeps the picture from serving as its own badge.
            for (const Shown& q : pictures)
                onBadge = onBadge || (q.order > p.order && inside(texts[i].rect, q.rect));
            if (!onBadge) faults.push_back(texts[i].path + " straddles " + p.path);
        }
    }
    return faults;
}

// The boxes come from the labels as they stand now, so the image must show the scene in its
// present state.
std::vector<std::string> LowContrast(const eng::Image& img, eng::GameObject* root, double least) {
    std::vector<std::string> out;
    for (eng::UILabel* l : root->GetComponentsInChildren<eng::UILabel>(false)) {
        if (!l->isVisible() || l->text().empty() || l->IsClippedOut()) continue;
        const double c = Contrast(img, *l);
        if (c < least)
            out.push_back(PathOf(l->gameObject(), root) + " \"" + l->text() + "\" " + std::to_string(c));
    }
    return out;
}

float Apart(eng::GameObject* a, eng::GameObject* b) {
    const eng::Transform* top = a->transform();
    while (top->parent() && !top->gameObject()->GetComponent<eng::UIRoot>())
        top = top->parent();
    auto box = [top](eng::GameObject* go) {
        // The label is tried first, so that its printed text is measured and not its widget box.
        if (auto* l = go->GetComponent<eng::UILabel>()) return InRoot(*top, *go->transform(), PrintedBox(*l));
        auto* w = go->GetComponent<eng::UIWidget>();
        return w ? InRoot(*top, *go->transform(), w->localRect()) : eng::UIRect{};
    };
    const eng::UIRect p = box(a), q = box(b);
    // For boxes side by side one difference is the gap and the other is negative. Spans 0 to 10
    // and 14 to 20 give max(-20, 4) = 4.
    const float dx = std::max(p.xMin - q.xMax, q.xMin - p.xMax);
    const float dy = std::max(p.yMin - q.yMax, q.yMin - p.yMax);
    return std::max(dx, dy);
}

bool Inside(eng::GameObject* inner, eng::GameObject* outer, float margin) {
    auto* a = inner->GetComponent<eng::UIWidget>();
    auto* b = outer->GetComponent<eng::UIWidget>();
    // An object without a widget has no box to compare, so the answer is no.
    if (!a || !b) return false;
    const eng::Transform& space = *outer->transform();
    // Measured in the outer widget's own space, so a scaled outer object scales the margin too.
    const eng::UIRect in = InRoot(space, *inner->transform(), a->localRect());
    const eng::UIRect out = b->localRect();
    return in.xMin >= out.xMin + margin && in.xMax <= out.xMax - margin && in.yMin >= out.yMin + margin &&
           in.yMax <= out.yMax - margin;
}

std::vector<std::string> Crowded(eng::GameObject* parent, float gap) {
    std::vector<std::pair<std::string, eng::UIRect>> shown;
    const eng::Transform& space = *parent->transform();
    for (eng::Transform* t : space.children()) {
        eng::GameObject* go = t->gameObject();
        auto* s = go->GetComponent<eng::UISprite>();
        if (!go->activeInHierarchy() || !s || !s->isVisible()) continue;
        shown.emplace_back(go->name(), InRoot(space, *t, s->localRect()));
    }
    std::vector<std::string> faults;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const eng::UIRect& a = shown[i].second;
            const eng::UIRect& b = shown[j].second;
            // A pair is crowded only when it is closer than the gap on both axes. With gap 10, a
            // box ending at 50 crowds a neighbour in its row starting at 55, but not one starting
            // at 60.
            if (a.xMin < b.xMax + gap && b.xMin < a.xMax + gap && a.yMin < b.yMax + gap &&
                b.yMin < a.yMax + gap)
                faults.push_back(shown[i].first + " crowds " + shown[j].first);
        }
    return faults;
}

namespace {
// The labels under `root`, or in the whole scene without one.
std::vector<eng::UILabel*> LabelsUnder(eng::GameObject* root) {
    return root ? root->GetComponentsInChildren<eng::UILabel>(false)
                : eng::FindObjectsOfType<eng::UILabel>(false);
}
}  // namespace

bool HasEnglish(const std::string& t) {
    // Latin words that stand as they are in Korean too.
    static const std::set<std::string> kKept = {"LV", "MAX", "Max", "II", "x"};
    for (size_t i = 0; i < t.size();) {
        // isalpha is undefined for negative values, which the bytes of Korean text become where
        // char is signed.
        if (!std::isalpha(static_cast<unsigned char>(t[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j])))
            ++j;
        // The whole run of letters is looked up, so "LV.5" passes while "LVUP" counts as English.
        // Single letters pass.
        if (j - i > 1 && !kKept.count(t.substr(i, j - i))) return true;
        i = j;
    }
    return false;
}

std::string EnglishLeft(eng::GameObject* root) {
    std::string found;
    for (auto* l : LabelsUnder(root))
        if (l->gameObject()->activeInHierarchy() && HasEnglish(l->text()))
            found += " [" + l->gameObject()->name() + ": " + l->text() + "]";
    return found;
}

std::string KoreanLeft(eng::GameObject* root) {
    std::string found;
    for (auto* l : LabelsUnder(root)) {
        if (!l->gameObject()->activeInHierarchy()) continue;
        const std::string& t = l->text();
        // Adding to i, rather than taking 2 from the unsigned size, keeps texts shorter than two
        // bytes from wrapping round.
        for (size_t i = 0; i + 2 < t.size(); ++i) {
            const auto b0 = static_cast<unsigned char>(t[i]);
            if ((b0 & 0xF0) != 0xE0) continue;  // Hangul is all three-byte sequences
            // Joins the payload bits of the three bytes: EA B0 80 gives A000 + 0C00 + 00 = AC00,
            // the first Hangul syllable.
            const unsigned cp = (b0 & 0x0Fu) << 12 | (static_cast<unsigned char>(t[i + 1]) & 0x3Fu) << 6 |
                                (static_cast<unsigned char>(t[i + 2]) & 0x3Fu);
            const bool hangul = (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
                                (cp >= 0x3130 && cp <= 0x318F);
            if (hangul) {
                found += " [" + l->gameObject()->name() + ": " + t + "]";
                // One Hangul character is enough, so each label is listed once.
                break;
            }
        }
    }
    return found;
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    // The break comes before each fault, so the list starts below the failure message; no faults
    // give an empty string.
    for (const std::string& f : faults)
        out += "\n  " + f;
    return out;
}

int PixelsOf(const eng::Image& img, Rgb c, int x0, int x1, int y0, int y1, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Walks design units, not image pixels: on a 360 by 640 image about four points share
            // one pixel and each is counted. The box's upper bounds are left out.
            const int sx = x * img.width / 720 + img.width / 2, sy = img.height / 2 - y * img.height / 1280;
            if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
            const uint8_t* p = &img.rgba[(static_cast<size_t>(sy) * img.width + sx) * 4];
            // A channel must differ by less than the tolerance, so 24 accepts a difference of up
            // to 23.
            n += std::abs(p[0] - c.r) < tolerance && std::abs(p[1] - c.g) < tolerance &&
                 std::abs(p[2] - c.b) < tolerance;
        }
    return n;
}

int PixelsOf(const eng::Image& img, Rgb c) {
    int n = 0;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        n += std::abs(img.rgba[i] - c.r) < 16 && std::abs(img.rgba[i + 1] - c.g) < 16 &&
             std::abs(img.rgba[i + 2] - c.b) < 16;
    return n;
}

int Colours(const eng::Image& img) {
    std::set<uint32_t> seen;
    // Every sixteenth pixel each way is sampled, which makes 45 by 80 samples of a 720 by 1280
    // frame.
    for (int y = 0; y < img.height; y += 16)
        for (int x = 0; x < img.width; x += 16) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            // Four bits a channel merge near shades: 0 to 15 count as one value.
            seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    return static_cast<int>(seen.size());
}

}  // namespace screenshot

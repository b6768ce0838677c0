/*
 * Turns rectangles, circles, sprites and text given in local units into triangles in target pixels
 * and hands them to the renderer in batches. A shape is outlined by ShapeMesh, covered with convex
 * polygons, cut by its fill, sliced into triangles and, where it qualifies, given a soft edge;
 * glyphs and text become textured quads. Both routes share one batch, which holds a single image
 * or none and belongs to a single clip. A change of image or clip therefore flushes the batch
 * first, while a change of matrix does not, as vertices are stored already transformed.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "engine/core/Transform.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeMesh.h"

namespace eng {

namespace {
struct HalfPlane {  // keeps n . p + k >= 0
    Vector2 n;
    float k;
};

// The pieces (each an intersection of at most two half-planes) that a fill keeps of a box.
struct FillPieces {
    struct Piece {
        int count = 0;
        HalfPlane planes[2];
    };
    int count = 0;
    Piece pieces[2];

    void Add(std::initializer_list<HalfPlane> planes) {
        Piece& p = pieces[count++];
        for (const HalfPlane& h : planes)
            p.planes[p.count++] = h;
    }
};

// Walks the edges, keeping corners on the inner side and adding a point where an edge crosses the
// line. `out` is cleared first, so it must not be the storage behind `in`.
void ClipPoly(std::span<const Vector2> in, const HalfPlane& h, std::vector<Vector2>& out) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = in[i], b = in[(i + 1) % n];
        float fa = Vector2::Dot(h.n, a) + h.k, fb = Vector2::Dot(h.n, b) + h.k;
        if (fa >= 0) out.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            // The signed distances give the crossing: fa = 3 and fb = -1 put it at t = 0.75 from a
            // to b. The signs differ here, so the divisor is not zero.
            float t = fa / (fa - fb);
            out.push_back(a + (b - a) * t);
        }
    }
}

FillPieces PiecesOf(const SpriteFill& fill, const Rect& box) {
    FillPieces out;
    float amt = Mathf::Clamp01(fill.amount);
    switch (fill.method) {
        case SpriteFill::Method::None:
            // A piece without planes clips nothing, so the whole shape stays.
            out.Add({});
            return out;
        case SpriteFill::Method::Horizontal:
            // With box.x = 10, width 100 and amount 0.25 the plane is -x + 35 >= 0, which keeps x
            // up to 35; inverted, it keeps x from 85.
            if (!fill.invert)
                out.Add({{{-1, 0}, box.x + amt * box.width}});
            else
                out.Add({{{1, 0}, -(box.xMax() - amt * box.width)}});
            return out;
        case SpriteFill::Method::Vertical:
            if (!fill.invert)
                out.Add({{{0, -1}, box.y + amt * box.height}});
            else
                out.Add({{{0, 1}, -(box.yMax() - amt * box.height)}});
            return out;
        case SpriteFill::Method::Radial360: {
            if (amt >= 1) {
                out.Add({});
                return out;
            }
            // No pieces at all means that EmitPolys has nothing to loop over.
            if (amt <= 0) return out;
            Vector2 c = box.center();
            float sx = fill.invert ? -1.f : 1.f;
            // Turns run clockwise from straight up: 0 gives (0, 1) and 0.25 gives (1, 0).
            // Inverting mirrors x, which makes the sweep counter-clockwise.
            auto dir = [&](float turns) {
                float a = turns * 2 * Mathf::PI;
                return Vector2{sx * std::sin(a), std::cos(a)};
            };
            // p inside the clockwise sweep d0 -> d1 (at most half a turn): cross(d0, p) <= 0, cross(d1, p) >=
            // 0. A half-plane through c: n . (p - c) >= 0.
            auto sweep = [&](float t0, float t1) {
                // Mirroring x also reverses the sign of the cross products, so both normals are
                // multiplied by sx to keep pointing into the sweep.
                Vector2 d0 = dir(t0), d1 = dir(t1);
                // cross(d, p) = d.x p.y - d.y p.x; its negation as n . p: n = (d.y, -d.x).
                Vector2 n0{d0.y * sx, -d0.x * sx}, n1{-d1.y * sx, d1.x * sx};
                out.Add({{n0, -Vector2::Dot(n0, c)}, {n1, -Vector2::Dot(n1, c)}});
            };
            // Two half-planes can bound a wedge of at most half a turn, so a larger amount needs
            // two wedges: 0.75 becomes 0 to 0.5 and 0.5 to 0.75.
            if (amt <= 0.5f) {
                sweep(0, amt);
            } else {
                sweep(0, 0.5f);
                sweep(0.5f, amt);
            }
            return out;
        }
    }
    out.Add({});
    return out;
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

DrawContext::DrawContext(Renderer& renderer, const Camera& camera, const ArtManifest& art, FontLibrary& fonts)
    : renderer_(renderer), camera_(&camera), art_(art), fonts_(fonts) {
    // The size test comes before an append of three or six vertices, so the spare six let shape
    // triangles and soft edges pass the threshold without a reallocation.
    batch_.reserve(kBatchVertices + 6);
    auto w2p = [&](Vector2 w) {
        Vector3 v = camera.WorldToViewportPoint({w.x, w.y, 0});
        return Vector2{v.x * Screen::kDesignWidth, (1 - v.y) * Screen::kDesignHeight};
    };
    // The camera's mapping is affine, so the images of the origin and the two unit points
    // determine it: their differences are the matrix columns and the origin's image is the
    // translation. Later points then need no camera call.
    Vector2 o = w2p({0, 0}), x = w2p({1, 0}), y = w2p({0, 1});
    worldToPixels_ = {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
    toPixels_ = worldToPixels_;
}

DrawContext::DrawContext(Renderer& renderer, const Matrix2D& worldToPixels, const ArtManifest& art,
                         FontLibrary& fonts)
    : renderer_(renderer), camera_(nullptr), art_(art), fonts_(fonts) {
    batch_.reserve(kBatchVertices + 6);
    worldToPixels_ = worldToPixels;
    toPixels_ = worldToPixels_;
}

DrawContext::~DrawContext() {
    // The batched triangles must go out while their clip is still set; only then is the renderer's
    // clip lifted for whoever draws next.
    Flush();
    if (appliedClip_) renderer_.SetClip(std::nullopt);
}

void DrawContext::Reset(const Transform& t) {
    SetTransform(t);
    alpha_ = 1;
    // This empties only the wanted clips. The renderer keeps its old one until the next draw calls
    // ApplyClip, so drawables with equal clips can share a batch.
    clips_.clear();
}

void DrawContext::SetTransform(const Transform& t) {
    SetMatrix(Matrix2D::Of(t));
}

void DrawContext::SetMatrix(const Matrix2D& m) {
    local_ = m;
    toPixels_ = worldToPixels_ * local_;
}

Vector2 DrawContext::ToPixels(Vector2 p) const {
    return toPixels_.Apply(p);
}

Color DrawContext::Final(Color c) const {
    c.a *= alpha_;
    return c;
}

void DrawContext::PushClip(const Rect& local) {
    Vector2 c[4] = {ToPixels({local.x, local.y}), ToPixels({local.xMax(), local.y}),
                    ToPixels({local.xMax(), local.yMax()}), ToPixels({local.x, local.yMax()})};
    // A rotated rectangle clips to the upright box around its four corners, which is larger than
    // the rectangle itself.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Rounds outwards so that partly covered pixels stay: 10.2 to 20.1 becomes x = 10 with width
    // 11.
    PixelRect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    r.w = static_cast<int>(std::ceil(x1)) - r.x;
    r.h = static_cast<int>(std::ceil(y1)) - r.y;
    if (!clips_.empty()) {
        const PixelRect& o = clips_.back();
        int ax = std::max(r.x, o.x), ay = std::max(r.y, o.y);
        int bx = std::min(r.x + r.w, o.x + o.w), by = std::min(r.y + r.h, o.y + o.h);
        // Disjoint clips leave a rectangle of zero size. It is still pushed, so that each PopClip
        // matches its PushClip, and the emit functions draw nothing under it.
        r = {ax, ay, std::max(0, bx - ax), std::max(0, by - ay)};
    }
    clips_.push_back(r);
}

void DrawContext::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

std::optional<Rect> DrawContext::screenClip() const {
    if (clips_.empty()) return std::nullopt;
    const PixelRect& r = clips_.back();
    // Pixel rows count down from the top, so the rectangle's lower edge gives y: with a design
    // height of 1280, r.y = 100 and r.h = 200 give 980.
    return Rect{static_cast<float>(r.x), static_cast<float>(Screen::kDesignHeight - r.y - r.h),
                static_cast<float>(r.w), static_cast<float>(r.h)};
}

void DrawContext::ApplyClip() {
    std::optional<PixelRect> want;
    if (!clips_.empty()) want = clips_.back();
    if (want == appliedClip_) return;
    // What is batched was drawn under the old clip and must reach the renderer before the clip
    // changes.
    Flush();
    renderer_.SetClip(want);
    appliedClip_ = want;
}

void DrawContext::Flush() {
    if (!batch_.empty()) renderer_.DrawTriangles(batch_.data(), static_cast<int>(batch_.size()), batchImage_);
    batch_.clear();
    // Clearing the image marks the empty batch as untextured; EmitImage therefore sets batchImage_
    // after its flush, not before.
    batchImage_.reset();
}

void DrawContext::EmitTriangle(size_t a, size_t b, size_t c, Color color) {
    // Plain triangles cannot join a textured batch, so a pending image is sent first, which also
    // keeps the drawing order.
    if (batchImage_ || batch_.size() >= kBatchVertices) Flush();
    const size_t at = batch_.size();
    batch_.resize(at + 3);
    Vertex* v = batch_.data() + at;
    for (size_t k : {a, b, c}) {
        const Vector2& q = pixels_[k];
        *v++ = {q.x, q.y, color, 0, 0};
    }
}

void DrawContext::EmitConvex(std::span<const Vector2> p, Color color) {
    // Slices from the top down, each triangle between the loop's two sides: a software rasterizer then
    // touches little more than the loop's own area, where a fan from one corner makes every triangle's
    // bounds nearly the whole loop's.
    const size_t n = p.size();
    // Returns before touching pixels_, which then still holds an earlier loop; EmitPolys checks
    // the size again before calling Feather for that reason.
    if (n < 3) return;
    pixels_.resize(n);
    for (size_t i = 0; i < n; ++i)
        pixels_[i] = ToPixels(p[i]);
    size_t top = 0;
    for (size_t i = 1; i < n; ++i)
        if (p[i].y > p[top].y) top = i;
    // The top corner and its two neighbours first; then each side in turn, the higher next corner first.
    size_t l = (top + 1) % n, r = (top + n - 1) % n;
    EmitTriangle(top, l, r, color);
    // Each round moves one side down a corner, giving n - 2 triangles in all: five corners make
    // the first one and two more here.
    for (size_t t = 1; t + 2 < n; ++t) {
        size_t ln = (l + 1) % n, rn = (r + n - 1) % n;
        if (p[ln].y >= p[rn].y) {
            EmitTriangle(l, ln, r, color);
            l = ln;
        } else {
            EmitTriangle(l, rn, r, color);
            r = rn;
        }
    }
}

void DrawContext::EmitPolys(const ShapeMesh::Polys& polys, Color color, const SpriteFill& fill,
                            const Rect& box) {
    // An empty clip or zero alpha ends the work before ApplyClip, so an invisible shape causes no
    // flush.
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) return;
    color = Final(color);
    if (color.a <= 0) return;
    ApplyClip();
    const FillPieces pieces = PiecesOf(fill, box);
    // A lone convex outline gets a soft edge one pixel wide instead of stair steps.
    bool feather = polys.size() == 1 && pieces.count == 1 && drawsPixels();
    for (int k = 0; k < pieces.count; ++k) {
        const FillPieces::Piece& piece = pieces.pieces[k];
        for (size_t i = 0; i < polys.size(); ++i) {
            std::span<const Vector2> p = polys[i];
            for (int h = 0; h < piece.count; ++h) {
                // The two buffers alternate because p still views the result of the previous cut:
                // plane 0 writes clipped_[0], and plane 1 reads that and writes clipped_[1].
                std::vector<Vector2>& into = clipped_[h % 2];
                ClipPoly(p, piece.planes[h], into);
                p = into;
                if (p.size() < 3) break;
            }
            EmitConvex(p, color);
            if (feather && p.size() >= 3) Feather(color);
        }
    }
}

void DrawContext::Feather(Color color) {
    // The outline just emitted, in pixels.
    const std::vector<Vector2>& q = pixels_;
    size_t n = q.size();
    std::vector<Vector2>& out = feather_;
    out.resize(n);
    Vector2 mid{};
    for (size_t i = 0; i < n; ++i)
        mid += q[i];
    // The mean of the corners lies within a convex loop, so a normal pointing towards it is an
    // inward one and gets flipped. This works for either winding.
    mid = mid / static_cast<float>(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = q[(i + n - 1) % n], next = q[(i + 1) % n];
        Vector2 e0 = q[i] - prev, e1 = next - q[i];
        Vector2 n0 = Vector2{e0.y, -e0.x}.normalized(), n1 = Vector2{e1.y, -e1.x}.normalized();
        if (Vector2::Dot(n0, q[i] - mid) < 0) n0 = -n0;
        if (Vector2::Dot(n1, q[i] - mid) < 0) n1 = -n1;
        Vector2 d = (n0 + n1).normalized();
        // Opposite normals cancel out at the tip of a sliver; the direction away from the middle
        // replaces them.
        if (d == Vector2{}) d = (q[i] - mid).normalized();
        // The corner itself moves one pixel, so at a right angle the edges move out by about 0.71
        // pixels.
        out[i] = q[i] + d;
    }
    Color clear = color;
    clear.a = 0;
    if (batchImage_) Flush();
    // Each edge gets a quad of two triangles that fades from the full colour on the outline to
    // zero alpha outside.
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        if (batch_.size() >= kBatchVertices) Flush();
        const size_t at = batch_.size();
        batch_.resize(at + 6);
        Vertex* v = batch_.data() + at;
        v[0] = {q[i].x, q[i].y, color, 0, 0};
        v[1] = {q[j].x, q[j].y, color, 0, 0};
        v[2] = {out[j].x, out[j].y, clear, 0, 0};
        v[3] = {q[i].x, q[i].y, color, 0, 0};
        v[4] = {out[j].x, out[j].y, clear, 0, 0};
        v[5] = {out[i].x, out[i].y, clear, 0, 0};
    }
}

void DrawContext::EmitImage(const std::shared_ptr<const Image>& image, const Vector2 corners[4],
                            Color color) {
    if (!image || (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0))) return;
    color = Final(color);
    if (color.a <= 0) return;
    ApplyClip();
    if (batchImage_ != image || batch_.empty()) {
        Flush();
        batchImage_ = image;
    }
    Vector2 p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = ToPixels(corners[i]);
    // Image rows start at the top, so the corners must come as top left, top right, bottom right,
    // bottom left.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3})
        batch_.push_back({p[i].x, p[i].y, color, uv[i][0], uv[i][1]});
}

void DrawContext::DrawRect(const Rect& r, Color color, float cornerRadius) {
    SpriteDef d;
    // The native size equals the rectangle, so the corner radius is in the same units as the
    // rectangle.
    d.size = {r.width, r.height};
    d.radius = cornerRadius;
    d.color = Color::white();
    DrawSprite(d, r, color);
}

void DrawContext::DrawCircle(Vector2 centre, float radius, Color color) {
    SpriteDef d;
    d.shape = SpriteDef::Shape::Circle;
    d.size = {radius * 2, radius * 2};
    DrawSprite(d, Rect::Centered(centre, radius * 2, radius * 2), color);
}

void DrawContext::DrawSprite(std::string_view atlas, std::string_view name, const Rect& local, Color tint,
                             const SpriteFill& fill) {
    DrawSprite(art_.Find(name, atlas), local, tint, fill);
}

void DrawContext::DrawSprite(const SpriteDef& def, const Rect& box, Color tint, const SpriteFill& fill) {
    // Stops here because the glyph fitting and the outline scaling below need a box with an area.
    if (box.width == 0 || box.height == 0) return;
    float pxPerUnit = toPixels_.ScaleFactor();
    // A missing sprite takes only its alpha from the tint, so it stays magenta but still fades
    // with its object.
    Color color = def.missing ? Color{1, 0, 1, tint.a} : Mul(def.color, tint);
    Rect b = box;
    // Moves the origin so that the same area has positive sides: x = 10 with width -4 becomes x =
    // 6 with width 4.
    if (b.width < 0) b = {b.x + b.width, b.y, -b.width, b.height};
    if (b.height < 0) b = {b.x, b.y + b.height, b.width, -b.height};

    if (def.shape == SpriteDef::Shape::Ring) {
        ShapeMesh::Ring(def, b, pxPerUnit, polys_);
        EmitPolys(polys_, color, fill, b);
        return;
    }
    if (def.shape == SpriteDef::Shape::Glyph && !def.missing) {
        // A glyph: its inked pixels fitted into the box, keeping their proportions.
        if (!drawsPixels()) return;
        auto raster = fonts_.RasterizeGlyph(def.glyph, def.weight, b.height * pxPerUnit * 1.2f);
        if (raster.image) {
            float w = static_cast<float>(raster.image->width), h = static_cast<float>(raster.image->height);
            // The tighter side decides: a 40 by 80 raster in a 100 by 100 box gets k = 1.25 and
            // covers 50 by 100.
            float k = std::min(b.width / w, b.height / h);
            Rect g = Rect::Centered(b.center(), w * k, h * k);
            Vector2 corners[4] = {{g.x, g.yMax()}, {g.xMax(), g.yMax()}, {g.xMax(), g.y}, {g.x, g.y}};
            EmitImage(raster.image, corners, color);
            return;
        }
    }
    // A glyph without its raster, or a missing sprite, stands as a box.
    const SpriteDef* shape = &def;
    SpriteDef square;
    if (def.shape == SpriteDef::Shape::Glyph || def.missing) {
        square = def;
        square.shape = SpriteDef::Shape::RoundedRect;
        shape = &square;
    }
    // Only a polygon's corners come from the manifest and may form a concave loop, so only it is
    // covered as non-convex.
    bool convex = shape->shape != SpriteDef::Shape::Polygon;
    ShapeMesh::Outline(*shape, b, pxPerUnit, outline_);
    if (outline_.size() < 3) return;
    if (def.outlineWidth > 0 && !def.missing) {
        Vector2 ratio{def.size.x != 0 ? b.width / def.size.x : 1.f,
                      def.size.y != 0 ? b.height / def.size.y : 1.f};
        // The smaller stretch sets the width, so a 64 by 64 sprite drawn at 128 by 64 keeps an
        // outline of 4 at 4. Half the shorter side is the limit, as the inset would otherwise pass
        // the middle.
        float ow =
            std::min(def.outlineWidth * std::min(ratio.x, ratio.y), std::min(b.width, b.height) * 0.5f);
        ShapeMesh::Inset(outline_, ow, inner_);
        // The body fills only the inner loop and the band covers the rest, so the two colours do
        // not overlap when translucent. The band takes just the alpha of the tint.
        ShapeMesh::Cover(inner_, convex, polys_);
        EmitPolys(polys_, color, fill, b);
        ShapeMesh::Band(outline_, inner_, polys_);
        EmitPolys(polys_, Mul(def.outlineColor, Color{1, 1, 1, tint.a}), fill, b);
        return;
    }
    ShapeMesh::Cover(outline_, convex, polys_);
    EmitPolys(polys_, color, fill, b);
}

Vector2 DrawContext::DrawText(std::string_view utf8, const TextStyle& style, Vector2 at, Vector2 pivot) {
    if (utf8.empty()) return {};
    // The size is still returned when nothing is rasterized, so layout that depends on it goes on
    // working.
    if (!drawsPixels()) return fonts_.Measure(utf8, style);
    float pxPerUnit = toPixels_.ScaleFactor();
    auto fill = fonts_.Rasterize(utf8, style, pxPerUnit, false);
    if (!fill.image) {
        // No font: a box where the text would stand.
        Vector2 size = fonts_.Measure(utf8, style);
        Rect r{at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
        Color c = style.color;
        c.a *= 0.4f;
        DrawRect(r, c);
        return size;
    }
    // The raster carries a margin for the outline on every side, in whole raster pixels. An
    // outline of 2 at scale 1.5 gives pad = 3, which is 2 local units.
    float pad = style.outline > 0 ? std::max(1.f, std::round(style.outline * fill.scale)) : 0.f;
    float iw = fill.image->width / fill.scale, ih = fill.image->height / fill.scale;
    float padU = pad / fill.scale;
    Vector2 block{iw - 2 * padU, ih - 2 * padU};
    // The pivot counts within the block without its margin, so an outline does not shift the text.
    // A block 200 wide with a margin of 2, centred at x = 0, has its image start at -102.
    float left = at.x - pivot.x * block.x - padU;
    float bottom = at.y - pivot.y * block.y - padU;
    Vector2 corners[4] = {{left, bottom + ih}, {left + iw, bottom + ih}, {left + iw, bottom}, {left, bottom}};
    if (style.outline > 0) {
        // The outline's raster goes onto the same corners and is emitted first, so that the fill
        // lies on top of it.
        auto outline = fonts_.Rasterize(utf8, style, pxPerUnit, true);
        EmitImage(outline.image, corners, style.outlineColor);
    }
    EmitImage(fill.image, corners, style.color);
    return block;
}

}  // namespace eng

/*
 * Keeps the registered drawables and turns them into frames. RenderPhase draws through the current
 * back end and then serves a pending capture through a separate offscreen one; both go through
 * DrawFrame, which walks the sorted camera and drawable pairs from Collect. Drawables are held as
 * raw pointers, so one has to be unregistered before it is destroyed.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PngWriter.h"

namespace eng {

// When the module is already there it is reused with the art it has loaded, and a null `backend`
// leaves its renderer in place.
RenderModule* RenderModule::Install(Engine& engine, std::unique_ptr<Renderer> backend) {
    auto* m = engine.GetModule<RenderModule>();
    if (!m) m = engine.AddModule<RenderModule>(engine.config().assetsDir / "art");
    if (backend) m->SetRenderer(std::move(backend));
    return m;
}

RenderModule* RenderModule::Current() {
    return Engine::Exists() ? Engine::Get().GetModule<RenderModule>() : nullptr;
}

RenderModule::RenderModule(const std::filesystem::path& artDir)
    : renderer_(std::make_unique<NullRenderer>()) {
    art_.Load(artDir);
}

RenderModule::~RenderModule() = default;

// Null becomes a NullRenderer, so renderer_ can be dereferenced without a check.
void RenderModule::SetRenderer(std::unique_ptr<Renderer> r) {
    renderer_ = r ? std::move(r) : std::make_unique<NullRenderer>();
}

void RenderModule::Register(Drawable* d) {
    drawables_.push_back(d);
}

// The last entry fills the gap, which changes the list's order; that is harmless because Collect
// sorts. An unknown pointer is ignored.
void RenderModule::Unregister(Drawable* d) {
    auto it = std::find(drawables_.begin(), drawables_.end(), d);
    if (it == drawables_.end()) return;
    *it = drawables_.back();
    drawables_.pop_back();
}

std::vector<RenderModule::Entry> RenderModule::Collect() const {
    struct Item {
        DrawOrder order;
        float z;
        uint64_t serial;
        Drawable* d;
    };
    std::vector<Item> live;
    live.reserve(drawables_.size());
    for (Drawable* d : drawables_)
        if (d->isActiveAndEnabled())
            live.push_back({d->drawOrder(), d->transform()->position().z, d->drawSerial(), d});
    // The serial settles ties, since neither the list's order nor std::sort keeps equal items in a
    // fixed sequence; without it overlapping sprites could swap between frames.
    std::sort(live.begin(), live.end(), [](const Item& a, const Item& b) {
        if (a.order.group != b.order.group) return a.order.group < b.order.group;
        if (a.order.order != b.order.order) return a.order.order < b.order.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.serial < b.serial;
    });
    // A drawable seen by two cameras is listed twice. Entries of one camera stay together, and
    // DrawFrame relies on that to handle a camera in one run.
    std::vector<Entry> out;
    for (Camera* cam : Camera::allCameras())
        for (const Item& it : live)
            if (cam->Sees(it.d->gameObject()->layer())) out.push_back({cam, it.d});
    return out;
}

void RenderModule::DrawFrame(Renderer& r) {
    auto cams = Camera::allCameras();
    r.BeginFrame(cams.empty() ? Color::black() : cams.front()->backgroundColor());
    auto entries = Collect();
    for (size_t i = 0; i < entries.size();) {
        Camera* cam = entries[i].camera;
        auto* blur = cam->GetComponent<CameraBlur>();
        bool blurred = blur && blur->enabled();
        if (blurred) {
            // The front camera's layer is filled with its background. Later cameras get a
            // transparent layer, so what was drawn before them still shows around their sprites.
            std::optional<Color> ground;
            if (cam == cams.front()) ground = cam->backgroundColor();
            r.BeginBlur(blur->downsample(), ground);
        }
        {
            // The inner scope ends the context's life before EndBlur, while the layer is still the
            // target.
            DrawContext dc(r, *cam, art_, fonts_);
            for (; i < entries.size() && entries[i].camera == cam; ++i) {
                Drawable* d = entries[i].drawable;
                dc.Reset(*d->transform());
                d->Draw(dc);
            }
        }
        if (blurred) r.EndBlur();
    }
    r.EndFrame();
}

// A null back end that does not record skips the normal draw, but a capture still works because it
// brings its own renderer.
void RenderModule::RenderPhase() {
    bool recording = false;
    if (auto* n = dynamic_cast<NullRenderer*>(renderer_.get())) recording = n->record;
    if (renderer_->drawsPixels() || recording) DrawFrame(*renderer_);
    if (!capturePath_.empty()) {
        // The request is taken out before the attempt, so a failed capture is not repeated every
        // frame.
        auto path = std::move(capturePath_);
        capturePath_.clear();
        WriteScreenshot(path);
    }
    // Between frames: nothing holds a font now.
    fonts_.EndFrame();
}

// A second request before the next RenderPhase replaces the first.
void RenderModule::CaptureNextFrame(const std::filesystem::path& png) {
    capturePath_ = png;
}

bool RenderModule::WriteScreenshot(const std::filesystem::path& png) {
    OffscreenRenderer off;
    if (!off.ok()) {
        captureResult_ = "offscreen drawing is not available";
        Debug::LogError("Screenshot not written: " + captureResult_);
        return false;
    }
    DrawFrame(off);
    Image img;
    std::string err;
    if (!off.ReadPixels(img) || !PngWriter::Write(png, img, &err)) {
        // `err` is filled by the PNG writer; it is still empty when reading the pixels failed.
        captureResult_ = err.empty() ? "no pixels" : err;
        Debug::LogError("Screenshot not written: " + captureResult_);
        return false;
    }
    captureResult_ = "ok";
    Debug::Log("Screenshot written: " + png.string());
    return true;
}

}  // namespace eng

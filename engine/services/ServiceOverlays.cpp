/*
 * Keeps modal boxes in a queue and handles them strictly from the front. Button clicks, the
 * countdown and shutdown all end in Answer, which hands the chosen index to the box's callback.
 */
#include "engine/services/ServiceOverlays.h"

namespace eng {

namespace {
constexpr float kDesignW = 720, kDesignH = 1280;
constexpr float kPanelW = 560, kPanelH = 420;
constexpr float kButtonH = 90, kButtonGap = 24, kButtonBottom = 40;
}  // namespace

void ServiceOverlays::Show(ServiceOverlay overlay) {
    items_.push_back(std::move(overlay));
}

void ServiceOverlays::Answer(int button) {
    if (items_.empty()) return;
    // The overlay leaves the queue before its callback runs, so the callback may Show another one.
    ServiceOverlay o = std::move(items_.front());
    items_.pop_front();
    if (o.answer) o.answer(button);
}

bool ServiceOverlays::Click(float x, float y) {
    const ServiceOverlay* o = Current();
    if (!o) return false;
    for (int i = 0; i < static_cast<int>(o->buttons.size()); ++i)
        if (ButtonRect(*o, i).Contains(x, y)) {
            Answer(i);
            break;
        }
    // A click beside the buttons is swallowed too.
    return true;
}

void ServiceOverlays::Tick(float unscaledDt) {
    if (items_.empty()) return;
    ServiceOverlay& o = items_.front();
    if (o.remaining < 0) return;
    o.remaining -= unscaledDt;
    // Answer removes the overlay, so `o` must not be used after this call.
    if (o.remaining <= 0) Answer(o.timeoutAnswer);
}

void ServiceOverlays::Clear() {
    while (!items_.empty())
        Answer(items_.front().timeoutAnswer);
}

OverlayRect ServiceOverlays::PanelRect(const ServiceOverlay&) {
    return {(kDesignW - kPanelW) / 2, (kDesignH - kPanelH) / 2, kPanelW, kPanelH};
}

OverlayRect ServiceOverlays::ButtonRect(const ServiceOverlay& o, int index) {
    OverlayRect panel = PanelRect(o);
    int n = static_cast<int>(o.buttons.size());
    if (index < 0 || index >= n) return {};
    float inner = panel.w - 2 * kButtonGap;
    // With two buttons, inner is 512 and w is (512 - 24) / 2 = 244, which puts them at x = 104 and
    // 372.
    float w = (inner - kButtonGap * static_cast<float>(n - 1)) / static_cast<float>(n);
    return {panel.x + kButtonGap + static_cast<float>(index) * (w + kButtonGap),
            panel.y + panel.h - kButtonBottom - kButtonH, w, kButtonH};
}

}  // namespace eng

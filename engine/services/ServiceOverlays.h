#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// A rectangle in design pixels (720 x 1280, origin top left, y down).
struct OverlayRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A modal box that a local service shows in the window in place of the platform's own screen (purchase
// confirmation, advert placeholder, achievements list).
struct ServiceOverlay {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    // Counts down on unscaled time; at 0 the overlay answers `timeoutAnswer` by itself. Negative: never.
    float remaining = -1;
    int timeoutAnswer = -1;
    std::function<void(int button)> answer;
};

// The overlays waiting to be shown, first one on top. The window loop draws Current() over the game with
// the rectangles below and gives it the clicks; nothing under an overlay receives input meanwhile.
class ServiceOverlays {
  public:
    // Off headless: services answer from their scripts instead of asking the player.
    bool interactive() const { return interactive_; }
    void set_interactive(bool on) { interactive_ = on; }

    void Show(ServiceOverlay overlay);
    const ServiceOverlay* Current() const { return items_.empty() ? nullptr : &items_.front(); }
    bool empty() const { return items_.empty(); }
    // Answers the current overlay with a button and removes it.
    void Answer(int button);
    // A click (design pixels) while an overlay shows: answers the button hit; true when an overlay swallowed
    // it.
    bool Click(float x, float y);
    void Tick(float unscaledDt);
    // Answers every waiting overlay with its timeout answer (or -1): used when the engine shuts down.
    void Clear();

    static OverlayRect PanelRect(const ServiceOverlay& o);
    static OverlayRect ButtonRect(const ServiceOverlay& o, int index);

  private:
    bool interactive_ = false;
    std::deque<ServiceOverlay> items_;
};

}  // namespace eng

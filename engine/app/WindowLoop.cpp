/*
 * Runs the game in an SDL window: takes input, steps the engine, paces frames and draws the
 * services' modal box on top. Run opens the video subsystem, gives a WindowRenderer to the render
 * module and then loops: Pump turns waiting SDL events into Input calls or overlay clicks, the
 * headless driver's hooks run, and the engine advances by the measured time. Pointer positions are
 * converted to design-size screen coordinates with y up, while overlay rectangles count y from the
 * top. On the way out the overlay callback and the renderer go before the video subsystem is shut
 * down.
 */
#include "engine/app/WindowLoop.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowRenderer.h"
#include "engine/services/ServicesModule.h"

namespace eng {

namespace {

// Leaves out untouched when it returns false, so the caller may read it only on true.
bool MapKey(SDL_Keycode k, KeyCode& out) {
    switch (k) {
        case SDLK_BACKSPACE:
            out = KeyCode::Backspace;
            return true;
        case SDLK_DELETE:
            out = KeyCode::Delete;
            return true;
        case SDLK_RETURN:
            out = KeyCode::Return;
            return true;
        case SDLK_KP_ENTER:
            out = KeyCode::KeypadEnter;
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = KeyCode::Escape;
            return true;
        case SDLK_LEFT:
            out = KeyCode::LeftArrow;
            return true;
        case SDLK_RIGHT:
            out = KeyCode::RightArrow;
            return true;
        case SDLK_HOME:
            out = KeyCode::Home;
            return true;
        case SDLK_END:
            out = KeyCode::End;
            return true;
        default:
            return false;
    }
}

// Flips from top-based to bottom-based y, taking the height off too since a screen rect starts at
// its lower edge: with y 100 and h 200 on a screen 1280 high, the result is 1280 - 100 - 200 =
// 980.
Rect ScreenRectOf(const OverlayRect& r) {
    return {r.x, Screen::kDesignHeight - r.y - r.h, r.w, r.h};
}

// The services' modal box over the game: a dimmed screen, a panel with title and message, its buttons.
void DrawServiceOverlay(Renderer& r, RenderModule& rm, const ServiceOverlay& o) {
    DrawContext dc(r, DrawContext::ScreenToPixels(), rm.art(), rm.fonts());
    dc.DrawRect({0, 0, Screen::kDesignWidth, Screen::kDesignHeight}, {0, 0, 0, 0.6f});
    Rect panel = ScreenRectOf(ServiceOverlays::PanelRect(o));
    dc.DrawRect(panel, {0.97f, 0.95f, 0.92f, 1}, 24);
    TextStyle title;
    title.font.weight = Font::Weight::Bold;
    title.size = 38;
    title.color = {0.2f, 0.15f, 0.25f, 1};
    title.maxWidth = panel.width - 60;
    dc.DrawText(o.title, title, {panel.center().x, panel.yMax() - 40}, {0.5f, 1});
    TextStyle body = title;
    body.font.weight = Font::Weight::Regular;
    body.size = 28;
    dc.DrawText(o.message, body, {panel.center().x, panel.yMax() - 110}, {0.5f, 1});
    for (int i = 0; i < static_cast<int>(o.buttons.size()); ++i) {
        Rect b = ScreenRectOf(ServiceOverlays::ButtonRect(o, i));
        dc.DrawRect(b, i == 0 ? Color{1, 0.84f, 0.29f, 1} : Color{0.8f, 0.8f, 0.82f, 1}, 18);
        TextStyle t = body;
        t.maxWidth = 0;
        t.font.weight = Font::Weight::Bold;
        std::string label = o.buttons[i];
        // A negative remaining means no countdown. Adding 0.99 before the cut counts started
        // seconds: 4.2 becomes 5.19 and reads 5, 4.0 becomes 4.99 and reads 4.
        if (o.remaining >= 0 && i == o.timeoutAnswer)
            label += " (" + std::to_string(static_cast<int>(o.remaining + 0.99f)) + ")";
        dc.DrawText(label, t, b.center());
    }
}

// Must live as long as the loop: swallowing_ remembers, from one frame to the next, a pointer
// whose press went to the overlay.
class Pump {
  public:
    explicit Pump(ServiceOverlays* overlays) : overlays_(overlays) {}

    // false when the window was closed.
    bool Events(SDL_Window* window) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_WINDOWEVENT:
                    // The release of a held button or key may not reach a window without focus, so
                    // held input is given up here.
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelAll();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    // Drops mouse events that SDL makes from touches; the finger events already
                    // carry them, and a tap would count twice.
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;
                    Vector2 p =
                        ToScreen(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                                 : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                 : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                        : -1;
                    // Unmapped buttons are dropped before Swallow, so they cannot click the
                    // overlay. -1 is the mouse's pointer id, shared by its buttons.
                    if (button < 0 || Swallow(p, down, -1)) break;
                    Input::FeedMouseButton(button, down, p);
                    break;
                }
                case SDL_MOUSEMOTION: {
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    Vector2 p =
                        ToScreen(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    // A drag that began on the overlay does not move the pointer in the game.
                    if (swallowing_ != -1) Input::FeedMouseMove(p);
                    break;
                }
                case SDL_MOUSEWHEEL: {
                    // An overlay over the game takes no wheel.
                    if (e.wheel.which == SDL_TOUCH_MOUSEID || (overlays_ && !overlays_->empty())) break;
                    float y = static_cast<float>(e.wheel.y), x = static_cast<float>(e.wheel.x);
                    // SDL negates the wheel values under natural scrolling; turning them back
                    // gives Input one sign convention.
                    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                        x = -x;
                        y = -y;
                    }
                    Input::FeedMouseWheel({x, y});
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window, &w, &h);
                    // SDL gives finger positions as fractions of the window, so 0.5 in a window
                    // 400 wide is 200, the same units as the mouse.
                    Vector2 p = Screen::WindowToScreen({e.tfinger.x * w, e.tfinger.y * h}, w, h);
                    long long finger = static_cast<long long>(e.tfinger.fingerId);
                    if (e.type == SDL_FINGERDOWN) {
                        if (!Swallow(p, true, finger)) Input::FeedTouchDown(finger, p);
                    } else if (e.type == SDL_FINGERUP) {
                        if (!Swallow(p, false, finger)) Input::FeedTouchUp(finger, p);
                    } else if (swallowing_ != finger) {
                        Input::FeedTouchMove(finger, p);
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    KeyCode k;
                    if (MapKey(e.key.keysym.sym, k)) Input::FeedKey(k, e.type == SDL_KEYDOWN);
                    break;
                }
                case SDL_TEXTINPUT:
                    Input::FeedText(e.text.text);
                    break;
                case SDL_TEXTEDITING:
                    Input::FeedComposition(e.edit.text);
                    break;
                default:
                    break;
            }
        }
        return true;
    }

  private:
    static Vector2 ToScreen(SDL_Window* window, float x, float y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return Screen::WindowToScreen({x, y}, w, h);
    }

    // A press while an overlay shows goes to the overlay, and so does the rest of that press.
    bool Swallow(Vector2 p, bool down, long long pointer) {
        if (down) {
            if (!overlays_ || overlays_->empty()) return false;
            // The overlay expects y from the top, the reverse of ScreenRectOf.
            overlays_->Click(p.x, Screen::kDesignHeight - p.y);
            swallowing_ = pointer;
            return true;
        }
        // Tested without looking at the overlay, which the click may have closed: the release must
        // still be kept from the game. A press that began before the overlay opened is not
        // matched, so its release reaches the game.
        if (swallowing_ == pointer) {
            swallowing_ = kNone;
            return true;
        }
        return false;
    }

    // Must differ from -1, the mouse, and from finger ids, which may be 0.
    static constexpr long long kNone = -0x7ffffffffffffLL;
    ServiceOverlays* overlays_;
    long long swallowing_ = kNone;
};

}  // namespace

bool WindowLoop::Available() {
    // Starts the video subsystem if needed and leaves it up; Run finds it with SDL_WasInit.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
    return SDL_GetNumVideoDisplays() > 0;
}

int WindowLoop::Run(Engine& engine, double seconds, uint64_t* frames) {
    // Touches and the mouse are fed apart; SDL must not make one out of the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("The window cannot be opened: ") + SDL_GetError());
        return 1;
    }
    RenderModule* rm = RenderModule::Install(engine);
    auto owned = std::make_unique<WindowRenderer>("mellowcrumb", Time::vSyncCount() > 0);
    if (!owned->ok()) return 1;
    // The render module owns the renderer from the next line on; this pointer is good only until
    // SetRenderer is called again below.
    WindowRenderer* window = owned.get();
    rm->SetRenderer(std::move(owned));
    // SDL may begin with text input on; the loop switches it on only while Input asks for it.
    SDL_StopTextInput();

    ServicesModule& services = ServicesModule::Get();
    services.overlays().set_interactive(true);
    window->set_overlay([&](Renderer& r) {
        if (const ServiceOverlay* o = services.overlays().Current()) DrawServiceOverlay(r, *rm, *o);
    });

    Pump pump(&services.overlays());
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    uint64_t count = 0;
    while (engine.failure().empty() && (seconds < 0 || elapsed < seconds) &&
           !HeadlessDriver::StopRequested(engine)) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!pump.Events(window->window())) break;
        if (Input::imeActive() != static_cast<bool>(SDL_IsTextInputActive())) {
            if (Input::imeActive())
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the same point one frame earlier, so dt includes that frame's drawing and
        // delay.
        float dt = static_cast<float>((now - last) / freq);
        last = now;
        // The QA drivers play in the window as they do headless.
        HeadlessDriver::RunFrameHooks(engine);
        engine.Frame(dt);
        elapsed += dt;
        ++count;

        // Read afresh each frame, so the game can change the setting while it runs.
        bool vsync = Time::vSyncCount() > 0;
        window->SetVSync(vsync);
        if (!vsync) {
            int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
            double spent = (SDL_GetPerformanceCounter() - frameStart) / freq;
            // At 60 fps a frame has 16.7 ms; with 5 ms spent, 11.7 ms remain and the cast sleeps
            // 11. Rests of 1 ms or less are skipped.
            double wait = 1.0 / fps - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    if (frames) *frames = count;
    // The callback refers to locals of Run, so it must not outlive this call.
    window->set_overlay(nullptr);
    // A player has no terminal: the reason the game stops is shown before the window goes.
    if (!engine.failure().empty())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "mellowcrumb", engine.failure().c_str(),
                                 window->window());
    services.overlays().set_interactive(false);
    // Releases the window renderer while SDL video is still up; window is not to be used after
    // this.
    rm->SetRenderer(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!engine.failure().empty()) {
        std::fprintf(stderr, "mellowcrumb: %s\n", engine.failure().c_str());
        return 1;
    }
    return 0;
}

}  // namespace eng

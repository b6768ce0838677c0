#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in screen pixels of the 720 x 1280 design screen (origin bottom left, y up).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Backspace, Delete, Return, KeypadEnter, Escape, LeftArrow, RightArrow, Home, End };

// Touches, mouse and keys as the game reads them each frame. The SDL loop and tests feed events between
// frames; the input phase of the next frame turns them into this frame's state. Each finger changes phase at
// most once a frame (moves in a row merge), so a press and a release fed together show as Began, then
// Ended on the next frame. The left mouse button acts as one touch.
class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);  // index in [0, touchCount); anything else gives a default Touch
    static const std::vector<Touch>& touches();

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // The mouse wheel's turn this frame, in notches: y > 0 turned away from the player (up).
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // UTF-8 text committed this frame, and the text being composed by an input method.
    static const std::string& inputString();
    static const std::string& compositionString();
    // A text field asks for text input (the window loop switches the platform's text input on and off).
    static bool imeActive();
    static void set_imeActive(bool on);

    // Feeding. Finger ids are the feeder's own (SDL finger ids or test ids); the game sees small ids from 0.
    static void FeedTouchDown(long long finger, Vector2 screenPos);
    static void FeedTouchMove(long long finger, Vector2 screenPos);
    static void FeedTouchUp(long long finger, Vector2 screenPos);
    static void FeedTouchCancel(long long finger);
    static void FeedMouseButton(int button, bool down, Vector2 screenPos);
    static void FeedMouseMove(Vector2 screenPos);
    static void FeedMouseWheel(Vector2 notches);
    static void FeedKey(KeyCode key, bool down);
    static void FeedText(std::string_view utf8);
    static void FeedComposition(std::string_view utf8);
    // Drops every touch and held button (window focus lost); touches end with Canceled.
    static void CancelAll();
};

// The engine module behind Input; Install once per engine.
class InputModule : public EngineModule {
  public:
    static InputModule* Install(Engine& engine);
    static InputModule* Current();  // of the running engine, or nullptr

    void InputPhase() override;
    int order() const override { return -1000; }  // before anything that reads input

    struct Event {
        enum class Kind {
            Down,
            Move,
            Up,
            Cancel,
            MouseButton,
            MouseMove,
            MouseWheel,
            Key,
            Text,
            Composition
        };
        Kind kind = Kind::Move;
        long long pointer = 0;  // finger id, or kMousePointer for the mouse as a touch
        Vector2 pos;
        int button = 0;
        bool down = false;
        KeyCode key = KeyCode::Return;
        std::string text;
    };
    static constexpr long long kMousePointer = -0x7fffffff;
    void Push(Event e) { pending_.push_back(std::move(e)); }
    void CancelAll();

    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseHeld(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
    bool mouseDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
    bool mouseUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
    Vector2 mousePos() const { return mousePos_; }
    Vector2 mouseScroll() const { return mouseScroll_; }
    bool keyHeld(KeyCode k) const { return keyHeld_[static_cast<int>(k)]; }
    bool keyDown(KeyCode k) const { return keyDown_[static_cast<int>(k)]; }
    const std::string& text() const { return text_; }
    const std::string& composition() const { return composition_; }
    bool imeActive = false;

  private:
    struct Finger {
        long long pointer;
        int id;
    };
    int FingerIndex(long long pointer) const;
    int NextFreeId() const;
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e, std::vector<long long>& changed);

    std::vector<Event> pending_;
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;  // parallel to touches_
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    Vector2 mousePos_;
    Vector2 mouseScroll_;
    static constexpr int kKeys = 9;
    bool keyHeld_[kKeys] = {}, keyDown_[kKeys] = {};
    std::string text_, composition_;
};

}  // namespace eng

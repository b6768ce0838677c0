/*
 * Queues fed input events and turns them into the touch, mouse, key and text state of one frame.
 * The static Input functions push to the current InputModule or read from it, and give empty
 * results when there is none. InputPhase clears what lasts one frame, then runs the queue through
 * Apply; an event that would hide an earlier change of the same pointer goes back in the queue for
 * the next frame. touches_ and fingers_ share their indices, so entries must be added and erased
 * in both together.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

namespace {
// Returned by reference when no module exists, so these must outlive the call.
const std::vector<Touch> kNoTouches;
const std::string kEmpty;

InputModule* Mod() {
    return InputModule::Current();
}
void Push(InputModule::Event e) {
    // Without a current module the event is dropped.
    if (auto* m = Mod()) m->Push(std::move(e));
}
using Kind = InputModule::Event::Kind;
InputModule::Event Make(Kind k, long long pointer = 0, Vector2 pos = {}) {
    InputModule::Event e;
    e.kind = k;
    e.pointer = pointer;
    e.pos = pos;
    return e;
}
}  // namespace

InputModule* InputModule::Install(Engine& engine) {
    // A second Install on the same engine returns the module it already has.
    if (auto* m = engine.GetModule<InputModule>()) return m;
    return engine.AddModule<InputModule>();
}

InputModule* InputModule::Current() {
    return Engine::Exists() ? Engine::Get().GetModule<InputModule>() : nullptr;
}

int InputModule::FingerIndex(long long pointer) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].pointer == pointer) return static_cast<int>(i);
    return -1;
}

// The lowest id not in use is given out, so ids are reused: with 0 and 2 held, the next finger
// gets 1.
int InputModule::NextFreeId() const {
    for (int id = 0;; ++id) {
        bool used =
            std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

// The list `changed` names the pointers and buttons that have had their change this frame. True
// also covers events that are ignored, such as a release of an unknown finger, so that they leave
// the queue.
bool InputModule::Apply(const Event& e, std::vector<long long>& changed) {
    auto changedThisFrame = [&](long long p) {
        return std::find(changed.begin(), changed.end(), p) != changed.end();
    };
    switch (e.kind) {
        case Kind::Down: {
            int i = FingerIndex(e.pointer);
            if (i >= 0 && touches_[i].phase != TouchPhase::Ended &&
                touches_[i].phase != TouchPhase::Canceled) {
                // A second press of a held finger: the feeder lost a release; treat it as a move.
                Event mv = e;
                mv.kind = Kind::Move;
                return Apply(mv, changed);
            }
            if (i >= 0) return false;  // the previous touch of this finger ends this frame
            Touch t;
            t.fingerId = NextFreeId();
            t.position = e.pos;
            t.phase = TouchPhase::Began;
            touches_.push_back(t);
            fingers_.push_back({e.pointer, t.fingerId});
            changed.push_back(e.pointer);
            return true;
        }
        case Kind::Move: {
            int i = FingerIndex(e.pointer);
            if (i < 0) return true;  // a move of no touch
            Touch& t = touches_[i];
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return true;
            // A touch that began this frame must be seen as Began, so its move waits. One that is
            // already Moved can take further moves.
            if (changedThisFrame(e.pointer) && t.phase != TouchPhase::Moved) return false;
            // Moves in a row add up: from x 10 to 13 and then 18 gives a delta of 3 + 5 = 8.
            t.deltaPosition += e.pos - t.position;
            t.position = e.pos;
            t.phase = TouchPhase::Moved;
            if (!changedThisFrame(e.pointer)) changed.push_back(e.pointer);
            return true;
        }
        case Kind::Up:
        case Kind::Cancel: {
            int i = FingerIndex(e.pointer);
            if (i < 0) return true;
            Touch& t = touches_[i];
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return true;
            // A release waits if the touch began or moved this frame, or that phase would be
            // overwritten before the game reads it.
            if (changedThisFrame(e.pointer)) return false;
            if (e.kind == Kind::Up) {
                t.deltaPosition += e.pos - t.position;
                t.position = e.pos;
                t.phase = TouchPhase::Ended;
            } else {
                // A cancel event is fed without a position, so the last known one stays.
                t.phase = TouchPhase::Canceled;
            }
            changed.push_back(e.pointer);
            return true;
        }
        case Kind::MouseButton: {
            if (e.button < 0 || e.button > 2) return true;
            // One change of a button a frame, so that Down and Up are each seen.
            long long key = kMousePointer - 1 - e.button;
            // Button keys lie just below kMousePointer, from -1 for the left to -3 for the middle,
            // so they do not clash with the mouse's own touch in this list.
            if (changedThisFrame(key)) return false;
            if (e.button == 0) {
                Event t = e;
                t.kind = e.down ? Kind::Down : Kind::Up;
                t.pointer = kMousePointer;
                // The touch goes first: if it has to wait, the button state is still unchanged and
                // both take effect together later.
                if (!Apply(t, changed)) return false;
            }
            mousePos_ = e.pos;
            // A repeated press or release changes nothing and must not set mouseDown_ or mouseUp_
            // again.
            if (mouseHeld_[e.button] == e.down) return true;
            mouseHeld_[e.button] = e.down;
            (e.down ? mouseDown_ : mouseUp_)[e.button] = true;
            changed.push_back(key);
            return true;
        }
        case Kind::MouseMove: {
            // The mouse moves a touch only while the left button is held; otherwise just mousePos_
            // changes.
            if (mouseHeld_[0]) {
                Event t = e;
                t.kind = Kind::Move;
                t.pointer = kMousePointer;
                if (!Apply(t, changed)) return false;
            }
            mousePos_ = e.pos;
            return true;
        }
        case Kind::MouseWheel:
            mouseScroll_ = mouseScroll_ + e.pos;  // the turns of one frame add up
            return true;
        case Kind::Key: {
            int k = static_cast<int>(e.key);
            // Repeated presses of a held key do not set keyDown_ again. Keys never wait, so a
            // press and release in one frame leave keyDown_ true and keyHeld_ false.
            if (e.down && !keyHeld_[k]) keyDown_[k] = true;
            keyHeld_[k] = e.down;
            return true;
        }
        case Kind::Text:
            text_ += e.text;
            return true;
        case Kind::Composition:
            // Replaces the earlier text, and stays over frames until the next composition event or
            // CancelAll.
            composition_ = e.text;
            return true;
    }
    return true;
}

void InputModule::InputPhase() {
    // Touches that ended last frame go; the others stand still unless an event moves them.
    for (size_t i = 0; i < touches_.size();) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            // The same index leaves both lists, and i stays put because the next touch has moved
            // into its place.
            touches_.erase(touches_.begin() + static_cast<long>(i));
            fingers_.erase(fingers_.begin() + static_cast<long>(i));
        } else {
            touches_[i].phase = TouchPhase::Stationary;
            touches_[i].deltaPosition = {};
            ++i;
        }
    }
    for (int b = 0; b < 3; ++b)
        mouseDown_[b] = mouseUp_[b] = false;
    for (bool& k : keyDown_)
        k = false;
    text_.clear();
    mouseScroll_ = {};

    std::vector<Event> later;
    std::vector<long long> changed;
    std::vector<long long> blocked;  // pointers whose events wait, to keep their order
    for (auto& e : pending_) {
        // Button and move events of the mouse share one key, so a move cannot overtake a button
        // event that waits.
        long long key = e.kind == Kind::MouseButton || e.kind == Kind::MouseMove ? kMousePointer : e.pointer;
        bool ordered = e.kind != Kind::Key && e.kind != Kind::Text && e.kind != Kind::Composition &&
                       e.kind != Kind::MouseWheel;
        // Once one event of a pointer waits, its later ones wait too. Down, Up, Down of one finger
        // fed together give Began, Ended and Began on three successive frames.
        if (ordered && std::find(blocked.begin(), blocked.end(), key) != blocked.end()) {
            later.push_back(std::move(e));
            continue;
        }
        if (!Apply(e, changed)) {
            blocked.push_back(key);
            later.push_back(std::move(e));
        }
    }
    pending_ = std::move(later);
}

void InputModule::CancelAll() {
    // Queued events go first, so a press still waiting cannot take effect after the cancel.
    pending_.clear();
    for (auto& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    for (int b = 0; b < 3; ++b) {
        if (mouseHeld_[b]) mouseUp_[b] = true;
        mouseHeld_[b] = false;
    }
    for (bool& k : keyHeld_)
        k = false;
    composition_.clear();
}

int Input::touchCount() {
    auto* m = Mod();
    return m ? static_cast<int>(m->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
    const auto& t = touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::touches() {
    auto* m = Mod();
    return m ? m->touches() : kNoTouches;
}
bool Input::GetMouseButton(int b) {
    auto* m = Mod();
    return m && m->mouseHeld(b);
}
bool Input::GetMouseButtonDown(int b) {
    auto* m = Mod();
    return m && m->mouseDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    auto* m = Mod();
    return m && m->mouseUp(b);
}
Vector3 Input::mousePosition() {
    auto* m = Mod();
    return m ? Vector3(m->mousePos()) : Vector3{};
}
Vector2 Input::mouseScrollDelta() {
    auto* m = Mod();
    return m ? m->mouseScroll() : Vector2{};
}
bool Input::GetKey(KeyCode k) {
    auto* m = Mod();
    return m && m->keyHeld(k);
}
bool Input::GetKeyDown(KeyCode k) {
    auto* m = Mod();
    return m && m->keyDown(k);
}
// The reference is to the module's own buffer, which the next InputPhase clears; copy the text to
// keep it.
const std::string& Input::inputString() {
    auto* m = Mod();
    return m ? m->text() : kEmpty;
}
const std::string& Input::compositionString() {
    auto* m = Mod();
    return m ? m->composition() : kEmpty;
}
bool Input::imeActive() {
    auto* m = Mod();
    return m && m->imeActive;
}
void Input::set_imeActive(bool on) {
    if (auto* m = Mod()) m->imeActive = on;
}

void Input::FeedTouchDown(long long finger, Vector2 p) {
    Push(Make(Kind::Down, finger, p));
}
void Input::FeedTouchMove(long long finger, Vector2 p) {
    Push(Make(Kind::Move, finger, p));
}
void Input::FeedTouchUp(long long finger, Vector2 p) {
    Push(Make(Kind::Up, finger, p));
}
void Input::FeedTouchCancel(long long finger) {
    Push(Make(Kind::Cancel, finger));
}
void Input::FeedMouseButton(int button, bool down, Vector2 p) {
    auto e = Make(Kind::MouseButton, InputModule::kMousePointer, p);
    e.button = button;
    e.down = down;
    Push(std::move(e));
}
void Input::FeedMouseMove(Vector2 p) {
    Push(Make(Kind::MouseMove, InputModule::kMousePointer, p));
}
void Input::FeedMouseWheel(Vector2 notches) {
    // The turn travels in the event's pos, which Apply adds to mouseScroll_ and does not treat as
    // a screen point.
    Push(Make(Kind::MouseWheel, InputModule::kMousePointer, notches));
}
void Input::FeedKey(KeyCode key, bool down) {
    auto e = Make(Kind::Key);
    e.key = key;
    e.down = down;
    Push(std::move(e));
}
void Input::FeedText(std::string_view utf8) {
    auto e = Make(Kind::Text);
    // The text is copied because the event is read later, when the caller's buffer may be gone.
    e.text = std::string(utf8);
    Push(std::move(e));
}
void Input::FeedComposition(std::string_view utf8) {
    auto e = Make(Kind::Composition);
    e.text = std::string(utf8);
    Push(std::move(e));
}
void Input::CancelAll() {
    if (auto* m = Mod()) m->CancelAll();
}

}  // namespace eng

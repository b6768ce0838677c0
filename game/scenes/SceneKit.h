#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace eng {
class PhysicsMaterial2D;
class SkeletonAnimation;
class SpriteRenderer;
class UIButton;
}  // namespace eng

// The scene kit: every scene builder and template makes its objects, widgets and buttons with these.
//
//   namespace L {  // the scene's layout numbers, in one block at the top of its builder
//   constexpr eng::Vector3 kOk{-120, -355, 0};
//   const kit::ButtonLook kOkLook{"fe_ok_button", 200, 70, 3};
//   }
//   eng::GameObject* root = kit::ScreenRoot("fe_main_bg");
//   kit::Text("Caption", card, {0, 20, 0}, "TOTAL", 22, 5, {kInk, true, 160});
//   kit::Button("OkButton", pop, L::kOk, L::kOkLook, "OK",
//               kit::Call(main, "StartTurnPopUpOkButton", &Main::StartTurnPopUpOkButton));
//
// - A new child takes its parent's layer: a tree built under an interface root stays on its layer.
// - A click handler always names the component that receives it and the method it stands for (`Call`):
//   it never runs once that component is gone, and tests and the QA driver find the control by that name.
// - Positions, sizes, depths and button looks belong in the scene's layout block, not in the calls.
// - Every control stays inside the 720 x 1280 design screen (kScreenWidth, kScreenHeight).
namespace kit {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

// How a label draws: colour, weight and the box it shrinks its text into (width, and the room above the
// font size for the line height).
struct Ink {
    eng::Color color = eng::Color::white();
    bool bold = false;
    int width = 600;
    int room = 12;
};

// How a button draws: its sprite and size, and its caption (a caption width of 0 is the button's less 16).
struct ButtonLook {
    std::string sprite;
    int width = 0, height = 0, depth = 0;
    int captionSize = 34;
    Ink caption{eng::Color::white(), true, 0};
    bool outlined = true;
    // The caption's outline; a faint shade unless a bright button needs a solid ring to carry white.
    eng::Color outline{0, 0, 0, 0x60 / 255.f};
};

eng::Color Hex(const char* hex);

// Objects and widgets.
eng::GameObject* Obj(std::string_view name, eng::GameObject* parent = nullptr, eng::Vector3 pos = {});
eng::UISprite* Sprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth);
// A child object drawing one sprite.
eng::GameObject* Picture(std::string_view name, eng::GameObject* parent, eng::Vector3 pos,
                         const std::string& sprite, int w, int h, int depth);
eng::UILabel* Label(eng::GameObject* go, const std::string& text, int size, int depth, const Ink& ink = {});
// A child object with a label.
eng::UILabel* Text(std::string_view name, eng::GameObject* parent, eng::Vector3 pos, const std::string& text,
                   int size, int depth, const Ink& ink = {});
// A text of the language table: the key, and the number that takes its "{0}".
struct Key {
    explicit Key(std::string key, std::optional<int> fill = std::nullopt)
        : name(std::move(key)), number(fill) {}
    std::string name;
    std::optional<int> number;
};
// The text of `key` in the player's language, its "{0}" filled; the English text while no language is
// chosen yet.
std::string Words(const Key& key);
// A child object with a label showing the text of `key` in the player's language, in that language's
// font (bold or normal as the ink). A scene is built again when the language changes.
eng::UILabel* Text(std::string_view name, eng::GameObject* parent, eng::Vector3 pos, const Key& key, int size,
                   int depth, const Ink& ink = {});
eng::UILabel* Outlined(eng::UILabel* l, eng::Color color, float distance = 2);
// World-space pictures and skeletons (the board and what stands on it).
eng::SpriteRenderer* Look(eng::GameObject* go, const std::string& sprite, eng::Vector2 size, int order = 0);
eng::SkeletonAnimation* Skeleton(eng::GameObject* go, const std::string& skeleton);
// A ball's body: tagged "BALL" on the ball layer, a kinematic circle that never sleeps and collides
// continuously, so that no speed takes it through a wall or a block.
void BallBody(eng::GameObject* go, float radius, std::shared_ptr<eng::PhysicsMaterial2D> material);
// Puts the object and everything under it on `layer`.
void SetLayer(eng::GameObject* go, int layer);

// Handlers. `method` of `target`, skipped once the target is gone.
template <class T, class B>
eng::EventDelegate Call(T* target, std::string_view method, void (B::*fn)()) {
    static_assert(std::is_base_of_v<B, T>);
    eng::Ref<T> ref(target);
    return eng::EventDelegate(target, std::string(method), [ref, fn] {
        if (T* t = ref.get()) (t->*fn)();
    });
}
// A handler with a body of its own, named `method` and bound to `target`.
eng::EventDelegate Call(eng::Component* target, std::string_view method, std::function<void()> body);

// Buttons. A touch area the size of the object's widget and a button running `handler`.
eng::UIButton* Clickable(eng::GameObject* go, eng::EventDelegate handler);
// A button with a sprite and an optional caption.
eng::GameObject* Button(std::string_view name, eng::GameObject* parent, eng::Vector3 pos,
                        const ButtonLook& look, const std::string& caption, eng::EventDelegate handler);
// A button whose caption is the text of `caption`.
eng::GameObject* Button(std::string_view name, eng::GameObject* parent, eng::Vector3 pos,
                        const ButtonLook& look, const Key& caption, eng::EventDelegate handler);
// The caption label of a button made by `Button`.
eng::UILabel* Caption(eng::GameObject* button);
// An invisible touch catcher that keeps touches from what lies under it (the whole screen by default).
eng::GameObject* Blocker(std::string_view name, eng::GameObject* parent, int depth, int w = kScreenWidth,
                         int h = kScreenHeight, eng::Vector3 pos = {});

// The camera and interface root of a menu screen, with its background when given; returns the root.
eng::GameObject* ScreenRoot(const char* background);

}  // namespace kit

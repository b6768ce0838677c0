#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "common/PlayNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace eng {
class PhysicsMaterial2D;
class SpriteRenderer;
}  // namespace eng

// The pieces block templates are made of: pictures, numbers and colliders in the board's draw order.
namespace BlockTemplates {
constexpr float kCell = 95;
// Draw order on the board: blocks over the background, numbers over blocks, marks over numbers.
constexpr int kBlockOrder = 10;
constexpr int kTextOrder = 12;
constexpr int kMarkOrder = 30;

eng::GameObject* Child(eng::GameObject& parent, std::string_view name);
eng::SpriteRenderer* Look(eng::GameObject& g, const std::string& sprite, eng::Vector2 size,
                          int order = kBlockOrder);
eng::TextMesh* Number(eng::GameObject& g, int size, eng::Color color = eng::Color::white());
// The blocks' bouncy, frictionless material.
std::shared_ptr<eng::PhysicsMaterial2D> BlockMaterial();
// A box of the blocks' material.
void Box(eng::GameObject& g, eng::Vector2 size, bool trigger);
// The shake of an item block, whose end sends it to the marshmallow's collection.
void ItemShake(eng::GameObject& root);
// The hidden child "Touch" a touch skill shows to make the block tappable; answers it.
eng::GameObject* TapTarget(eng::GameObject& root, eng::Vector2 size);
// What a numbered block shows when hit: its animator ("isCrash" for a ball, "DoAniBomb" for a skill's
// damage) and the child "BlockBombHp" that shows the damage for a moment. A root that already has an
// animator of its own keeps it and gets no number (null).
eng::GameObject* HitLook(eng::GameObject& root);

// A numbered block: its picture on "sugar", its hit points on "BlockHp".
template <class Ctrl>
Ctrl* Numbered(eng::GameObject& root, const std::string& sprite, float turn = 0) {
    Box(root, {kCell, kCell}, false);
    eng::GameObject* sugar = Child(root, PlayNames::kSugar);
    Look(*sugar, sprite, {kCell, kCell});
    sugar->transform()->set_localRotationZ(turn);
    eng::GameObject* hp = Child(root, PlayNames::kBlockHp);
    Number(*hp, 34);
    auto* ctrl = root.AddComponent<Ctrl>();
    ctrl->objText = hp;
    ctrl->objTextBlockBombHp = HitLook(root);
    ctrl->objTouchBlock = TapTarget(root, {kCell, kCell});
    return ctrl;
}

// The width of a block over `cells` cells.
constexpr float Width(int cells) {
    return 100.f * static_cast<float>(cells) - 5.f;
}

// A numbered block over several cells: one picture, one collider, one number in the middle.
template <class Ctrl>
Ctrl* Wide(eng::GameObject& root, const std::string& sprite, int cells, float turn = 0) {
    Box(root, {Width(cells), kCell}, false);
    eng::GameObject* sugar = Child(root, PlayNames::kSugar);
    Look(*sugar, sprite, {Width(cells), kCell});
    sugar->transform()->set_localRotationZ(turn);
    eng::GameObject* hp = Child(root, PlayNames::kBlockHp);
    Number(*hp, 34);
    auto* ctrl = root.AddComponent<Ctrl>();
    ctrl->objText = hp;
    ctrl->objTextBlockBombHp = HitLook(root);
    ctrl->objTouchBlock = TapTarget(root, {Width(cells), kCell});
    return ctrl;
}

// The font size at which a caption of capitals fits across a cell, at most `largest`.
inline int CaptionSize(std::string_view caption, int largest) {
    // A bold capital with the outline takes about 0.8 of the font size.
    const float fits = (kCell - 16) / (0.8f * static_cast<float>(std::max<size_t>(caption.size(), 1)));
    return std::clamp(static_cast<int>(fits), 10, largest);
}

// A one-hit box: its picture and a small caption, with its number under the caption when it has one.
template <class Ctrl>
Ctrl* Pickup(eng::GameObject& root, const std::string& sprite, const char* caption, bool withNumber) {
    Box(root, {kCell, kCell}, false);
    eng::GameObject* look = Child(root, PlayNames::kSugar);
    Look(*look, sprite, {kCell - 10, kCell - 10});
    // Its shake sends it flying when the marshmallow collects the items.
    ItemShake(root);
    auto* ctrl = root.AddComponent<Ctrl>();
    if (caption) {
        eng::GameObject* cap = Child(root, "Caption");
        cap->transform()->set_localPosition({0, withNumber ? -28.f : 0.f, 0});
        Number(*cap, CaptionSize(caption, withNumber ? 16 : 24))->set_text(caption);
    }
    if (withNumber) {
        eng::GameObject* hp = Child(root, PlayNames::kBlockHp);
        hp->transform()->set_localPosition({0, 6, 0});
        Number(*hp, 30);
        ctrl->objText = hp;
    }
    return ctrl;
}
}  // namespace BlockTemplates

/*
 * Builds the parts that block templates are put together from: child objects, sprites, outlined
 * numbers, colliders, animators and the tap area. Each helper adds to the object it is given, and
 * those that make a sprite, text or child return it for the caller to adjust. HitLook and
 * TapTarget are built from the smaller helpers Child, Number and Look. Every collider made by Box
 * refers to one material, kept once per engine.
 */
#include "blocks/BlockTemplates.h"

#include <memory>

#include "common/PlayNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "play/PlayLayout.h"

namespace {
// One shared material per engine.
struct BlockMaterialHolder {
    std::shared_ptr<eng::PhysicsMaterial2D> material =
        std::make_shared<eng::PhysicsMaterial2D>("Block", 1.f, 0.f);
};
}  // namespace

namespace BlockTemplates {
// Hands out the holder's own pointer, not a copy, so changing the material through it changes
// every box that uses it.
std::shared_ptr<eng::PhysicsMaterial2D> BlockMaterial() {
    return eng::Engine::Get().Local<BlockMaterialHolder>().material;
}
}  // namespace BlockTemplates

namespace BlockTemplates {

eng::GameObject* Child(eng::GameObject& parent, std::string_view name) {
    return eng::GameObject::Create(std::string(name), &parent);
}

eng::SpriteRenderer* Look(eng::GameObject& g, const std::string& sprite, eng::Vector2 size, int order) {
    auto* r = g.AddComponent<eng::SpriteRenderer>(sprite);
    r->set_size(size);
    r->set_sortingOrder(order);
    return r;
}

eng::TextMesh* Number(eng::GameObject& g, int size, eng::Color color) {
    auto* t = g.AddComponent<eng::TextMesh>();
    t->set_font({"fontKBIZ_B", eng::Font::Weight::Bold});
    t->set_fontSize(size);
    t->set_color(color);
    t->set_outline(2);
    t->set_outlineColor({0.25f, 0.12f, 0.05f, 1});
    t->set_sortingOrder(kTextOrder);
    return t;
}

void Box(eng::GameObject& g, eng::Vector2 size, bool trigger) {
    auto* box = g.AddComponent<eng::BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    box->set_sharedMaterial(BlockMaterial());
}

void ItemShake(eng::GameObject& root) {
    root.AddComponent<eng::Animator>()->set_controller("ItemBlock");
}

// Call this after ItemShake or any other step that gives the root an animator: the test below sees
// only what is already there.
eng::GameObject* HitLook(eng::GameObject& root) {
    if (root.GetComponent<eng::Animator>()) return nullptr;
    root.AddComponent<eng::Animator>()->set_controller("Block");
    eng::GameObject* bomb = Child(root, "BlockBombHp");
    // With a cell of 95 this is 47.5 - 14 = 33.5 above the centre.
    bomb->transform()->set_localPosition({0, kCell * 0.5f - 14, 0});
    eng::TextMesh* text = Number(*bomb, 24, {1, 0.36f, 0.3f, 1});
    // Number has just set order 12; 30 lifts the damage over the block's own hit points.
    text->set_sortingOrder(kMarkOrder);
    return bomb;
}

eng::GameObject* TapTarget(eng::GameObject& root, eng::Vector2 size) {
    eng::GameObject* touch = Child(root, "Touch");
    // Taps are read on the interface layer, over the board.
    touch->set_layer(PlayLayout::kUILayer);
    Look(*touch, "tap_target", size, kMarkOrder);
    auto* box = touch->AddComponent<eng::BoxCollider>();
    box->size = {size.x, size.y, 1};
    touch->SetActive(false);
    return touch;
}

}  // namespace BlockTemplates

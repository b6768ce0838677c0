/*
 * Creates the objects and widgets that scene code lays out. Each builder returns what it made, so
 * the caller can go on setting it up.
 */
#include "scenes/UiBuild.h"

#include "engine/ui/BoxCollider.h"

namespace uibuild {

eng::GameObject* Child(const std::string& name, eng::GameObject* parent, eng::Vector3 localPosition) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_localPosition(localPosition);
    return go;
}

eng::UISprite* Sprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth) {
    auto* s = go->AddComponent<eng::UISprite>();
    s->set_spriteName(sprite);
    s->SetDimensions(w, h);
    s->set_depth(depth);
    return s;
}

eng::UILabel* Label(eng::GameObject* go, const std::string& text, int size, int depth, bool bold, int width) {
    auto* l = go->AddComponent<eng::UILabel>();
    l->set_text(text);
    l->set_fontSize(size);
    l->set_depth(depth);
    // The box is 12 units taller than the font size, so a size of 30 gives a height of 42.
    l->SetDimensions(width, size + 12);
    l->set_font(eng::Font{"KBIZ_B", bold ? eng::Font::Weight::Bold : eng::Font::Weight::Regular});
    return l;
}

eng::UISprite* ButtonSprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth) {
    auto* s = Sprite(go, sprite, w, h, depth);
    // Added last, when the sprite already has its dimensions.
    go->AddComponent<eng::BoxCollider>();
    return s;
}

}  // namespace uibuild

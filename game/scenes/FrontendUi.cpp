/*
 * Wraps the uibuild helpers in layers from which screens are assembled: Obj makes a child, Picture
 * and Text put a sprite or a label on one, and Button joins a sprite, a click handler and an
 * optional caption. ScreenRoot supplies the object that a screen's widgets hang under, along with
 * a camera that stands outside that tree.
 */
#include "scenes/FrontendUi.h"

#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "scenes/UiBuild.h"

namespace FrontendUi {

eng::GameObject* Obj(const std::string& name, eng::GameObject* parent, eng::Vector3 pos) {
    return uibuild::Child(name, parent, pos);
}

eng::UISprite* Sprite(eng::GameObject* go, const std::string& sprite, int w, int h, int depth) {
    return uibuild::Sprite(go, sprite, w, h, depth);
}

eng::GameObject* Picture(const std::string& name, eng::GameObject* parent, eng::Vector3 pos,
                         const std::string& sprite, int w, int h, int depth) {
    eng::GameObject* g = Obj(name, parent, pos);
    Sprite(g, sprite, w, h, depth);
    return g;
}

eng::UILabel* Label(eng::GameObject* go, const std::string& text, int size, int depth, eng::Color color,
                    bool bold, int width) {
    eng::UILabel* l = uibuild::Label(go, text, size, depth, bold, width);
    l->set_color(color);
    return l;
}

eng::UILabel* Text(const std::string& name, eng::GameObject* parent, eng::Vector3 pos,
                   const std::string& text, int size, int depth, eng::Color color, bool bold, int width) {
    return Label(Obj(name, parent, pos), text, size, depth, color, bold, width);
}

// Adds a collider and a button without looking for existing ones, so call it once per object. The
// callback is moved into the delegate together with its method name.
void Clickable(eng::GameObject* go, const std::string& method, std::function<void()> fn) {
    go->AddComponent<eng::BoxCollider>();
    auto* b = go->AddComponent<eng::UIButton>();
    eng::EventDelegate::Add(b->onClick, eng::EventDelegate(std::move(fn), method));
}

eng::GameObject* Button(const std::string& name, eng::GameObject* parent, eng::Vector3 pos,
                        const std::string& sprite, int w, int h, int depth, const std::string& caption,
                        const std::string& method, std::function<void()> fn, int captionSize) {
    eng::GameObject* b = Obj(name, parent, pos);
    Sprite(b, sprite, w, h, depth);
    Clickable(b, method, std::move(fn));
    // An empty caption creates no label child at all. Otherwise the text lies one depth above the
    // sprite and is 16 units narrower than the button, so a button 220 wide gets a caption of 204.
    if (!caption.empty()) {
        eng::UILabel* l =
            Text("Label", b, {0, 0, 0}, caption, captionSize, depth + 1, eng::Color::white(), true, w - 16);
        l->set_effectStyle(eng::UILabel::Effect::Outline);
        l->set_effectColor(Hex("#00000060"));
        l->set_effectDistance({2, 2});
    }
    return b;
}

eng::Color Hex(const char* hex) {
    return eng::Color::FromHex(hex);
}

// A null background leaves the root without a backdrop. The backdrop takes depth 0, so widgets on
// this panel need a higher depth to show above it.
eng::GameObject* ScreenRoot(const char* background) {
    eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<eng::Camera>()->set_backgroundColor(Hex("#1A0F1F"));
    camGo->AddComponent<eng::UICamera>();
    eng::GameObject* root = eng::GameObject::Create("UI Root");
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<eng::UIPanel>();
    if (background) Picture("Background", root, {0, 0, 0}, background, 720, 1280, 0);
    return root;
}

}  // namespace FrontendUi

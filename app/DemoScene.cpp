/*
 * Fills a scene by hand with UI widgets, sprites and a small physics box, then leaves the
 * components to run on their own. Register only stores a callback; Build does its work when the
 * scene is loaded. Build first makes the camera object, then the UI root that the widgets hang
 * from, then the world objects, which have no parent. Small helpers cover the steps that repeat:
 * make a child, give it a sprite, give it a label. The click handler runs after Build has
 * returned, so it keeps Ref handles and a shared counter.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

namespace eng {

namespace {

UISprite* AddSprite(GameObject* go, const std::string& name, int w, int h, int depth) {
    auto* s = go->AddComponent<UISprite>();
    s->set_spriteName(name);
    s->SetDimensions(w, h);
    s->set_depth(depth);
    return s;
}

// The box starts 640 wide and 12 taller than the font size, so size 64 gives 640 x 76. The button,
// toggle and item captions call SetDimensions again afterwards to get a narrower box.
UILabel* AddLabel(GameObject* go, const std::string& text, int size, int depth, bool bold = false) {
    auto* l = go->AddComponent<UILabel>();
    l->set_text(text);
    l->set_fontSize(size);
    l->set_depth(depth);
    l->SetDimensions(640, size + 12);
    l->set_font(Font{"Default", bold ? Font::Weight::Bold : Font::Weight::Regular});
    return l;
}

GameObject* Child(std::string_view name, GameObject* parent, Vector3 pos) {
    GameObject* go = GameObject::Create(std::string(name), parent);
    go->transform()->set_localPosition(pos);
    return go;
}

}  // namespace

void DemoScene::Register() {
    SceneManager::Register(kName, [] { Build(); });
}

void DemoScene::Build() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<Camera>()->set_backgroundColor(Color::FromHex("#161225"));
    camGo->AddComponent<UICamera>();

    GameObject* root = GameObject::Create(std::string(UINames::kRoot));
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>();
    AddSprite(Child("Background", root, {0, 0}), "demo_bg", 720, 1280, 0);

    GameObject* title = Child("Title", root, {0, 540});
    UILabel* t = AddLabel(title, "mellowcrumb", 64, 2, true);
    t->set_effectStyle(UILabel::Effect::Outline);
    t->set_effectColor(Color::FromHex("#F25C78"));
    t->set_effectDistance({3, 3});
    AddLabel(Child("Greeting", root, {0, 460}), "안녕하세요! 달콤한 하루 되세요", 36, 2);

    // A button that counts its clicks.
    GameObject* button = Child("Button", root, {0, 340});
    AddSprite(button, "demo_button", 300, 90, 3);
    button->AddComponent<BoxCollider>();
    auto* btn = button->AddComponent<UIButton>();
    UILabel* caption = AddLabel(Child(UINames::kLabel, button, {0, 0}), "Play", 40, 4, true);
    caption->SetDimensions(280, 60);
    Ref<UILabel> counter = AddLabel(Child("Clicks", root, {0, 260}), "Clicks: 0", 30, 2);
    Ref<GameObject> buttonRef = button;
    // The count lives on the heap because the handler outlives this function; copies of the lambda
    // then add to the same number.
    auto clicks = std::make_shared<int>(0);
    EventDelegate::Add(btn->onClick, EventDelegate(btn, "CountClick", [counter, clicks, buttonRef] {
                           ++*clicks;
                           // Label and button are looked up afresh at each click and skipped when
                           // gone; the count still goes up.
                           if (UILabel* l = counter.get()) l->set_text("Clicks: " + std::to_string(*clicks));
                           if (GameObject* b = buttonRef.get()) {
                               // The scale jumps to 1.1 and the tween brings it back to 1 over 0.2
                               // seconds. A click during a running tween sets 1.1 anew, so each
                               // click shows.
                               b->transform()->set_localScale({1.1f, 1.1f, 1});
                               TweenScale::Begin(b, 0.2f, {1, 1, 1});
                           }
                       }));

    // Two toggles of one group.
    const char* names[] = {"Sound", "Music"};
    for (int i = 0; i < 2; ++i) {
        GameObject* tg = Child(std::string("Toggle") + names[i], root, {i == 0 ? -200.f : 120.f, 160});
        AddSprite(tg, "demo_check_off", 60, 60, 3);
        tg->AddComponent<BoxCollider>();
        auto* toggle = tg->AddComponent<UIToggle>();
        toggle->group = 1;
        toggle->startsActive = i == 0;
        toggle->activeSprite = AddSprite(Child("Check", tg, {0, 0}), "demo_check_on", 36, 36, 4);
        UILabel* l = AddLabel(Child(UINames::kLabel, tg, {50, 0}), names[i], 32, 4);
        l->set_pivot(UIWidget::Pivot::Left);
        l->SetDimensions(200, 44);
    }

    // A progress bar.
    GameObject* bar = Child("Progress", root, {0, 60});
    auto* pb = bar->AddComponent<UIProgressBar>();
    pb->backgroundWidget = AddSprite(bar, "demo_bar_bg", 500, 30, 3);
    pb->foregroundWidget = AddSprite(Child("Foreground", bar, {0, 0}), "demo_bar_fg", 500, 30, 4);
    pb->set_value(0.6f);

    // A clipped scroll view of grid items.
    AddSprite(Child("ListBack", root, {0, -180}), "demo_panel", 620, 320, 1);
    GameObject* sv = Child(UINames::kScrollView, root, {0, -180});
    auto* panel = sv->AddComponent<UIPanel>();
    panel->set_depth(1);
    panel->set_clipping(UIPanel::Clipping::SoftClip);
    // The window is 600 x 300 inside the 620 x 320 back panel, which leaves a rim of 10 on each
    // side.
    panel->SetClipRegion({0, 0}, {600, 300});
    auto* scroll = sv->AddComponent<UIScrollView>();
    scroll->movement = UIScrollView::Movement::Vertical;
    GameObject* gridGo = Child(UINames::kGrid, sv, {-195, 100});
    auto* grid = gridGo->AddComponent<UIGrid>();
    // Twelve items at three per line make four rows, 4 x 95 = 380 high against a clip height of
    // 300, so there is something to scroll.
    grid->maxPerLine = 3;
    grid->cellWidth = 195;
    grid->cellHeight = 95;
    for (int i = 0; i < 12; ++i) {
        // Items are created at the grid's origin; placing them is left to UIGrid. Object names
        // count from 0, captions from 1.
        GameObject* item = Child("Item" + std::to_string(i), gridGo, {0, 0});
        AddSprite(item, "demo_item", 170, 80, 1);
        item->AddComponent<BoxCollider>();
        item->AddComponent<UIDragScrollView>();
        AddLabel(Child(UINames::kLabel, item, {0, 0}), "Item " + std::to_string(i + 1), 28, 2)
            ->SetDimensions(160, 40);
    }

    // World objects: a sprite and the ball in its box.
    GameObject* star = GameObject::Create("Star");
    star->transform()->set_localPosition({-260, -480, 0});
    auto* starSprite = star->AddComponent<SpriteRenderer>("demo_star");
    starSprite->set_sortingLayer(5);
    starSprite->set_sortingOrder(1);
    GameObject* box = GameObject::Create("BallBox");
    box->transform()->set_localPosition({0, -500, 0});
    box->AddComponent<SpriteRenderer>("demo_box")->set_sortingLayer(5);
    // The ball bounces off four walls without losing speed.
    auto bouncy = std::make_shared<PhysicsMaterial2D>("Bouncy", 1.f, 0.f);
    // Positions are centres, so the left wall at -355 with width 10 has its inner face at -350.
    // With the others this leaves a room of 700 x 240 around (0, -500).
    struct Wall {
        const char* name;
        Vector2 pos, size;
    } walls[] = {{"WallLeft", {-355, -500}, {10, 260}},
                 {"WallRight", {355, -500}, {10, 260}},
                 {"WallTop", {0, -375}, {720, 10}},
                 {"WallBottom", {0, -625}, {720, 10}}};
    for (const Wall& w : walls) {
        GameObject* go = GameObject::Create(w.name);
        go->transform()->set_localPosition({w.pos.x, w.pos.y, 0});
        auto* col = go->AddComponent<BoxCollider2D>();
        col->set_size(w.size);
        col->set_sharedMaterial(bouncy);
    }
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->set_localPosition({0, -500, 0});
    ball->AddComponent<SpriteRenderer>("demo_ball")->set_sortingLayer(6);
    auto* body = ball->AddComponent<Rigidbody2D>();
    // Gravity would change the ball's speed as it rises and falls; without it the start speed,
    // about 522 as the length of (420, 310), carries on from wall to wall.
    body->set_gravityScale(0);
    // The walls are only 10 thick, so a fast ball is checked along its path and not just where
    // each step ends.
    body->set_collisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->set_radius(12);
    circle->set_sharedMaterial(bouncy);
    body->set_velocity({420, 310});
}

}  // namespace eng

#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/test/Harness.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace eng::uitest {

// An interface over the design screen: a camera at the origin (screen = world + (360, 640)) and a root
// panel, built in the test's harness.
class UIFixture : public ::testing::Test {
  protected:
    test::Harness h;
    GameObject* root = nullptr;

    void SetUp() override {
        GameObject* cam = GameObject::Create("UICam");
        cam->AddComponent<Camera>();
        cam->AddComponent<UICamera>();
        root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
    }

    static Vector2 ToScreen(Vector2 world) { return {world.x + 360, world.y + 640}; }

    static GameObject* Make(const std::string& name, GameObject* parent, Vector2 pos) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->set_localPosition({pos.x, pos.y, 0});
        return go;
    }
    static UISprite* Sprite(GameObject* go, int w, int hgt, int depth) {
        auto* s = go->AddComponent<UISprite>();
        s->set_spriteName("white");
        s->SetDimensions(w, hgt);
        s->set_depth(depth);
        return s;
    }
    // A sprite with a touch area and a button that records its clicks into `log`.
    static UIButton* Button(const std::string& name, GameObject* parent, Vector2 pos, int w, int hgt,
                            int depth, std::vector<std::string>& log) {
        GameObject* go = Make(name, parent, pos);
        Sprite(go, w, hgt, depth);
        go->AddComponent<BoxCollider>();
        auto* b = go->AddComponent<UIButton>();
        EventDelegate::Add(b->onClick, EventDelegate(b, "Record", [&log, name] { log.push_back(name); }));
        return b;
    }
    void TapWorld(Vector2 world) { h.Tap(world); }
};

}  // namespace eng::uitest

#include "scenes/LoginScene.h"

#include "data/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/FrontendUi.h"
#include "screens/Login.h"
#include "screens/Logo.h"

using namespace FrontendUi;
using eng::GameObject;

namespace {

constexpr int kTouchBlockDepth = 40;

GameObject* Sprinkles(GameObject* parent) {
    GameObject* s = Obj("Sprinkles", parent);
    struct P {
        float x, y, rot;
        const char* sprite;
    } ps[] = {{-290, 560, 30, "fe_sprinkle_pink"},    {-180, 470, -20, "fe_sprinkle_mint"},
              {240, 540, 60, "fe_sprinkle_yellow"},   {300, 420, -40, "fe_sprinkle_pink"},
              {-300, -120, 15, "fe_sprinkle_yellow"}, {280, -60, -70, "fe_sprinkle_mint"},
              {-230, -480, 80, "fe_sprinkle_mint"},   {200, -530, 20, "fe_sprinkle_pink"},
              {-60, 600, -55, "fe_sprinkle_mint"},    {90, -590, 45, "fe_sprinkle_yellow"}};
    int i = 0;
    for (const P& p : ps) {
        GameObject* g = Picture("Sprinkle" + std::to_string(i++), s, {p.x, p.y, 0}, p.sprite, 14, 44, 1);
        g->transform()->set_localRotationZ(p.rot);
    }
    return s;
}

GameObject* Story(GameObject* root, const std::string& name, const char* bg, const char* art,
                  const char* accent, const std::string& method, std::function<void()> fn) {
    GameObject* story = Obj(name, root);
    Sprite(story, bg, 720, 1280, 20);
    Clickable(story, method, std::move(fn));
    Picture("Frame", story, {0, 80, 0}, "fe_story_frame", 620, 760, 21);
    if (accent) Picture("Accent", story, {170, 330, 0}, accent, 200, 200, 22);
    Picture("Art", story, {0, 80, 0}, art, 280, 280, 23);
    Picture("Next", story, {270, -560, 0}, "fe_story_next", 60, 60, 23);
    story->SetActive(false);
    return story;
}

}  // namespace

void LoginScene::BuildLogo() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<eng::Camera>()->set_backgroundColor(Hex("#1A0F1F"));
    GameObject::Create("Logo")->AddComponent<Logo>();
}

void LoginScene::BuildLogin() {
    // The tables' keeper lives on across scenes; a language change destroys it and this scene makes it anew.
    if (!eng::FindObjectOfType<DataMgr>(true)) DataMgr::CreateWithReaders();

    GameObject* script = GameObject::Create("LoginScript");
    Login* login = script->AddComponent<Login>();
    eng::Ref<Login> L = login;

    GameObject* root = ScreenRoot("fe_login_bg");
    Picture("Band", root, {0, 460, 0}, "fe_login_band", 720, 360, 1);
    Sprinkles(root);

    // Touching anywhere on the title leads on.
    GameObject* touchArea = Obj("TouchArea", root);
    Sprite(touchArea, "fe_clear", 720, 1280, 2);
    Clickable(touchArea, "GoMainScene", [L] {
        if (L) L->GoMainScene();
    });

    GameObject* title = Obj("Title", root, {0, 160, 0});
    Picture("Plate", title, {0, 0, 0}, "fe_title_plate", 600, 240, 5);
    Picture("Cake", title, {-250, 150, 0}, "fe_title_cake", 150, 130, 6);
    Picture("Donut", title, {250, 140, 0}, "fe_title_donut", 120, 120, 6);
    Picture("Candy", title, {230, -130, 0}, "fe_title_candy", 90, 90, 6);
    eng::UILabel* name = Text("Name", title, {0, 20, 0}, "Mellow Crumb", 84, 7, Hex("#C2185B"), true, 560);
    name->set_effectStyle(eng::UILabel::Effect::Outline);
    name->set_effectColor(Hex("#FFFFFF"));
    name->set_effectDistance({4, 4});
    Text("Tagline", title, {0, -70, 0}, "aim - bounce - crumble", 30, 7, Hex("#8E44AD"), false, 520);
    GameObject* koTitle = Obj("KoTitle", title, {0, -160, 0});
    Sprite(koTitle, "fe_title_ribbon", 360, 70, 8);
    Text("Label", koTitle, {0, 0, 0}, "멜로우 크럼", 40, 9, eng::Color::white(), true, 340);
    koTitle->SetActive(false);

    GameObject* prompt = Obj("TouchScreen", root, {0, -360, 0});
    Sprite(prompt, "fe_touch_pill", 460, 76, 10);
    eng::UILabel* promptLabel = Text("Label", prompt, {0, 0, 0}, "", 36, 11, eng::Color::white(), true, 440);

    // Lies over the title until the player's state is known.
    GameObject* block = Obj("TouchBlock", root);
    Sprite(block, "fe_clear", 720, 1280, kTouchBlockDepth);
    Clickable(block, "Block", [] {});

    GameObject* story1 =
        Story(root, "Story1", "fe_story1_bg", "fe_story_party", "fe_story_moon", "PushStory_1", [L] {
            if (L) L->PushStory_1();
        });
    GameObject* story2 = Story(root, "Story2", "fe_story2_bg", "fe_story_cakes", nullptr, "PushStory_2", [L] {
        if (L) L->PushStory_2();
    });
    GameObject* story3 =
        Story(root, "Story3", "fe_story3_bg", "fe_story_witch", "fe_story_moon", "PushStory_3", [L] {
            if (L) L->PushStory_3();
        });

    GameObject* fadeIn = Picture("FadeIn", root, {0, 0, 0}, "fe_fade", 720, 1280, 60);
    fadeIn->SetActive(false);
    GameObject* fadeOut = Picture("FadeOut", root, {0, 0, 0}, "fe_fade", 720, 1280, 60);
    fadeOut->SetActive(false);

    // Developer buttons, above the touch blocker so that they work while the state loads.
    GameObject* debug = Obj("DebugButtons", root, {0, 600, 0});
    struct D {
        const char* name;
        void (Login::*fn)();
    } ds[] = {{"ResetTuto", &Login::ResetTuto},           {"Skip", &Login::Skip},
              {"ResetIngameBox", &Login::ResetIngameBox}, {"SaveData", &Login::SaveData},
              {"DeleteData", &Login::DeleteData},         {"LoadData", &Login::LoadData},
              {"LoadCharlist", &Login::LoadCharlist}};
    int i = 0;
    for (const D& d : ds) {
        auto fn = d.fn;
        float x = -306 + 102 * static_cast<float>(i++);
        Button(
            d.name, debug, {x, 0, 0}, "fe_debug_button", 96, 44, 50, d.name, d.name,
            [L, fn] {
                if (L) (L.get()->*fn)();
            },
            14);
    }
    debug->SetActive(false);

    login->labelTouchScreen = promptLabel;
    login->objStory1 = story1;
    login->objStory2 = story2;
    login->objStory3 = story3;
    login->objLogin = title;
    login->objSprite = fadeIn;
    login->objSprite_Out = fadeOut;
    login->objKoTitle = koTitle;
    login->objTouch = block;
    login->objDebugButtons = debug;
}

/*
 * Builds the first two screens and connects them to their controllers. The logo screen needs just
 * a camera and an object carrying Logo. The login screen makes sure a DataMgr exists, creates the
 * Login component, then lays out the title, prompt, story pages, fades and developer buttons under
 * one root. Touches reach Login through delegates bound to that component, so it is made before
 * the widgets; its object fields are filled last, once those objects exist.
 */
#include "scenes/LoginScene.h"

#include "common/LoginNames.h"
#include "common/MessageNames.h"
#include "data/DataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UINames.h"
#include "scenes/SceneKit.h"
#include "screens/Login.h"
#include "screens/Logo.h"

using namespace kit;
using eng::GameObject;

namespace {

namespace L {
constexpr eng::Vector3 kBand{0, 460, 0};
constexpr eng::Vector3 kTitle{0, 160, 0};
constexpr eng::Vector3 kPrompt{0, -360, 0};
constexpr eng::Vector3 kDebugRow{0, 600, 0};
// Button centres stand 102 apart and a button is 96 wide, which leaves a gap of 6.
constexpr float kDebugStep = 102;
// These depths stack the layers of the login screen: the title and prompt use 1 to 11, a story
// page 20 to 23, the blocker 40, the developer buttons 50 and the fades 60. A new layer has to fit
// into that order.
constexpr int kTouchBlockDepth = 40;
constexpr int kStoryDepth = 20;
constexpr int kFadeDepth = 60;
const ButtonLook kDebugLook{"fe_debug_button", 96, 44, 50, 14};
}  // namespace L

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
    // The running number keeps the sibling names distinct, from Sprinkle0 to Sprinkle9.
    int i = 0;
    for (const P& p : ps) {
        GameObject* g = Picture("Sprinkle" + std::to_string(i++), s, {p.x, p.y, 0}, p.sprite, 14, 44, 1);
        g->transform()->set_localRotationZ(p.rot);
    }
    return s;
}

// Makes one story page. The full-screen background is itself the button, so a touch anywhere on
// the page runs `next`, and the "Next" picture is just a sign. The page comes back hidden.
GameObject* Story(GameObject* root, const std::string& name, const char* bg, const char* art,
                  const char* accent, eng::EventDelegate next) {
    constexpr int d = L::kStoryDepth;
    GameObject* story = Picture(name, root, {}, bg, kScreenWidth, kScreenHeight, d);
    Clickable(story, std::move(next));
    Picture("Frame", story, {0, 80, 0}, "fe_story_frame", 620, 760, d + 1);
    // `accent` may be null, as it is for Story2; the page then has no accent picture.
    if (accent) Picture("Accent", story, {170, 330, 0}, accent, 200, 200, d + 2);
    Picture("Art", story, {0, 80, 0}, art, 280, 280, d + 3);
    Picture("Next", story, {270, -560, 0}, "fe_story_next", 60, 60, d + 3);
    story->SetActive(false);
    return story;
}

}  // namespace

// Sets up its own camera and tags it, because this screen is not built on a ScreenRoot.
void LoginScene::BuildLogo() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->AddComponent<eng::Camera>()->set_backgroundColor(Hex("#1A0F1F"));
    GameObject::Create("Logo")->AddComponent<Logo>();
}

void LoginScene::BuildLogin() {
    // The tables' keeper lives on across scenes; a language change destroys it and this scene makes it anew.
    if (!eng::FindObjectOfType<DataMgr>(true)) DataMgr::CreateWithReaders();

    GameObject* script = Obj(LoginNames::kLoginScript);
    Login* login = script->AddComponent<Login>();

    GameObject* root = ScreenRoot("fe_login_bg");
    Picture("Band", root, L::kBand, "fe_login_band", 720, 360, 1);
    Sprinkles(root);

    // Touching anywhere on the title leads on.
    GameObject* touchArea = Picture("TouchArea", root, {}, "fe_clear", kScreenWidth, kScreenHeight, 2);
    Clickable(touchArea, Call(login, MessageNames::kGoMainScene, &Login::GoMainScene));

    GameObject* title = Obj("Title", root, L::kTitle);
    Picture("Plate", title, {0, 0, 0}, "fe_title_plate", 600, 240, 5);
    Picture("Cake", title, {-250, 150, 0}, "fe_title_cake", 150, 130, 6);
    Picture("Donut", title, {250, 140, 0}, "fe_title_donut", 120, 120, 6);
    Picture("Candy", title, {230, -130, 0}, "fe_title_candy", 90, 90, 6);
    // The card's words in either language, one shown at a time in the same place.
    struct Words {
        const char *object, *name, *tagline;
        int nameSize;  // the largest at which the name fits the card whole
    };
    auto words = [&](const Words& w) {
        GameObject* g = Obj(w.object, title);
        Outlined(Text("Name", g, {0, 20, 0}, w.name, w.nameSize, 7, {Hex("#C2185B"), true, 560}),
                 Hex("#FFFFFF"), 4);
        Text("Tagline", g, {0, -70, 0}, w.tagline, 30, 7, {Hex("#8E44AD"), false, 520});
        return g;
    };
    // Both cards stand at the same spot on the plate, so one has to be hidden. English shows at
    // first, and Login gets both objects to switch between.
    GameObject* enTitle = words({"EnTitle", "Mellow Crumb", "aim - bounce - crumble", 64});
    GameObject* koTitle = words({"KoTitle", "멜로우 크럼", "조준 - 튕기기 - 부수기", 84});
    koTitle->SetActive(false);

    GameObject* prompt = Picture("TouchScreen", root, L::kPrompt, "fe_touch_pill", 460, 76, 10);
    eng::UILabel* promptLabel =
        Text(eng::UINames::kLabel, prompt, {}, "", 36, 11, {eng::Color::white(), true, 440});

    // Lies over the title until the player's state is known.
    GameObject* block = Blocker("TouchBlock", root, L::kTouchBlockDepth);

    GameObject* story1 = Story(root, "Story1", "fe_story1_bg", "fe_story_party", "fe_story_moon",
                               Call(login, MessageNames::kPushStory1, &Login::PushStory_1));
    GameObject* story2 = Story(root, "Story2", "fe_story2_bg", "fe_story_cakes", nullptr,
                               Call(login, MessageNames::kPushStory2, &Login::PushStory_2));
    GameObject* story3 = Story(root, "Story3", "fe_story3_bg", "fe_story_witch", "fe_story_moon",
                               Call(login, MessageNames::kPushStory3, &Login::PushStory_3));

    // Both fades fill the screen at the same depth and start hidden. They are separate objects
    // because Login holds them in separate fields, objSprite and objSprite_Out.
    GameObject* fadeIn = Picture("FadeIn", root, {}, "fe_fade", kScreenWidth, kScreenHeight, L::kFadeDepth);
    fadeIn->SetActive(false);
    GameObject* fadeOut = Picture("FadeOut", root, {}, "fe_fade", kScreenWidth, kScreenHeight, L::kFadeDepth);
    fadeOut->SetActive(false);

    // Developer buttons, above the touch blocker so that they work while the state loads.
    GameObject* debug = Obj("DebugButtons", root, L::kDebugRow);
    struct D {
        const char* name;
        void (Login::*fn)();
    } ds[] = {{"ResetTuto", &Login::ResetTuto},           {"Skip", &Login::Skip},
              {"ResetIngameBox", &Login::ResetIngameBox}, {"SaveData", &Login::SaveData},
              {"DeleteData", &Login::DeleteData},         {"LoadData", &Login::LoadData},
              {"LoadCharlist", &Login::LoadCharlist}};
    // Centres the row on its anchor: seven buttons have six steps between them, so the first
    // stands at -102 * 6 / 2 = -306 and the last at 306. A new entry in `ds` shifts the row by
    // itself.
    const float first = -L::kDebugStep * static_cast<float>(std::size(ds) - 1) / 2;
    int i = 0;
    for (const D& d : ds) {
        float x = first + L::kDebugStep * static_cast<float>(i++);
        // The one name serves as the object's name, the caption and the delegate's name.
        Button(d.name, debug, {x, 0, 0}, L::kDebugLook, d.name, Call(login, d.name, d.fn));
    }
    // Hiding the parent hides the whole row, so Login needs to hold just this one object.
    debug->SetActive(false);

    login->labelTouchScreen = promptLabel;
    login->objStory1 = story1;
    login->objStory2 = story2;
    login->objStory3 = story3;
    login->objLogin = title;
    login->objSprite = fadeIn;
    login->objSprite_Out = fadeOut;
    login->objKoTitle = koTitle;
    login->objEnTitle = enTitle;
    login->objTouch = block;
    login->objDebugButtons = debug;
}

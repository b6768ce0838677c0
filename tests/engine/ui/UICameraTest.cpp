#include "engine/ui/UICamera.h"

#include "UITestSupport.h"
#include "engine/input/Input.h"

namespace eng::uitest {
namespace {

using UICameraTest = UIFixture;

TEST_F(UICameraTest, PicksTheTopWidgetByPanelThenWidgetDepth) {
    std::vector<std::string> clicks;
    Button("Low", root, {0, 0}, 200, 100, 1, clicks);
    Button("High", root, {50, 0}, 220, 100, 5, clicks);
    // A panel of greater depth puts its widgets above any depth of the root panel's.
    GameObject* popup = Make("Popup", root, {0, 0});
    popup->AddComponent<UIPanel>()->set_depth(3);
    Button("InPopup", popup, {-100, 30}, 100, 100, 0, clicks);
    h.Step();

    TapWorld({60, 0});     // Low and High
    TapWorld({-55, 10});   // all three
    TapWorld({-80, -40});  // Low alone
    TapWorld({140, 0});    // High alone
    EXPECT_EQ(clicks, (std::vector<std::string>{"High", "InPopup", "Low", "High"}));
    EXPECT_EQ(UICamera::HitTest(ToScreen({-55, 10}))->name(), "InPopup");
    EXPECT_EQ(UICamera::HitTest(ToScreen({300, 300})), nullptr);
}

TEST_F(UICameraTest, FullScreenBlockerSwallowsTaps) {
    std::vector<std::string> clicks;
    Button("Play", root, {0, 0}, 200, 100, 1, clicks);
    GameObject* blocker = Make("Blocker", root, {0, 0});
    UISprite* cover = Sprite(blocker, 720, 1280, 50);
    cover->set_alpha(0.01f);  // all but invisible, still a cover
    blocker->AddComponent<BoxCollider>();
    h.Step();

    TapWorld({0, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(UICamera::IsOverUI(ToScreen({0, 0})));
    EXPECT_TRUE(UICamera::IsOverUI(ToScreen({-300, 500})));

    // Faded out, or switched off, it lets taps through.
    cover->set_alpha(0);
    EXPECT_FALSE(UICamera::IsOverUI(ToScreen({-300, 500})));
    TapWorld({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    cover->set_alpha(1);
    blocker->SetActive(false);
    TapWorld({0, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(UICameraTest, PressDragAndClickGoToThePressedObject) {
    struct Recorder : Component {
        std::vector<std::string> events;
        void OnPress(bool p) override { events.push_back(p ? "press" : "release"); }
        void OnDrag(Vector2 d) override { events.push_back("drag " + std::to_string(static_cast<int>(d.y))); }
        void OnClick() override { events.push_back("click"); }
    };
    GameObject* go = Make("Target", root, {0, 0});
    Sprite(go, 200, 200, 1);
    go->AddComponent<BoxCollider>();
    auto* rec = go->AddComponent<Recorder>();
    h.Step();

    using P = test::Harness::Phase;
    h.Touch(P::Began, ToScreen({0, 0}));
    h.Step();
    h.Touch(P::Moved, ToScreen({0, 3}));  // within the drag threshold: no drag yet
    h.Step();
    h.Touch(P::Moved, ToScreen({0, 20}));
    h.Step();
    h.Touch(P::Moved, ToScreen({0, 30}));
    h.Step();
    h.Touch(P::Ended, ToScreen({0, 30}));
    h.Step();
    // The first drag carries the whole motion since the press; a short drag still clicks.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"press", "drag 20", "drag 10", "release", "click"}));

    rec->events.clear();
    h.Touch(P::Began, ToScreen({0, 0}));
    h.Step();
    h.Touch(P::Moved, ToScreen({0, 90}));  // beyond the click threshold, still on the target
    h.Step();
    h.Touch(P::Ended, ToScreen({0, 90}));
    h.Step();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"press", "drag 90", "release"}));
}

}  // namespace
}  // namespace eng::uitest

namespace eng::uitest {
namespace {

TEST_F(UICameraTest, MousePointerSendsHoverAndTouchesDoNot) {
    struct Hover : Component {
        std::vector<bool> seen;
        void OnHover(bool over) override { seen.push_back(over); }
    };
    GameObject* go = Make("Target", root, {0, 0});
    Sprite(go, 200, 200, 1);
    go->AddComponent<BoxCollider>();
    auto* hv = go->AddComponent<Hover>();
    h.Step();
    TapWorld({0, 0});  // a touch: no hover
    EXPECT_TRUE(hv->seen.empty());
    Input::FeedMouseMove(ToScreen({300, 500}));
    h.Step();
    Input::FeedMouseMove(ToScreen({10, 10}));
    h.Step();
    Input::FeedMouseMove(ToScreen({20, 10}));
    h.Step();
    EXPECT_EQ(hv->seen, std::vector<bool>{true});
    go->transform()->set_localPosition({400, 0, 0});  // moved away from under a still pointer
    h.Step();
    EXPECT_EQ(hv->seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace eng::uitest

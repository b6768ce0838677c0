/*
 * Taps overlapping and single buttons through the fixture's harness and checks which click
 * handlers ran. The first test switches a button's component and its collider separately, then
 * together through isEnabled; the second changes a button's handler list between clicks and during
 * one. Each test steps the harness after building its buttons and before the first tap.
 */
#include "engine/ui/UIButton.h"

#include "UITestSupport.h"

namespace eng::uitest {
namespace {

using UIButtonTest = UIFixture;

// A button over a larger one: what a tap on their overlap reaches, by what is switched off.
TEST_F(UIButtonTest, ColliderAndComponentSwitchApart) {
    struct Case {
        const char* what;
        bool buttonOn, colliderOn;
        std::vector<std::string> expected;
        bool overUI;
    } cases[] = {
        {"both on", true, true, {"Return"}, true},
        {"component off: the area still swallows the tap", false, true, {}, true},
        {"collider off: the tap falls through", true, false, {"Back"}, true},
        {"both off", false, false, {"Back"}, true},
    };
    std::vector<std::string> clicks;
    Button("Back", root, {0, 0}, 400, 400, 0, clicks);
    UIButton* ret = Button("Return", root, {0, 0}, 100, 100, 5, clicks);
    auto* col = ret->GetComponent<BoxCollider>();
    h.Step();
    for (const Case& c : cases) {
        clicks.clear();
        ret->set_enabled(c.buttonOn);
        col->set_enabled(c.colliderOn);
        // The getter is the AND of the two switches, so of the four cases only the first reads
        // true.
        EXPECT_EQ(ret->isEnabled(), c.buttonOn && c.colliderOn) << c.what;
        TapWorld({0, 0});
        EXPECT_EQ(clicks, c.expected) << c.what;
        // The hit test goes by the collider alone: with just the component off it still finds
        // Return, though no click is logged.
        EXPECT_EQ(UICamera::HitTest(ToScreen({0, 0}))->name(), c.colliderOn ? "Return" : "Back") << c.what;
    }
    // isEnabled switches the touch area, and the button shows its disabled look.
    ret->set_enabled(true);
    col->set_enabled(true);
    ret->set_isEnabled(false);
    EXPECT_FALSE(col->enabled());
    EXPECT_TRUE(ret->enabled());
    EXPECT_EQ(ret->state(), UIButton::State::Disabled);
    ret->set_isEnabled(true);
    EXPECT_TRUE(col->enabled());
    EXPECT_EQ(ret->state(), UIButton::State::Normal);
}

TEST_F(UIButtonTest, HandlerListCanBeChangedAtRunTime) {
    std::vector<std::string> clicks;
    UIButton* b = Button("B", root, {0, 0}, 100, 100, 1, clicks);
    std::vector<std::string> more;
    EventDelegate::Add(b->onClick, EventDelegate(
                                       b, "Once", [&] { more.push_back("once"); }, true));
    // A handler that replaces the whole list while it runs.
    EventDelegate::Add(b->onClick, EventDelegate(b, "Swap", [&, b] {
                           EXPECT_EQ(UIButton::current(), b);
                           EventDelegate::Set(b->onClick,
                                              EventDelegate(b, "New", [&] { more.push_back("new"); }));
                       }));
    h.Step();
    TapWorld({0, 0});
    // The first tap runs Record, Once and Swap. New, set by Swap during that run, waits for the
    // second tap, by which time Once is gone.
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    EXPECT_EQ(more, std::vector<std::string>{"once"});
    TapWorld({0, 0});
    EXPECT_EQ(more, (std::vector<std::string>{"once", "new"}));
    EventDelegate::Clear(b->onClick);
    TapWorld({0, 0});
    // Clear drops New as well, so the third tap leaves the two entries.
    EXPECT_EQ(more.size(), 2u);
}

}  // namespace
}  // namespace eng::uitest

#include "engine/ui/UIToggle.h"

#include "UITestSupport.h"

namespace eng::uitest {
namespace {

class UIToggleTest : public UIFixture {
  protected:
    std::vector<std::string> log;
    UIToggle* Toggle(const std::string& name, Vector2 pos, int group, bool startsOn) {
        GameObject* go = Make(name, root, pos);
        Sprite(go, 80, 80, 1);
        go->AddComponent<BoxCollider>();
        auto* t = go->AddComponent<UIToggle>();
        t->group = group;
        t->activeSprite = Sprite(Make("Check", go, {0, 0}), 40, 40, 2);
        t->set_value(startsOn);
        EventDelegate::Add(t->onChange, EventDelegate(t, "Changed", [this, name] {
                               log.push_back(name + (UIToggle::current()->value() ? " on" : " off"));
                           }));
        return t;
    }
};

TEST_F(UIToggleTest, GroupNotifiesOnStartAndOnEachSwitch) {
    UIToggle* a = Toggle("A", {-200, 0}, 1, false);
    UIToggle* b = Toggle("B", {0, 0}, 1, true);
    UIToggle* c = Toggle("C", {200, 0}, 1, false);
    EXPECT_TRUE(log.empty());  // nothing reports before the toggles start
    h.Step();
    // Only the toggle that starts on reports, once, when it starts.
    EXPECT_EQ(log, std::vector<std::string>{"B on"});
    EXPECT_EQ(UIToggle::GetActiveToggle(1), b);
    EXPECT_FLOAT_EQ(b->activeSprite->alpha(), 1);
    EXPECT_FLOAT_EQ(a->activeSprite->alpha(), 0);

    log.clear();
    TapWorld({-200, 0});
    // The one that was on goes off first, and reports it.
    EXPECT_EQ(log, (std::vector<std::string>{"B off", "A on"}));
    EXPECT_TRUE(a->value());
    EXPECT_FALSE(b->value());

    log.clear();
    TapWorld({-200, 0});  // a group keeps one on: tapping the one that is on changes nothing
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a->value());

    // Without notification: only the toggle that was set is silent; the one it switched off reports.
    c->Set(true, false);
    EXPECT_EQ(log, std::vector<std::string>{"A off"});
    EXPECT_FALSE(a->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(1), c);
}

TEST_F(UIToggleTest, UngroupedToggleFlipsAndHandlersMayChainToggles) {
    UIToggle* solo = Toggle("Solo", {0, 0}, 0, false);
    UIToggle* other = Toggle("Other", {200, 0}, 0, true);
    h.Step();
    log.clear();
    // A handler that switches another toggle off with notification: both report.
    EventDelegate::Add(solo->onChange, EventDelegate(solo, "Chain", [other] { other->Set(false, true); }));
    TapWorld({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Solo on", "Other off"}));
    log.clear();
    TapWorld({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"Solo off"}));
    EXPECT_FALSE(solo->value());
}

}  // namespace
}  // namespace eng::uitest

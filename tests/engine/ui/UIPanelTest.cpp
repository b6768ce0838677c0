#include "engine/ui/UIPanel.h"

#include "UITestSupport.h"

namespace eng::uitest {
namespace {

using UIPanelTest = UIFixture;

TEST_F(UIPanelTest, WidgetsFollowTheirPanelThroughReparentingAndNewPanels) {
    GameObject* clipGo = Make("Clip", root, {0, 0});
    auto* clip = clipGo->AddComponent<UIPanel>();
    clip->set_clipping(UIPanel::Clipping::SoftClip);
    clip->SetClipRegion({0, 0}, {100, 100});
    clip->set_alpha(0.5f);
    UISprite* w = Sprite(Make("W", root, {0, 300}), 40, 40, 0);
    EXPECT_EQ(w->panel(), root->GetComponent<UIPanel>());
    EXPECT_FALSE(w->IsClippedOut());
    EXPECT_EQ(w->drawOrder().group, 0);

    w->transform()->SetParent(clipGo->transform(), true);  // keeps its place, outside the region
    EXPECT_EQ(w->panel(), clip);
    EXPECT_TRUE(w->IsClippedOut());
    EXPECT_FLOAT_EQ(w->finalAlpha(), 0.5f);
    w->transform()->set_localPosition({30, 0, 0});  // partly inside
    EXPECT_FALSE(w->IsClippedOut());
    clip->set_clipOffset({300, 0});  // the region moved away
    EXPECT_TRUE(w->IsClippedOut());

    // A panel added above a widget later takes it over; one destroyed gives it back.
    GameObject* group = Make("Group", root, {0, 0});
    UISprite* w2 = Sprite(Make("W2", group, {0, 0}), 40, 40, 0);
    EXPECT_EQ(w2->panel(), root->GetComponent<UIPanel>());
    auto* late = group->AddComponent<UIPanel>();
    late->set_depth(7);
    EXPECT_EQ(w2->panel(), late);
    EXPECT_EQ(w2->drawOrder().group, 7);
    Destroy(late);
    h.Step();
    EXPECT_EQ(w2->panel(), root->GetComponent<UIPanel>());
}

}  // namespace
}  // namespace eng::uitest

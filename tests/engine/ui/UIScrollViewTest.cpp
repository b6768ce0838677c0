#include "engine/ui/UIScrollView.h"

#include <algorithm>

#include "UITestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWrapContent.h"

namespace eng::uitest {
namespace {

// A vertical list: a 400 x 300 clipped region at (0, 100) over a grid of 10 items, two per row, each
// cell 200 x 100.
class UIScrollViewTest : public UIFixture {
  protected:
    std::vector<std::string> clicks;
    UIPanel* panel = nullptr;
    UIScrollView* sv = nullptr;
    UIGrid* grid = nullptr;

    void Build(UIGrid::Arrangement arrangement) {
        GameObject* svGo = Make("List", root, {0, 100});
        panel = svGo->AddComponent<UIPanel>();
        panel->set_depth(2);
        panel->set_clipping(UIPanel::Clipping::SoftClip);
        panel->clipSoftness = {0, 0};
        panel->SetClipRegion({0, 0}, {400, 300});
        sv = svGo->AddComponent<UIScrollView>();
        sv->movement = UIScrollView::Movement::Vertical;
        GameObject* gridGo = Make("Grid", svGo, {0, 0});
        grid = gridGo->AddComponent<UIGrid>();
        grid->arrangement = arrangement;
        grid->maxPerLine = 2;
        grid->cellWidth = 200;
        grid->cellHeight = 100;
        for (int i = 0; i < 10; ++i) {
            UIButton* b = Button("Item" + std::to_string(i), gridGo, {0, 0}, 190, 90, 1, clicks);
            b->gameObject()->AddComponent<UIDragScrollView>();
        }
        h.Step();  // the grid lays out at start
    }
    Vector3 ItemPos(int i) { return grid->transform()->GetChild(i)->localPosition(); }
    Vector3 item0Pos() { return grid->transform()->GetChild(0)->position(); }
};

TEST_F(UIScrollViewTest, GridLaysOutCellsByArrangementAndPivot) {
    Build(UIGrid::Arrangement::Horizontal);
    struct Case {
        UIGrid::Arrangement arrangement;
        UIWidget::Pivot pivot;
        int item;
        Vector3 expected;
    } cases[] = {
        {UIGrid::Arrangement::Horizontal, UIWidget::Pivot::TopLeft, 0, {0, 0}},
        {UIGrid::Arrangement::Horizontal, UIWidget::Pivot::TopLeft, 1, {200, 0}},
        {UIGrid::Arrangement::Horizontal, UIWidget::Pivot::TopLeft, 5, {200, -200}},
        {UIGrid::Arrangement::Vertical, UIWidget::Pivot::TopLeft, 5, {400, -100}},  // columns of two
        // The centre pivot puts the middle of the block (1 x 4 cells apart) at the origin.
        {UIGrid::Arrangement::Horizontal, UIWidget::Pivot::Center, 0, {-100, 200}},
        {UIGrid::Arrangement::Horizontal, UIWidget::Pivot::Center, 9, {100, -200}},
    };
    for (const Case& c : cases) {
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        grid->Reposition();
        EXPECT_EQ(ItemPos(c.item), c.expected) << "item " << c.item;
    }
    // Inactive children keep their cell unless hideInactive.
    grid->arrangement = UIGrid::Arrangement::Horizontal;
    grid->pivot = UIWidget::Pivot::TopLeft;
    grid->transform()->GetChild(0)->gameObject()->SetActive(false);
    grid->hideInactive = true;
    grid->set_repositionNow(true);
    h.Step();
    EXPECT_EQ(ItemPos(1), (Vector3{0, 0, 0}));
    EXPECT_EQ(ItemPos(2), (Vector3{200, 0, 0}));
}

TEST_F(UIScrollViewTest, ClippingHidesAndBlocksItemsOutsideTheRegion) {
    Build(UIGrid::Arrangement::Horizontal);
    sv->ResetPosition();
    // The content's top lies on the region's top (250 in the world); a vertical list keeps its x.
    Vector3 item0 = item0Pos();
    EXPECT_NEAR(item0.x, 0, 0.01);
    EXPECT_NEAR(item0.y, 250 - 45, 0.01);

    auto* item0w = grid->transform()->GetChild(0)->gameObject()->GetComponent<UIWidget>();
    auto* item8w = grid->transform()->GetChild(8)->gameObject()->GetComponent<UIWidget>();
    EXPECT_FALSE(item0w->IsClippedOut());
    EXPECT_TRUE(item8w->IsClippedOut());  // row 5, well below the region

    // Item 8 lies under the root panel's button, outside the list's region: the tap does not reach it.
    Vector3 p8 = item8w->worldCenter();
    std::vector<std::string> under;
    Button("Under", root, {p8.x, p8.y}, 50, 50, 0, under);
    h.Step();
    TapWorld({p8.x, p8.y});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(under, std::vector<std::string>{"Under"});
    TapWorld({item0.x, item0.y});
    EXPECT_EQ(clicks, std::vector<std::string>{"Item0"});
}

TEST_F(UIScrollViewTest, DragMovesContentUnderTheRegionAndSpringsBack) {
    Build(UIGrid::Arrangement::Horizontal);
    sv->ResetPosition();
    Vector3 start = item0Pos();
    using P = test::Harness::Phase;
    // Drag up by 150 pixels from item 2: the content follows, the region stays.
    h.Touch(P::Began, ToScreen({0, 105}));
    h.Step();
    for (int y = 30; y <= 150; y += 30) {
        h.Touch(P::Moved, ToScreen({0, 105.f + y}));
        h.Step();
    }
    EXPECT_NEAR(item0Pos().y - start.y, 150, 0.01);
    EXPECT_NEAR(panel->worldClipRect().yMax, 250, 0.01);  // the window on the content did not move
    h.Touch(P::Ended, ToScreen({0, 255}));
    h.Step();
    EXPECT_TRUE(clicks.empty());  // a drag is no click
    h.RunFor(2);
    // Item 8 came into view and takes taps; content past the top edge sprang back inside.
    auto* item8w = grid->transform()->GetChild(8)->gameObject()->GetComponent<UIWidget>();
    EXPECT_FALSE(item8w->IsClippedOut());

    // Dragged down past the top, the content springs back to the top edge.
    h.Touch(P::Began, ToScreen({0, 100}));
    h.Step();
    for (int y = 60; y <= 600; y += 60) {
        h.Touch(P::Moved, ToScreen({0, 100.f - y}));
        h.Step();
    }
    h.Touch(P::Ended, ToScreen({0, -500}));
    h.RunFor(2);
    EXPECT_NEAR(item0Pos().y, start.y, 1);
}

TEST_F(UIScrollViewTest, TheMouseWheelOverTheListMovesItAndStopsAtItsEnds) {
    Build(UIGrid::Arrangement::Horizontal);
    // Behind the items, fixed over the region: the gaps between items take the wheel too.
    GameObject* back = Make("Back", root, {0, 100});
    Sprite(back, 400, 300, 0);
    back->AddComponent<BoxCollider>();
    back->AddComponent<UIDragScrollView>()->scrollView = sv;
    h.Step();
    sv->ResetPosition();
    const Vector3 start = item0Pos();
    auto turn = [&](Vector2 at, float notches) {
        Input::FeedMouseMove(ToScreen(at));
        Input::FeedMouseWheel({0, notches});
        h.Step();
    };
    // One notch down: the content moves up by one step and takes no spring.
    turn({0, 105}, -1);
    EXPECT_NEAR(item0Pos().y - start.y, sv->scrollWheelStep, 0.01);
    // The content (five rows 100 apart, 90 high: 490) stops with its bottom on the region's bottom.
    for (int i = 0; i < 10; ++i)
        turn({0, 105}, -1);
    EXPECT_NEAR(item0Pos().y - start.y, 490 - 300, 0.01);
    // Turned up, it stops with its top on the region's top.
    for (int i = 0; i < 10; ++i)
        turn({0, 105}, 2);
    EXPECT_NEAR(item0Pos().y, start.y, 0.01);
    // Outside the region the wheel moves nothing.
    turn({0, 400}, -1);
    EXPECT_NEAR(item0Pos().y, start.y, 0.01);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UIScrollViewTest, CenterOnChildCentresTheNearestChildAfterADrag) {
    Build(UIGrid::Arrangement::Horizontal);
    sv->movement = UIScrollView::Movement::Vertical;
    grid->maxPerLine = 1;
    grid->Reposition();
    sv->ResetPosition();
    auto* coc = grid->gameObject()->AddComponent<UICenterOnChild>();
    GameObject* reported = nullptr;
    coc->onCenter = [&](GameObject* g) { reported = g; };
    h.Step();
    using P = test::Harness::Phase;
    // Item k sits at y = 205 - 100 k (world); the region's centre is at 100. Dragging up by 230 puts
    // item 3 nearest the centre, and the flick's momentum may carry the choice further down the list.
    h.Touch(P::Began, ToScreen({0, 105}));
    h.Step();
    for (int y = 46; y <= 230; y += 46) {
        h.Touch(P::Moved, ToScreen({0, 105.f + y}));
        h.Step();
    }
    h.Touch(P::Ended, ToScreen({0, 335}));
    h.RunFor(2);
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(coc->centeredObject(), reported);
    EXPECT_GE(reported->transform()->GetSiblingIndex(), 3);
    EXPECT_NEAR(reported->transform()->position().y, 100, 0.5);
}

}  // namespace
}  // namespace eng::uitest

namespace eng::uitest {
namespace {

using UIWrapContentTest = UIFixture;

// Three cards 700 apart in a horizontal carousel one card wide, slid one card at a time.
TEST_F(UIWrapContentTest, KeepsACardOnEachSideOfTheView) {
    GameObject* svGo = Make("Carousel", root, {0, 0});
    auto* panel = svGo->AddComponent<UIPanel>();
    panel->set_clipping(UIPanel::Clipping::SoftClip);
    panel->SetClipRegion({0, 0}, {720, 400});
    svGo->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Horizontal;
    GameObject* cards = Make("Cards", svGo, {0, 0});
    for (int i = 0; i < 3; ++i)
        Sprite(Make("Card" + std::to_string(i), cards, {700.f * i, 0}), 680, 380, 1);
    auto* wrap = cards->AddComponent<UIWrapContent>();
    wrap->itemSize = 700;
    h.Step();
    for (int slide = 0; slide <= 6; ++slide) {
        // The card in view, and one card either side of it.
        float center = 700.f * slide;
        std::vector<float> xs;
        for (Transform* t : cards->transform()->children())
            xs.push_back(t->localPosition().x - center);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::vector<float>{-700, 0, 700})) << "slide " << slide;
        // Slide one card left: the window moves right over the content as the content moves left.
        Vector2 co = panel->clipOffset();
        panel->set_clipOffset({co.x + 700, co.y});
        Vector3 p = svGo->transform()->localPosition();
        svGo->transform()->set_localPosition({p.x - 700, p.y, p.z});
        h.Step();
    }
}

}  // namespace
}  // namespace eng::uitest

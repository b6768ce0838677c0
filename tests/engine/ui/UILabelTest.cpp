/*
 * Checks how two overflow methods size a label, one scaling the text to a fixed box and the other
 * fitting the box to the text. Sizes are read only after Draw, which turns on recording in the
 * null renderer and runs a step.
 */
#include "engine/ui/UILabel.h"

#include "UITestSupport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderModule.h"

namespace eng::uitest {
namespace {

class UILabelTest : public UIFixture {
  protected:
    UILabel* Label(const std::string& text, UILabel::Overflow o, int w, int hgt) {
        auto* l = Make("Label", root, {0, 0})->AddComponent<UILabel>();
        l->set_text(text);
        l->set_fontSize(40);
        l->set_overflowMethod(o);
        l->SetDimensions(w, hgt);
        return l;
    }
    void Draw() {
        // The null back end measures text when it records.
        dynamic_cast<NullRenderer&>(RenderModule::Current()->renderer()).record = true;
        h.Step();
    }
};

TEST_F(UILabelTest, ShrinkFitsTheBoxAndResizeFreelyTakesTheTextsSize) {
    UILabel* shrink =
        Label("A caption far too long for its box 달콤한", UILabel::Overflow::ShrinkContent, 160, 50);
    UILabel* freely = Label("Free 자유", UILabel::Overflow::ResizeFreely, 10, 10);
    Draw();
    // Rules out a label that meets the upper bounds by printing nothing.
    EXPECT_GT(shrink->printedSize().x, 0);
    EXPECT_LE(shrink->printedSize().x, 161);
    EXPECT_LE(shrink->printedSize().y, 51);
    EXPECT_EQ(shrink->width(), 160);  // the box keeps its size
    // It began 10 wide, so passing 60 shows that the box grew.
    EXPECT_GT(freely->width(), 60);
    EXPECT_NEAR(freely->width(), freely->printedSize().x, 1);
}

}  // namespace
}  // namespace eng::uitest

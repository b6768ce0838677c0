/*
 * Feeds typed text, IME composition and key presses to a text input and checks its value, its
 * label and what it submits. The fixture builds the input with its label, limit and submit handler
 * before the first step; each test then selects it by typing into it or tapping it.
 */
#include "engine/ui/UIInput.h"

#include "UITestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/UILabel.h"

namespace eng::uitest {
namespace {

class UIInputTest : public UIFixture {
  protected:
    UIInput* in = nullptr;
    UILabel* label = nullptr;
    std::vector<std::string> submitted;
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* go = Make("CodeInput", root, {0, 0});
        Sprite(go, 300, 60, 1);
        go->AddComponent<BoxCollider>();
        in = go->AddComponent<UIInput>();
        label = Make("Label", go, {0, 0})->AddComponent<UILabel>();
        // This text serves as the placeholder: the label shows it again once the value is empty
        // and the input is deselected.
        label->set_text("Enter a code");
        in->label = label;
        in->characterLimit = 6;
        EventDelegate::Add(in->onSubmit, EventDelegate(in, "Submit", [this] {
                               submitted.push_back(UIInput::current()->value());
                           }));
        h.Step();
    }
};

TEST_F(UIInputTest, TypingKeepsTheLimitAndReturnSubmits) {
    EXPECT_EQ(label->text(), "Enter a code");
    h.Type("UI Root/CodeInput", "코드abc");
    EXPECT_TRUE(in->isSelected());
    EXPECT_EQ(in->value(), "코드abc");
    EXPECT_TRUE(submitted.empty());
    // Six code points at most, whatever their byte length; the line break submits what fits.
    h.Type("UI Root/CodeInput", "defg\n");
    // Five code points were in already, so only d fits and e, f and g are dropped.
    EXPECT_EQ(in->value(), "코드abcd");
    EXPECT_EQ(submitted, std::vector<std::string>{"코드abcd"});
    EXPECT_EQ(label->text(), "코드abcd");
}

TEST_F(UIInputTest, CompositionShowsUntilCommittedAndATapElsewhereDeselects) {
    h.Tap("UI Root/CodeInput");
    ASSERT_TRUE(in->isSelected());
    EXPECT_TRUE(Input::imeActive());
    Input::FeedComposition("하");
    h.Step();
    EXPECT_EQ(in->value(), "");
    EXPECT_EQ(label->text(), "하");
    // The composition is emptied in the same step that delivers the final text, so the label ends
    // with 한 alone.
    Input::FeedComposition("");
    Input::FeedText("한");
    h.Step();
    EXPECT_EQ(in->value(), "한");
    EXPECT_EQ(label->text(), "한");
    Input::FeedKey(KeyCode::Backspace, true);
    h.Step();
    Input::FeedKey(KeyCode::Backspace, false);
    h.Step();
    EXPECT_EQ(in->value(), "");
    TapWorld({0, 400});  // nothing there
    EXPECT_FALSE(in->isSelected());
    EXPECT_FALSE(Input::imeActive());
    EXPECT_EQ(label->text(), "Enter a code");
}

}  // namespace
}  // namespace eng::uitest

/*
 * Feeds touch, mouse, key and text events into the static Input state, then steps the harness and
 * reads back what a game would see in that frame. Every check follows the same order: feed,
 * h.Step(), read. A touch shows one phase per frame, so several events fed together are spread
 * over later frames, while text and key-down edges last for a single frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/test/Harness.h"

using namespace eng;
using Phase = test::Harness::Phase;

namespace {

class InputTest : public ::testing::Test {
  protected:
    test::Harness h;
};

// Steps the given number of frames and collects the phase seen in each. A frame that does not have
// exactly one touch adds nothing, so a gap between touches shows up as a list that is too short.
std::vector<TouchPhase> PhasesOf(test::Harness& h, int frames) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < frames; ++i) {
        h.Step();
        if (Input::touchCount() == 1) out.push_back(Input::GetTouch(0).phase);
    }
    return out;
}

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    h.Touch(Phase::Began, {100, 200});
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    h.Touch(Phase::Moved, {110, 190});
    h.Touch(Phase::Moved, {130, 180});  // moves within one frame merge
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 180));
    // The delta is measured from the last frame's position, not from the merged move: 130 - 100 =
    // 30 and 180 - 200 = -20. Measured from (110, 190) it would be (20, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));

    h.Touch(Phase::Ended, {140, 170});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 170));
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseFedTogetherAreBothSeen) {
    h.Touch(Phase::Began, {10, 10});
    h.Touch(Phase::Moved, {20, 20});
    h.Touch(Phase::Ended, {30, 30});
    h.Touch(Phase::Began, {40, 40});
    // Four events and five frames: the second Began must follow Ended directly, and the fifth
    // frame has no event left, so the touch is Stationary. An empty frame in between would leave
    // only four entries.
    auto phases = PhasesOf(h, 5);
    std::vector<TouchPhase> want = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                    TouchPhase::Began, TouchPhase::Stationary};
    EXPECT_EQ(phases, want);
}

TEST_F(InputTest, CanceledTouchAndSecondFinger) {
    Input::FeedTouchDown(7, {1, 1});
    Input::FeedTouchDown(9, {2, 2});
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The ids fed in, 7 and 9, are not what the game reads: fingers are numbered from 0 as they
    // come down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::FeedTouchCancel(7);
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // A new finger takes the smallest free id.
    Input::FeedTouchDown(11, {3, 3});
    h.Step();
    // The new finger has id 0 but sits at index 1, behind the older finger with id 1. The index
    // follows arrival, so it must not be used as an id.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, LeftMouseButtonActsAsOneTouch) {
    Input::FeedMouseMove({5, 6});
    // The button event carries its own position, which replaces the (5, 6) of the move before it.
    Input::FeedMouseButton(0, true, {50, 60});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::FeedMouseMove({70, 80});
    h.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    Input::FeedMouseButton(0, false, {70, 80});
    Input::FeedMouseButton(1, true, {70, 80});  // the right button is no touch
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, TextAndKeysLastOneFrame) {
    Input::FeedText("가나");
    Input::FeedText("a");
    Input::FeedKey(KeyCode::Backspace, true);
    Input::FeedComposition("ㄷ");
    h.Step();
    EXPECT_EQ(Input::inputString(), "가나a");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::compositionString(), "ㄷ");
    h.Step();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    // Only the down edge has passed. No release was fed, so the key still counts as held.
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
}

}  // namespace

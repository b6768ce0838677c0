#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class UIInput;
class UILabel;
}  // namespace eng
class TestPageCharClass;

// The developer tuning panel of the game scene: shows the running game's turn, balls, launch force, block
// table, moving-block and gear speeds and deck, and applies what was typed over them. The game stays paused
// while it is open (UIMgr::ShowTestPage).
class TestPage : public eng::Component {
  public:
    eng::Ref<eng::UILabel> labelTurn, labelBall, labelBallSpeed, labelGravity, labelInblockData, labelMove,
        labelGear;
    eng::Ref<eng::UIInput> InputTurn, InputBall, InputBallSpeed, InputGravity, InputInblockData, InputMove,
        InputGear;
    // Row of the stage-mode table the arrows show.
    int32_t nCount = 0;
    std::array<eng::Ref<TestPageCharClass>, 4> testChar;
    eng::Ref<eng::UILabel> BGMLabel;
    eng::Ref<eng::UILabel> BlockHitLabel;

    void OnEnable() override;
    void init() {}
    // Applies every value in order; a text that is not a number stops there, the values before it stay
    // applied. Returns how many of the eight steps (the deck last) were applied.
    int OKButton();
    void InButtonTouchBack();
    void InButtonTouchForward();
    void SetBGMSound();
    void SetBlockHitSound();

    // The whole text as a number (blanks around it allowed); none for "12abc", "" or "1.5".
    static std::optional<int> WholeNumber(std::string_view text);
    static std::optional<float> Number(std::string_view text);
    // A number as short decimal text: 5, 0.5, 10.
    static std::string Text(float value);

  private:
    void SetBalls(int n);
    void ShowStageRow();
};

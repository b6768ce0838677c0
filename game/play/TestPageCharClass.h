#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/PlayNames.h"
#include "engine/core/Component.h"

namespace eng {
class UIInput;
class UILabel;
class UISprite;
}  // namespace eng

// One deck slot's row of the tuning panel: shows the slot's character, browses the character table and
// rebuilds the slot with the chosen character at the typed level.
class TestPageCharClass : public eng::Component {
  public:
    // The deck slot of this row, 1 to 4.
    int32_t CharPosition = 1;
    std::array<std::string_view, 4> strParentName = PlayNames::kCharSlots;
    eng::Ref<eng::UILabel> labelCharName;
    eng::Ref<eng::UISprite> uiSprChar;
    eng::Ref<eng::UILabel> labelLevel;
    eng::Ref<eng::UIInput> InputLevel;
    int32_t nCharID = 0;
    // The next apply makes this slot's skill ready.
    bool bFull = false;

    void initUi();
    void ButtonUp();
    void ButtonDown();
    void FullButton() { bFull = true; }
    // Rebuilds the slot's character; false when the typed level is not a number or has no row in the
    // skill level table (the slot is then left as it was).
    bool CreateChar();

  private:
    eng::GameObject* Slot() const;
    void ShowChosen();
    void SetLevelText(const std::string& text);
};

#pragma once
#include "screens/StartTurnGuide.h"

// The help's start turn: the start-turn choice's guide, which here closes at once.
class OptionTutoStartTurn : public StartTurnGuide {
  public:
    void ButtonClick();
};

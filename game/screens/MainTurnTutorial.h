#pragma once
#include "engine/core/Routine.h"
#include "screens/StartTurnGuide.h"

// The guide of the start-turn pop-up's first opening; its button frees the pop-up.
class MainTurnTutorial : public StartTurnGuide {
  public:
    void ButtonClick();

  private:
    eng::Routine CloseLater();
};

#pragma once
#include "engine/core/Component.h"

// Opens the games service's achievements screen.
class AchivementCtrl : public eng::Component {
  public:
    void AchivementClick();
};

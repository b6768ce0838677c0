#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Shows or hides the group of games-service buttons.
class PGS_ButtonCtrl : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objPsgCategory;
    void ButtonClick();
};

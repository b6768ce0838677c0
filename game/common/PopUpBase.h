#pragma once
#include "engine/core/Component.h"

// Gives a pop-up panel its opening sound.
class PopUpBase : public eng::Component {
  public:
    void OnEnable() override;
};

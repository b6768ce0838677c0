#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A control drawn in two languages: shows the variant of the stored language each time it is shown.
class ButtonObject : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objEn;
    eng::Ref<eng::GameObject> objKo;

    void OnEnable() override;
};

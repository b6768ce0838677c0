#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A control that shows its English or its Korean picture, by the stored language, whenever it is shown.
class SelectButtonCtrl : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objEn;
    eng::Ref<eng::GameObject> objKo;

    void OnEnable() override;
};

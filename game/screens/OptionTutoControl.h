#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The help's controls: four pages, each button showing the next; the last frees the help tab.
class OptionTutoControl : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::GameObject> objTutoControl_1;
    eng::Ref<eng::GameObject> objTutoControl_2;
    eng::Ref<eng::GameObject> objTutoControl_3;
    eng::Ref<eng::GameObject> objTutoControl_4;

    void BtnCollection_1();
    void BtnCollection_2();
    void BtnCollection_3();
    void BtnCollection_4();
};

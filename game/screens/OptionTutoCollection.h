#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The help's collection: three pages, each button showing the next; the last frees the help tab.
class OptionTutoCollection : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::GameObject> objTutoCollection_1;
    eng::Ref<eng::GameObject> objTutoCollection_2;
    eng::Ref<eng::GameObject> objTutoCollection_3;

    void BtnCollection_1();
    void BtnCollection_2();
    void BtnCollection_3();
};

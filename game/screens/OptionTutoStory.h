#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The help's story: three pages, each button showing the next; the last frees the help tab.
class OptionTutoStory : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::GameObject> objStory_1;
    eng::Ref<eng::GameObject> objStory_2;
    eng::Ref<eng::GameObject> objStory_3;

    void BtnStory_1();
    void BtnStory_2();
    void BtnStory_3();
    void ActiveObject(eng::GameObject* hide, eng::GameObject* show);
};

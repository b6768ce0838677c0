#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class UISprite;
}

// Pins an interface object over a scene object when it starts, and swaps a sprite on a click.
class test : public eng::Component {
  public:
    eng::Ref<eng::UISprite> spr;
    std::string atlas;
    eng::Ref<eng::GameObject> objUI;
    eng::Ref<eng::GameObject> obj;

    void Start() override;
    void testa() {}
    void Click();
};

#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// One slot of a collection deck: its empty touch area (child "EmptyTouchBG") and its empty frame picture.
class CollectionDeck : public eng::Component {
  public:
    int32_t nPos = 0;
    eng::Ref<eng::GameObject> ObjEmptyTouchBG;
    eng::Ref<eng::GameObject> ObjDeckSprite;

    void SetEmptyTouchBG(bool on);
    void SetDeckSprite(bool on);
};

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

// The slot locks of one deck: a slot's open look, its lock cover and the level written on the cover.
class MainTabDeckCtrl : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> objDeck;
    std::vector<eng::Ref<eng::GameObject>> objDeck_Black;
    std::vector<eng::Ref<eng::UILabel>> Lock_LevelLabel;

    virtual void initUI();
};

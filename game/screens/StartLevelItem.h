#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

// One offer of the start-turn list. Keeps its turn and price as numbers: the labels only show them.
class StartLevelItem : public eng::Component {
  public:
    eng::Ref<eng::UILabel> turnGoldLabel;
    eng::Ref<eng::UILabel> turnLabel;
    eng::Ref<eng::UIToggle> toggle;
    eng::Ref<eng::GameObject> objDeactive;
    int32_t nStartTurnItemIDX = 0;
    eng::Ref<eng::GameObject> objPopUpButton;
    int32_t nTurn = 0;
    int32_t nGold = 0;

    // Fills the row's labels from its numbers.
    void SetOffer(int32_t idx, int32_t turn, int32_t gold);
    // The toggle's change: a row switched on becomes the pending choice.
    void ReduceGold();
    // The explanation button over an unusable row.
    void ActiveMessagePopUp();
};

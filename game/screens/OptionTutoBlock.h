#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// The help's blocks: eight pages from the reward box to the slot machine, each button showing the next;
// the last frees the help tab.
class OptionTutoBlock : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objTouchBlock;
    eng::Ref<eng::GameObject> objTutoBlock_Reward;
    eng::Ref<eng::GameObject> objTutoBlock_Skill;
    eng::Ref<eng::GameObject> objTutoBlock_Power;
    eng::Ref<eng::GameObject> objTutoBlock_Coin;
    eng::Ref<eng::GameObject> objTutoBlock_Honey;
    eng::Ref<eng::GameObject> objTutoBlock_Coffee;
    eng::Ref<eng::GameObject> objTutoBlock_Lock;
    eng::Ref<eng::GameObject> objTutoBlock_Slot;

    void BtnReward();
    void BtnSkill();
    void BtnPower();
    void BtnCoin();
    void BtnHoney();
    void BtnCoffee();
    void BtnLock();
    void BtnSlot();
};

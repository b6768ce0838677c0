/*
 * Steps through the tutorial blocks in a fixed order: reward, skill, power, coin, honey, coffee,
 * lock, slot. Each button hands its own block and the next to ComMethod::ActiveObject, so a new
 * step means changing its neighbour's call too.
 */
#include "screens/OptionTutoBlock.h"

#include "common/ComMethod.h"

void OptionTutoBlock::BtnReward() {
    ComMethod::ActiveObject(objTutoBlock_Reward, objTutoBlock_Skill);
}

void OptionTutoBlock::BtnSkill() {
    ComMethod::ActiveObject(objTutoBlock_Skill, objTutoBlock_Power);
}

void OptionTutoBlock::BtnPower() {
    ComMethod::ActiveObject(objTutoBlock_Power, objTutoBlock_Coin);
}

void OptionTutoBlock::BtnCoin() {
    ComMethod::ActiveObject(objTutoBlock_Coin, objTutoBlock_Honey);
}

void OptionTutoBlock::BtnHoney() {
    ComMethod::ActiveObject(objTutoBlock_Honey, objTutoBlock_Coffee);
}

void OptionTutoBlock::BtnCoffee() {
    ComMethod::ActiveObject(objTutoBlock_Coffee, objTutoBlock_Lock);
}

void OptionTutoBlock::BtnLock() {
    ComMethod::ActiveObject(objTutoBlock_Lock, objTutoBlock_Slot);
}

void OptionTutoBlock::BtnSlot() {
    // The last step has no successor, so it passes null and lifts the touch block itself.
    ComMethod::ActiveObject(objTutoBlock_Slot, nullptr);
    if (objTouchBlock) objTouchBlock->SetActive(false);
}

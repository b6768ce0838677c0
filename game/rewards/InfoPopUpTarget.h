#pragma once
#include "engine/core/Component.h"
#include "save/UserChar.h"

// What the store's package cards ask of the character information pop-up they open: show that character.
// The information pop-ups derive from it.
class InfoPopUpTarget : public eng::Component {
  public:
    virtual void initInfoPopUp(const UserChar& a_UserChar) = 0;
};

#pragma once
#include "play/IngameBoxBase.h"

// The info box of the lock chains.
class LockBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};

#pragma once
#include "play/IngameBoxBase.h"

// The info box of the honey blocks.
class HoneyBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};

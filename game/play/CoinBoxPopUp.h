#pragma once
#include "play/IngameBoxBase.h"

// The info box of the coin boxes.
class CoinBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};

#pragma once
#include "play/IngameBoxBase.h"

// The info box of the black holes.
class BlackHoleBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};

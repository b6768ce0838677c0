#pragma once
#include <string>

#include "engine/core/Component.h"

// Stand-in for a won reward box until the rewards work lands.
class PrizeBox_Base : public eng::Component {
  public:
    std::string strBoxName;
};

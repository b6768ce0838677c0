#pragma once
#include "engine/core/Component.h"

// Writes the active deck to the log after each deck edit.
class DeBugMgr : public eng::Component {
  public:
    static DeBugMgr* Instance();
    void DebugShowTabList();
};

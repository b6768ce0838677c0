#pragma once
#include "engine/core/Component.h"

// The play guide panel: a touch on it starts the witch's walk-in and puts it away.
class PlayGuideCtrl : public eng::Component {
  public:
    void Touch();
};

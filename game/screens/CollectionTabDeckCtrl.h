#pragma once
#include <vector>

#include "screens/MainTabDeckCtrl.h"

// The slot locks of one collection deck: a locked slot also loses its empty touch area, so it is neither an
// edit's target nor marked by the hints.
class CollectionTabDeckCtrl : public MainTabDeckCtrl {
  public:
    std::vector<eng::Ref<eng::GameObject>> TouchBG;

    void initUI() override;
};

#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// The price list of the five jellybean bundles, filled each time it is shown.
class BuyJellyBean : public eng::Component {
  public:
    static constexpr int kBundles = 5;
    std::array<eng::Ref<eng::UILabel>, kBundles> labelPriceMark, labelPrice, labelJellyCount;

    void OnEnable() override;
};

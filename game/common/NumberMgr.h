/*
 * Declares the shared number helper; GetCommaText is static and needs no instance, while the two
 * setters are called on one.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

// Formats numbers for labels.
class NumberMgr : public eng::Component {
  public:
    static NumberMgr* Instance();
    void SetNumFont(eng::UILabel* label, const std::string& text);
    static std::string GetCommaText(int64_t value);
    void SetCommaText(int64_t value, eng::UILabel* label);
};

/*
 * Writes a multiplier as short text on the mark and removes the mark when its animation sends the
 * finish event.
 */
#include "blocks/DoubleEffect_x_Num.h"

#include <cmath>
#include <cstdio>

std::string DoubleEffect_x_Num::MarkText(float multiplier) {
    char buf[32];
    // Adds decimals until the text reads back as the same float: 2.5 fails with none and stops at
    // one.
    for (int digits = 0; digits <= 6; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*f", digits, static_cast<double>(multiplier));
        if (std::strtof(buf, nullptr) == multiplier) break;
    }
    return std::string("x") + buf;
}

void DoubleEffect_x_Num::initText(float multiplier) {
    if (text_xNum) text_xNum->set_text(MarkText(multiplier));
}

void DoubleEffect_x_Num::FinishEffect() {
    eng::Destroy(gameObject());
}

bool DoubleEffect_x_Num::OnAnimationEvent(const std::string& name) {
    if (name != "FinishEffect") return false;
    FinishEffect();
    return true;
}

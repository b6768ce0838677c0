/*
 * Puts text and comma-grouped numbers on labels, leaving the grouping itself to ComMethod; a null
 * label is skipped.
 */
#include "common/NumberMgr.h"

#include "common/ComMethod.h"
#include "data/DataMgr.h"
#include "engine/core/Singleton.h"

NumberMgr* NumberMgr::Instance() {
    return eng::SingletonInstance<NumberMgr>("NumberMgr", false);
}

// Sets the font along with the text, while SetCommaText keeps the font the label has.
void NumberMgr::SetNumFont(eng::UILabel* label, const std::string& text) {
    if (!label) return;
    label->set_font(eng::Font{DataMgr::Instance()->fontKBIZ_B, eng::Font::Weight::Regular});
    label->set_text(text);
}

std::string NumberMgr::GetCommaText(int64_t value) {
    return ComMethod::GetThousandCommaText(value);
}

void NumberMgr::SetCommaText(int64_t value, eng::UILabel* label) {
    if (label) label->set_text(GetCommaText(value));
}

/*
 * Fills the pop-up of a character from fixed levels instead of a level of its own, and shows both
 * its story and the text kept as its lock message. The colours come from the look that the base
 * class has picked before it calls these two methods.
 */
#include "screens/InfoPopUpLock.h"

#include "common/LanguageMgr.h"
#include "engine/ui/UINames.h"

namespace {
// Looks for the label below the grid, not directly below the view; null at any step gives null.
eng::UILabel* GridLabel(eng::GameObject* view) {
    eng::Transform* grid = view ? view->transform()->Find(eng::UINames::kGrid) : nullptr;
    eng::Transform* t = grid ? grid->Find(eng::UINames::kLabel) : nullptr;
    return t ? t->gameObject()->GetComponent<eng::UILabel>() : nullptr;
}
}  // namespace

void InfoPopUpLock::SetData() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    // Shows levels 1 and 2 as a preview, whatever CharLevel holds.
    if (isLevelling()) {
        eng::GameObject* frame = UseFrame(true);
        SetCurrent(frame, "1", SkillText(1));
        SetNext(frame, "2", SkillText(2));
        return;
    }
    eng::GameObject* frame = UseFrame(false);
    // Sets the number and the grade box; the empty text is replaced just below, straight from the
    // language data and not through SkillText.
    SetCurrent(frame, "Max", "");
    // The description as it stands, without its value.
    if (auto* l = GetCurrent_SkillText(frame))
        LanguageMgr::Instance()->GetLanguage(infoUserChar_->CharData->SkillText_Reference, l,
                                             LanguageMgr::typeFont::typeFontNomal);
}

void InfoPopUpLock::SetCharExplain() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    const CharInfoDataClass& row = *infoUserChar_->CharData;
    if (SprLockBG) {
        // Works on a copy, since the two backgrounds below need colorBGColor with its full alpha.
        // Half of alpha 1 is 127.5, cut to 127, and so about 0.498.
        eng::Color half = colorBGColor;
        half.a = static_cast<float>(static_cast<int>(colorBGColor.a * 255.f * 0.5f)) / 255.f;
        SprLockBG->set_color(half);
    }
    for (eng::GameObject* bg : {StoryBG.get(), LockBG.get()})
        if (auto* s = bg ? bg->GetComponent<eng::UISprite>() : nullptr) s->set_color(colorBGColor);
    for (eng::UISprite* bar : {SprStoryScrollBar.get(), SprLockScrollBar.get()})
        if (bar) bar->set_color(colorScrollBarColor);
    auto* lang = LanguageMgr::Instance();
    if (auto* l = GridLabel(ObjStoryScrollView.get()))
        lang->GetLanguage(row.Story_Reference, l, LanguageMgr::typeFont::typeFontNomal);
    if (auto* l = GridLabel(ObjLockScrollView.get()))
        lang->GetLanguage(row.LockMessege_Reference, l, LanguageMgr::typeFont::typeFontNomal);
}

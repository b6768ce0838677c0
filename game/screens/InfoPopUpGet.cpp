/*
 * Fills the pop-up of an owned character from its real level. SetData chooses between a comparison
 * with the next level and a single Max box, and SetCharExplain adds the story on the grade's
 * background colour.
 */
#include "screens/InfoPopUpGet.h"

#include "common/LanguageMgr.h"

void InfoPopUpGet::SetData() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    const UserChar& c = *infoUserChar_;
    const bool top = c.isMaxLevel();
    if (top) {
        if (ObjBakeryButton) ObjBakeryButton->SetActive(false);
    } else {
        ShowStoreButton(ObjBakeryButton.get());
    }
    // The number shown is the character's own: at level 4 the boxes read 4 and 5.
    if (isLevelling() && !top) {
        eng::GameObject* frame = UseFrame(true);
        SetCurrent(frame, std::to_string(c.CharLevel), SkillText(c.CharLevel));
        SetNext(frame, std::to_string(c.CharLevel + 1), SkillText(c.CharLevel + 1));
    } else {
        // "Max" also stands for a character without skill levels, not just for one at its top
        // level.
        SetCurrent(UseFrame(false), "Max", SkillText(c.CharLevel));
    }
}

void InfoPopUpGet::SetCharExplain() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    if (auto* s = BGExplain ? BGExplain->GetComponent<eng::UISprite>() : nullptr) s->set_color(colorBGColor);
    if (StoryLabel)
        LanguageMgr::Instance()->GetLanguage(infoUserChar_->CharData->Story_Reference, StoryLabel.get(),
                                             LanguageMgr::typeFont::typeFontNomal);
}

/*
 * Builds the shared part of a character pop-up from a copy of the character. initInfoPopUp stores
 * the copy, picks the grade's sprites and colours, and then SetUI applies them to the scene
 * objects. SetUI ends with the SetData and SetCharExplain hooks, where a variant fills in its own
 * texts and buttons using the look already chosen. Scene parts are found by child name, and a
 * missing part is skipped.
 */
#include "screens/InfoPopUpBase.h"

#include "common/AniMgr.h"
#include "common/InfoPopUpNames.h"
#include "common/LanguageMgr.h"
#include "common/LevelBarNames.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "screens/CollectionMgr.h"
#include "screens/InfoGetButtonCtrl.h"
#include "util/MUtilString.h"

namespace {

// Accepts a null parent and gives null for a missing child, so lookups can be nested without a
// check at each step.
eng::GameObject* ChildObj(eng::GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    eng::Transform* t = parent->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Gives null both when the child is missing and when it lacks the component.
template <class T>
T* Child(eng::GameObject* parent, std::string_view path) {
    eng::GameObject* g = ChildObj(parent, path);
    return g ? g->GetComponent<T>() : nullptr;
}

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// A level frame's skill box (this level's or the next one's), and the grade box in it.
eng::GameObject* SkillBoxOf(eng::GameObject* frame, bool next) {
    return ChildObj(frame, next ? InfoPopUpNames::kNextSkill : InfoPopUpNames::kCurrentSkill);
}
eng::GameObject* GradeBoxOf(eng::GameObject* frame, bool next) {
    return ChildObj(SkillBoxOf(frame, next), InfoPopUpNames::kGrade);
}

}  // namespace

// The grade sprite sits on the grade box itself, while the level number is a child one step
// deeper, which is why the number getters go through GradeBoxOf.
eng::UISprite* InfoPopUpBase::GetCurrent_GradeSpr(eng::GameObject* frame) {
    return Child<eng::UISprite>(SkillBoxOf(frame, false), InfoPopUpNames::kGrade);
}
eng::UILabel* InfoPopUpBase::GetCurrent_SkillText(eng::GameObject* frame) {
    return Child<eng::UILabel>(SkillBoxOf(frame, false), InfoPopUpNames::kSkillText);
}
eng::UILabel* InfoPopUpBase::GetCurrent_LevelNumberText(eng::GameObject* frame) {
    return Child<eng::UILabel>(GradeBoxOf(frame, false), InfoPopUpNames::kLvNumText);
}
eng::UISprite* InfoPopUpBase::GetNext_GradeSpr(eng::GameObject* frame) {
    return Child<eng::UISprite>(SkillBoxOf(frame, true), InfoPopUpNames::kGrade);
}
eng::UILabel* InfoPopUpBase::GetNext_SkillText(eng::GameObject* frame) {
    return Child<eng::UILabel>(SkillBoxOf(frame, true), InfoPopUpNames::kSkillText);
}
eng::UILabel* InfoPopUpBase::GetNext_LevelNumberText(eng::GameObject* frame) {
    return Child<eng::UILabel>(GradeBoxOf(frame, true), InfoPopUpNames::kLvNumText);
}

// The order matters: the grade is read from the stored character, and SetUI uses the names and
// colours that initGradeProp picks.
void InfoPopUpBase::initInfoPopUp(const UserChar& a_UserChar) {
    infoUserChar_ = a_UserChar;
    initGradeProp();
    SetUI();
}

// Falls back to Tasty for a missing character and for a grade text that matches neither of the
// other two, so there is a complete look to use in either case.
InfoPopUpBase::Grade InfoPopUpBase::grade() const {
    const std::string g = infoUserChar_ && infoUserChar_->CharData ? infoUserChar_->CharData->grade : "";
    if (g == strGorgeous) return Grade::Gorgeous;
    if (g == strSavory) return Grade::Savory;
    return Grade::Tasty;
}

void InfoPopUpBase::initGradeProp() {
    const Grade g = grade();
    // Takes its arguments in the order tasty, savory, gorgeous; a swapped pair would still compile
    // and give the wrong look. It returns a reference to one of the members passed in, which the
    // assignment then copies.
    auto pick = [g](const auto& tasty, const auto& savory, const auto& gorgeous) -> const auto& {
        return g == Grade::Gorgeous ? gorgeous : g == Grade::Savory ? savory : tasty;
    };
    strBGImage = pick(strInfoBGTasty, strInfoBGSavory, strInfoBGGorgeous);
    strDeckImage = pick(strDeckBGTasty, strDeckBGSavory, strDeckBGGorgeous);
    strCurrentLevelBG = pick(strCurrentSkillBGTasty, strCurrentSkillBGSavory, strCurrentSkillBGGorgeous);
    strLevelBar = pick(strLevelTasty, strLevelSavory, strLevelGorgeous);
    strBakeryButton = pick(strBakery_Tasty_Button, strBakery_Savory_Button, strBakery_Gorgeous_Button);
    strBakeryOffButton =
        pick(strBakery_Tasty_Off_Button, strBakery_Savory_Off_Button, strBakery_Gorgeous_Off_Button);
    strGrade = pick(strGrade_Tasty, strGrade_Savory, strGrade_Gorgeous);
    colorText = pick(colorTextTasty, colorTextSavory, colorTextGorgeous);
    colorBGColor = pick(colorText_BG_Tasty, colorText_BG_Savory, colorText_BG_Gorgeous);
    colorScrollBarColor = pick(color_ScrollBar_Tasty, color_ScrollBar_Savory, color_ScrollBar_Gorgeous);
}

eng::Color InfoPopUpBase::LevelOutline() const {
    switch (grade()) {
        case Grade::Gorgeous:
            return Rgb(201, 73, 210);
        case Grade::Savory:
            return Rgb(58, 157, 194);
        case Grade::Tasty:
            // Leaves the switch for the return below, which keeps a return value on every path.
            break;
    }
    return Rgb(128, 89, 165);
}

// Tells whether the character has skill levels at all, not whether it can still rise; callers
// combine it with isMaxLevel for that.
bool InfoPopUpBase::isLevelling() const {
    return infoUserChar_ && infoUserChar_->CharData && infoUserChar_->CharData->LV_Type == strLevelYes;
}

std::string InfoPopUpBase::SkillText(int32_t level) const {
    if (!infoUserChar_ || !infoUserChar_->CharData) return "";
    const CharInfoDataClass& row = *infoUserChar_->CharData;
    // A text that the language data lacks becomes an empty string, so the label shows nothing.
    std::string text = LanguageMgr::Instance()->GetLanguage(row.SkillText_Reference).value_or("");
    const std::string value = M::MUtilString::ShortestNumber(
        DataMgr::Instance()->GetCharSkillUpData(row.CharName_Reference, level));
    // Replaces each {0}, resuming behind the inserted value so that the value itself is not
    // searched. With value "12", "+{0}% / {0}" becomes "+12% / {0}" after the first step; the
    // match was at 1, so the next search starts at 3.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// Needs the fields set by initGradeProp. Without a character or its data row it returns before
// touching any object, and the variant hooks are not called either.
void InfoPopUpBase::SetUI() {
    if (!infoUserChar_ || !infoUserChar_->CharData) return;
    const UserChar& c = *infoUserChar_;
    const CharInfoDataClass& row = *c.CharData;
    // The deck slot and the figure.
    if (auto* s = ObjBG ? ObjBG->GetComponent<eng::UISprite>() : nullptr) s->set_spriteName(strBGImage);
    if (auto* s = ObjDeck ? ObjDeck->GetComponent<eng::UISprite>() : nullptr) s->set_spriteName(strDeckImage);
    // Without an AniMgr in the scene the figure keeps the asset it has. The skeleton is
    // initialized after the asset is set, and the looping animation starts last, on the resulting
    // state.
    if (charAni) {
        if (AniMgr* ani = AniMgr::InScene())
            charAni->set_skeletonDataAsset(
                ani->GetCharAniDataAsset(std::optional<std::string>(row.CharName_Reference)));
        charAni->Initialize(true);
        charAni->state().SetAnimation(0, "wait", true);
    }
    // The name and the grade pictures.
    eng::GameObject* grades = ChildObj(gameObject(), InfoPopUpNames::kGradeBar);
    // Hides the pictures of the three grades in both languages, so that just the one enabled below
    // can show.
    for (std::string_view g : {InfoPopUpNames::kGorgeous, InfoPopUpNames::kSavory, InfoPopUpNames::kTasty})
        for (bool ko : {false, true})
            Show(ChildObj(grades, InfoPopUpNames::GradeSprite(g, ko)), false);
    // Unlike grade(), this has no fallback: a grade text that none of the three tests accepts
    // gives an empty name, and the pictures stay hidden.
    const std::string_view grade = CharInfoData::isGorgeousGrade(row.grade) ? InfoPopUpNames::kGorgeous
                                   : CharInfoData::isSavoryGrade(row.grade) ? InfoPopUpNames::kSavory
                                   : CharInfoData::isTastyGrade(row.grade)  ? InfoPopUpNames::kTasty
                                                                            : std::string_view();
    if (!grade.empty())
        LanguageMgr::Instance()->EnableObject(ChildObj(grades, InfoPopUpNames::GradeSprite(grade, false)),
                                              ChildObj(grades, InfoPopUpNames::GradeSprite(grade, true)));
    if (CharName)
        LanguageMgr::Instance()->GetLanguage(row.CharName_Reference, CharName.get(),
                                             LanguageMgr::typeFont::typeFontNomal);
    // The level bar.
    if (auto* l = Child<eng::UILabel>(ObjLevelbar.get(), LevelBarNames::kCharLevelLabel)) {
        l->set_color(colorText);
        l->set_text(std::to_string(c.CharLevel));
    }
    if (auto* s = Child<eng::UISprite>(ObjLevelbar.get(), LevelBarNames::kCharLevelImage))
        s->set_spriteName(strLevelBar);
    auto* bar = ObjLevelbar ? ObjLevelbar->GetComponent<eng::UIProgressBar>() : nullptr;
    // The ratio is taken in floats: 30 of 120 points gives 0.25, where integer division would give
    // 0. The test for need > 0 also keeps a zero out of the divisor.
    const int32_t need = DataMgr::Instance()->GetCharNeedLV(row.CharName_Reference, c.CharLevel);
    // No experience needed at this level: an empty bar (full at the top level, below).
    if (bar) bar->set_value(need > 0 ? float(c.CharCurrentExp) / float(need) : 0.f);
    const bool top = c.isMaxLevel();
    // The two numbers and the slash between them give way to the Max label at the top level; both
    // sides are set so that a repeated call can switch back.
    for (std::string_view n :
         {LevelBarNames::kCurrentCharLabel, LevelBarNames::kLabelSlush, LevelBarNames::kAllCharLabel})
        Show(ChildObj(ObjLevelbar.get(), n), !top);
    Show(ChildObj(ObjLevelbar.get(), LevelBarNames::kMaxLabel), top);
    if (top) {
        // Overrides the value computed above, which says nothing useful once there is no next
        // level.
        if (bar) bar->set_value(1);
    } else {
        if (auto* l = Child<eng::UILabel>(ObjLevelbar.get(), LevelBarNames::kCurrentCharLabel))
            l->set_text(std::to_string(c.CharCurrentExp));
        if (auto* l = Child<eng::UILabel>(ObjLevelbar.get(), LevelBarNames::kAllCharLabel))
            l->set_text(std::to_string(need));
    }
    // The skill frame's look.
    if (!isLevelling() || top) {
        // One box is enough here: the character has no skill levels, or has reached the last one
        // and has no next value to compare with.
        eng::GameObject* frame = UseFrame(false);
        if (auto* s = Child<eng::UISprite>(frame, InfoPopUpNames::kCurrentSkill))
            s->set_spriteName(strCurrentLevelBG);
        if (isLevelling())
            if (auto* l = GetCurrent_LevelNumberText(frame)) {
                l->set_effectColor(LevelOutline());
                Show(l->gameObject(), true);
            }
    } else {
        // Two boxes, for this level and the next, joined by an arrow in the grade's text colour.
        eng::GameObject* frame = UseFrame(true);
        if (auto* s = Child<eng::UISprite>(frame, InfoPopUpNames::kCurrentSkill))
            s->set_spriteName(strCurrentLevelBG);
        eng::GameObject* arrow = ChildObj(frame, InfoPopUpNames::kArrow);
        if (auto* s = Child<eng::UISprite>(arrow, InfoPopUpNames::kArrow2)) s->set_color(colorText);
        if (auto* s = Child<eng::UISprite>(arrow, InfoPopUpNames::kArrow1)) {
            eng::Color faded = colorText;
            // Cuts the alpha to 45 percent in whole steps of 255: an alpha of 1 gives 114.75, cut
            // to 114, and so about 0.447.
            faded.a = static_cast<float>(static_cast<int>(colorText.a * 255.f * 0.45f)) / 255.f;
            s->set_color(faded);
        }
    }
    // The hooks come last, so what a variant writes or hides is not overwritten by the shared
    // setup. Both are empty in this class.
    SetData();
    SetCharExplain();
}

// Hides the other frame as well, so a variant may call this again from SetData and still leave a
// single frame showing. The result can be null, which the child getters accept.
eng::GameObject* InfoPopUpBase::UseFrame(bool twoBoxes) {
    Show(twoBoxes ? ObjOneLevelSkill.get() : ObjLevelUpSkill.get(), false);
    eng::GameObject* frame = twoBoxes ? ObjLevelUpSkill.get() : ObjOneLevelSkill.get();
    Show(frame, true);
    return frame;
}

// Either label may be null, and the other is still filled.
void InfoPopUpBase::SetBox(eng::UILabel* numberLabel, eng::UILabel* textLabel, const std::string& number,
                           const std::string& text) const {
    if (numberLabel) {
        numberLabel->set_effectColor(LevelOutline());
        numberLabel->set_text(number);
    }
    if (textLabel) textLabel->set_text(text);
}

// Sets the grade sprite too, which SetNext leaves alone. strGrade has to be picked by then.
void InfoPopUpBase::SetCurrent(eng::GameObject* frame, const std::string& number, const std::string& text) {
    SetBox(GetCurrent_LevelNumberText(frame), GetCurrent_SkillText(frame), number, text);
    if (auto* s = GetCurrent_GradeSpr(frame)) s->set_spriteName(strGrade);
}

void InfoPopUpBase::SetNext(eng::GameObject* frame, const std::string& number, const std::string& text) {
    SetBox(GetNext_LevelNumberText(frame), GetNext_SkillText(frame), number, text);
}

// Activates the button and gives it the grade's look; a button without InfoGetButtonCtrl just gets
// no word picture.
void InfoPopUpBase::ShowStoreButton(eng::GameObject* button) {
    if (!button) return;
    button->SetActive(true);
    if (auto* ctrl = button->GetComponent<InfoGetButtonCtrl>()) ctrl->initButton();
    // The sprite and the button's normal state each hold a picture name, so both are set to the
    // same one to agree.
    if (auto* s = button->GetComponent<eng::UISprite>()) s->set_spriteName(strBakeryButton);
    if (auto* b = button->GetComponent<eng::UIButton>()) b->set_normalSprite(strBakeryButton);
}

// The object goes at the end of the frame, so it can still be reached until then.
void InfoPopUpBase::CloseInfoPopUp() {
    eng::Destroy(gameObject());
}

void InfoPopUpBase::GoBakery() {
    // Tested before anything is stored, so a build without the store keeps the pop-up open and the
    // decks as they were.
    if (!eng::SceneManager::IsRegistered("Store")) {
        eng::Debug::Log("InfoPopUp: no store scene in this build");
        return;
    }
    // Leaving the collection this way keeps the visit's edits, as the close button does.
    if (eng::GameObject* g = eng::GameObject::Find(CollectionMgr::kObjectName);
        g && g->GetComponent<CollectionMgr>()) {
        // The working decks are stored before the save and the scene change; loading the store
        // first would leave the collection without keeping them.
        CollectionMgr::StoreDecks();
        UserData::Instance()->SaveData();
    }
    eng::SceneManager::LoadScene("Store");
}

/*
 * Fills a row of the mode list as open or locked, and stores its mode as the one to start when the
 * toggle is switched on. SetStage has to run before the row is used, because the comparison with
 * the saved mode, the selection and the leaderboard call all read the name it keeps.
 */
#include "screens/StageScrollItem.h"

#include "common/LanguageMgr.h"
#include "common/PlayGSMgr.h"
#include "common/SoundMgr.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "save/UserData.h"
#include "screens/MainStage.h"

namespace {
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void StageScrollItem::Play(const char* animation) {
    if (skelAni) skelAni->state().SetAnimation(0, animation, false);
}

// The name is kept even without a label. A name with no language key leaves the label's text as it
// was, except "test", which is shown untranslated.
void StageScrollItem::SetStage(const std::string& name, eng::UILabel* label) {
    strStageName = name;
    if (!label) return;
    const std::string key = MainStage::StageNameKey(name);
    if (!key.empty())
        LanguageMgr::Instance()->GetLanguage(key, label, LanguageMgr::typeFont::typeFontBold);
    else if (name == "test")
        label->set_text(name);
}

void StageScrollItem::SetUnlockUI(const UserStageMode& mode) {
    if (auto* button = GetComponent<eng::UIButton>()) button->set_enabled(false);
    Show(objUnLockStage, true);
    if (auto* collider = GetComponent<eng::BoxCollider>()) collider->set_enabled(true);
    SetStage(mode.StageName.value_or(""), StageName);
    best_ = mode.StageBestLevel;
    if (StageBestLabel) StageBestLabel->set_text(std::to_string(mode.StageBestLevel));
    // The saved mode's row is switched on and the others play their waiting animation. The empty
    // check keeps a row without a name from matching an unset start mode.
    if (toggle && !strStageName.empty() && UserData::StartStage() == strStageName)
        toggle->set_value(true);
    else
        Play("wait");
}

// The toggle is disabled so that a locked row cannot be chosen, while the collider stays enabled
// so that the row can still take touches.
void StageScrollItem::SetLockUI(const UserStageMode& mode) {
    if (toggle) toggle->set_enabled(false);
    Show(objLockStage, true);
    if (auto* collider = GetComponent<eng::BoxCollider>()) collider->set_enabled(true);
    SetStage(mode.StageName.value_or(""), LockModeText);
    LanguageMgr::Instance()->IncludeNumber("ModeUI_Lock", mode.nStageUnLockLevel, LockDescribeText);
    Play("unlock_wait");
}

void StageScrollItem::TouchToggle() {
    if (!toggle) return;
    if (toggle->value()) {
        SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_ModeSelection);
        SetStartStageData();
    } else {
        Play("wait");
    }
}

void StageScrollItem::SetStartStageData() {
    Play("on_2");
    // Choosing the mode that is already stored plays the animation but writes nothing, so its
    // start turn is not set again.
    if (UserData::StartStage() == strStageName) return;
    // The mode goes first, so that the start turn, its row and its price all come from the new mode's
    // column; the three values and the mode are one write.
    eng::PrefsBatch batch;
    UserData::set_StartStage(strStageName);
    UserData::Instance()->Turn_1_UserData();
    UserData::set_StartStageBestLevel(std::to_string(best_));
    batch.Commit();
}

void StageScrollItem::PressButton() {
    Play("unlock_on");
}

void StageScrollItem::PressLeader() {
    PlayGSMgr::Instance()->ModeLeaderMode(strStageName);
}

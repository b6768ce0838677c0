/*
 * Opens the social page and, on the first visit, gives a character after a short wait.
 * FaceBookLike starts the GiveReward coroutine, which stores the reward together with the
 * FacebookLike flag; that flag then stops later visits from giving it again and selects the
 * caption.
 */
#include "screens/TabFaceCtrl.h"

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "engine/app/Browser.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/UILabel.h"
#include "save/UserData.h"

#ifndef MELLOW_SOCIAL_PAGE_URL
// Used only when the build does not define the address itself.
#define MELLOW_SOCIAL_PAGE_URL "https://www.example.com/mellowcrumb"
#endif

namespace {
void Caption(const eng::Ref<eng::UILabel>& label, const char* key) {
    LanguageMgr::Instance()->GetLanguage(key, label.get(), LanguageMgr::typeFont::typeFontNomal);
}
}  // namespace

TabFaceCtrl::TabFaceCtrl() : strPageURL(MELLOW_SOCIAL_PAGE_URL) {}

void TabFaceCtrl::OnEnable() {
    // A wait cut short by closing the panel or switching tab left the blocker up and gave nothing; the next
    // visit gives the reward.
    if (objFaceBookTouch) objFaceBookTouch->SetActive(false);
    Caption(LabelText, UserData::Event().FacebookLike ? "OptionFacebook_Text1_2" : "OptionFacebook_Text1_1");
    Caption(LabelLikeIt, "OptionFacebook_Text2");
}

void TabFaceCtrl::FaceBookLike() {
    const bool visited = UserData::Event().FacebookLike;
    eng::Browser::OpenURL(strPageURL);
    // The page opens on each press, but the reward starts only if it was not given before and no
    // wait is running. The flag is set only after the wait, so without the running check a second
    // press during it would start a second reward.
    if (visited || reward_.running()) return;
    if (objFaceBookTouch) objFaceBookTouch->SetActive(true);
    reward_ = StartCoroutine(GiveReward());
}

eng::Routine TabFaceCtrl::GiveReward() {
    co_await eng::WaitForSeconds{kRewardWait};
    UserData* user = UserData::Instance();
    std::string given;
    {
        // The character and the visit's flag in one write.
        eng::PrefsBatch batch;
        const int32_t id = user->FindCharID(kRewardChar);
        // A character already owned gains one level. Otherwise the change from unlocked is tried
        // first, and the change from locked only if that one fails.
        if (user->isGetCharacters(id)) {
            user->LevelUpGetChar(id, 1);
            given = " +1";
        } else {
            if (!user->Change_UnLock_To_Get(id)) user->Change_Lock_To_Get(id);
            // The state is read back so that the log names a grant only if the character is really
            // owned now.
            if (user->isGetCharacters(id)) given = " Get";
        }
        ::cEvent record = UserData::Event();
        record.FacebookLike = true;
        UserData::set_Event(record);
        batch.Commit();
    }
    if (!given.empty())
        eng::Debug::Write(eng::LogLevel::Info, std::string("Grant social page: ") + kRewardChar + given);
    // Runs after the batch is committed, so the save already includes the character and the flag.
    user->SaveData();
    if (objFaceBookTouch) objFaceBookTouch->SetActive(false);
    Caption(LabelText, "OptionFacebook_Text1_2");
    ComMethod::CreateBasePopUp(LanguageMgr::Instance()->GetLanguage("OptionFacebook_Text1_2").value_or(""));
}

/*
 * Takes friends' codes, up to three, and shows the progress towards that number. Summit turns away
 * a code in a fixed order of checks, then stores it, gives the character if it is still locked,
 * and refreshes the count. The count always comes from UserData, so the bar and the label follow
 * what is stored and not what was typed.
 */
#include "screens/TabRecomCtrl.h"

#include <string>

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "save/UserData.h"
#include "screens/TabEventCtrl.h"

namespace {
void Caption(const eng::Ref<eng::UILabel>& label, const char* key) {
    LanguageMgr::Instance()->GetLanguage(key, label.get(), LanguageMgr::typeFont::typeFontNomal);
}
std::string Text(const char* key) {
    return LanguageMgr::Instance()->Text(key);
}
}  // namespace

void TabRecomCtrl::ShowCount(int n) {
    // The bar runs from 0 to 1 over three codes, so 2 codes fill about 0.67 of it. The cast keeps
    // the division from being done in integers.
    if (progressBar) progressBar->set_value(static_cast<float>(n) / 3.f);
    if (LabelCurrentCode) LabelCurrentCode->set_text(std::to_string(n));
}

void TabRecomCtrl::OnEnable() {
    UserData* user = UserData::Instance();
    ShowCount(user->GetThreeFriend());
    if (InputFriendID) {
        InputFriendID->characterLimit = kCodeLimit;
        InputFriendID->set_value("");
    }
    if (LabelFriendID) LabelFriendID->set_text("");
    Caption(LabelYourID_text, "OptionFriend_Text1");
    if (LabelYourID) LabelYourID->set_text(UserData::MyID());
    Caption(LabelShareCode, "OptionFriend_Text2");
    Caption(LabelDescribe, UserData::Event().bFriendCode ? "OptionFriend_Text3_2" : "OptionFriend_Text3_1");
    Caption(LabelRewards, "OptionFriend_Text4");
    Caption(LabelEnterID, "OptionFriend_Text5");
    Caption(LabelSummit, "OptionFriend_Text6");
}

void TabRecomCtrl::Summit() {
    UserData* user = UserData::Instance();
    // Checked before the code is read, so once three are stored any input, even an empty one, gets
    // the same message.
    if (user->GetThreeFriend() >= 3) {
        ComMethod::CreateBasePopUp(Text("OptionFriend_AllGiven"));
        return;
    }
    const std::string code = TabEventCtrl::CodeOf(InputFriendID ? InputFriendID->value() : "");
    if (!user->isFriendCode(code)) {
        ComMethod::CreateBasePopUp(Text("OptionFriend_Text3_4"));
        return;
    }
    // Comes after the validity check, so an entered code is reported as used only if it is a valid
    // one.
    if (user->isThreeFriend(code)) {
        ComMethod::CreateBasePopUp(Text("OptionFriend_Text3_3"));
        return;
    }
    bool given = false;
    {
        // The code and the character it gives in one write.
        eng::PrefsBatch batch;
        user->SetThreeFriend(code);
        const int32_t pudding = user->FindCharID(kRewardChar);
        // Only a locked character is changed, so a later code still counts towards the three but
        // gives nothing more once the character is owned.
        if (user->isLockCharacters(pudding)) {
            user->Change_Lock_To_Get(pudding);
            given = user->isGetCharacters(pudding);
        }
        batch.Commit();
    }
    if (given)
        eng::Debug::Write(eng::LogLevel::Info, std::string("Grant friend code: ") + kRewardChar + " Get");
    // Read again after the commit so that the new code is included: the third code gives 3, a full
    // bar and the closing message, while the first and second give the message for an entered
    // code.
    const int n = user->GetThreeFriend();
    ShowCount(n);
    ComMethod::CreateBasePopUp(Text(n < 3 ? "OptionFriend_Entered" : "OptionFriend_Text3_2"));
    user->SaveData();
}

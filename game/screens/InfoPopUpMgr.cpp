/*
 * Chooses the template by asking the save first whether the character is owned, then whether it is
 * unlocked, with the locked one as the rest. The new pop-up is filled before the caller gets it.
 */
#include "screens/InfoPopUpMgr.h"

#include "save/UserData.h"
#include "screens/InfoPopUpBase.h"

InfoPopUpBase* InfoPopUpMgr::MakePopUp(const UserChar& a_UserChar) {
    infoUserChar = a_UserChar;
    UserData* user = UserData::Instance();
    const int32_t id = a_UserChar.char_id();
    const eng::Prefab& from = user->isGetCharacters(id)      ? objInfoPopUpGet
                              : user->isUnLockCharacters(id) ? objInfoPopUpUnlock
                                                             : objInfoPopUpLock;
    eng::GameObject* pop = eng::Resources::Instantiate(from);
    auto* base = pop ? pop->GetComponent<InfoPopUpBase>() : nullptr;
    if (base) base->initInfoPopUp(a_UserChar);
    return base;
}

#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/res/Resources.h"
#include "save/UserChar.h"

class InfoPopUpBase;

// Makes a character's information pop-up from the template of its stored state; each opening is a new
// object, destroyed by its close button.
class InfoPopUpMgr : public eng::Component {
  public:
    static constexpr const char* kGetTemplate = "Collection/InfoPopUpGet";
    static constexpr const char* kUnlockTemplate = "Collection/InfoPopUpUnlock";
    static constexpr const char* kLockTemplate = "Collection/InfoPopUpLock";

    eng::Prefab objInfoPopUpGet{kGetTemplate}, objInfoPopUpUnlock{kUnlockTemplate},
        objInfoPopUpLock{kLockTemplate};
    std::optional<UserChar> infoUserChar;

    InfoPopUpBase* MakePopUp(const UserChar& a_UserChar);
};

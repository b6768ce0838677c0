/*
 * Logs each slot of the current deck between a start and an end line, with its position and the
 * character's name in the saved language.
 */
#include "common/DeBugMgr.h"

#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Singleton.h"

DeBugMgr* DeBugMgr::Instance() {
    return eng::SingletonInstance<DeBugMgr>("DeBugMgr", false);
}

void DeBugMgr::DebugShowTabList() {
    eng::Debug::Log("----start deck pos-----------  ");
    for (const TabUser& slot : ComMethod::GetCurrentTabCharList()) {
        eng::Debug::Log(" pos = " + std::to_string(slot.nTabPos));
        // An empty slot has no character and logs its position alone.
        if (slot.cUserChar && slot.cUserChar->CharData) {
            const std::string& key = slot.cUserChar->CharData->CharName_Reference;
            eng::Debug::Log("deck itemChar = " + LanguageMgr::Instance()->GetLanguage(key).value_or(""));
        }
    }
    eng::Debug::Log("----end ");
}

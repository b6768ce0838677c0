/*
 * Hands both language variants to LanguageMgr on every enable.
 */
#include "screens/ButtonObject.h"

#include "common/LanguageMgr.h"

void ButtonObject::OnEnable() {
    LanguageMgr::Instance()->EnableObject(objEn, objKo);
}

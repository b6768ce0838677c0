#include "screens/ButtonObject.h"

#include "data/LanguageMgr.h"

void ButtonObject::OnEnable() {
    LanguageMgr::Instance()->EnableObject(objEn, objKo);
}

#include "screens/CollectionTab.h"

#include "save/UserData.h"

void CollectionTab::Start() {
    const cTabCharList stored = UserData::TabCharList();
    UserDataClass& working = UserData::Instance()->data();
    working.UserStartCharListNum = stored.UserStartCharListNum;
    working.TabUserChar1 = stored.TabUserChar1;
    working.TabUserChar2 = stored.TabUserChar2;
    working.TabUserChar3 = stored.TabUserChar3;
}

void CollectionTab::SelectChar(int32_t n) {
    UserData* user = UserData::Instance();
    user->data().UserStartCharListNum = n;
    user->SaveData();
}

#pragma once
#include "screens/InfoPopUpBase.h"

// The information of a locked character: the first two levels' skill values, its story and how to unlock
// it.
class InfoPopUpLock : public InfoPopUpBase {
  public:
    eng::Ref<eng::GameObject> ObjStoryScrollView, ObjLockScrollView;
    eng::Ref<eng::GameObject> StoryBG, LockBG;
    eng::Ref<eng::UISprite> SprStoryScrollBar, SprLockScrollBar, SprLockBG;
    eng::Ref<eng::GameObject> ButtonBakery;

    void SetCharExplain() override;
    void SetData() override;
};

/*
 * Declares the pop-up that announces a character's new level. It can be opened from two kinds of
 * opener, each with its own ref and its own OK handler.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class AniMgr;
class BoxOpenBase;
class StoreBoxPopUp;

// The character level-up pop-up of a box opening: one per level gained; its OK lets the opening go on.
class CharLevelUpCtrl : public eng::Component {
  public:
    eng::Ref<eng::UILabel> PreCharLevel, AfterCharLevel;
    // OkButton resumes this opener and InGameOkButton resumes prizePopUp. A button wired to the
    // handler whose ref is empty only hides the pop-up, and the opening is not resumed.
    eng::Ref<StoreBoxPopUp> storePopUp;
    eng::Ref<BoxOpenBase> prizePopUp;
    eng::Ref<AniMgr> aniMgr;
    eng::Ref<eng::SkeletonAnimation> skel_GetChar;
    eng::Ref<eng::GameObject> objEnTitle, objKoTitle;
    eng::Ref<eng::SkeletonAnimation> skelTrumpet;
    std::vector<eng::Ref<eng::ParticleSystem>> particleTrumpet, particleTrumpet_Left;
    eng::Ref<eng::UISprite> sprPreLevel, sprAfterLevel;
    eng::Ref<eng::UILabel> labelCharName;
    eng::Ref<eng::UILabel> uiCharRankUp;
    // Sprite names of the level box by grade; initUI uses one name for both the old and the new
    // level.
    std::string strGor = "ingame_lvbox_gorgeous";
    std::string strSav = "ingame_lvbox_savory";
    std::string strTas = "ingame_lvbox_tasty";

    void initUI(int32_t charID, int32_t preLevel, int32_t afterLevel);
    void OnEnable() override;
    void OkButton();
    void InGameOkButton();

  private:
    eng::Routine LeftTrumpetLater();
    static void Blow(std::vector<eng::Ref<eng::ParticleSystem>>& list);
};

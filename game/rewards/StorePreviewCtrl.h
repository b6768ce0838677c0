#pragma once
#include <string>

#include "data/RandomProbData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class BakeryMgr;

// A house's box preview: what the box holds, its guarantee and the buy button. The buy button only checks
// the balance; the box opener (objGetReward, a StoreBoxPopUp) pays, in the same write as what the box gives.
class StorePreviewCtrl : public eng::Component {
  public:
    eng::Ref<eng::Animator> ani_PopUp;
    eng::Ref<eng::UISprite> sprBox;
    eng::Ref<eng::UILabel> uiTitleLabelBox;
    eng::Ref<eng::UILabel> labelCharCount, labelCharCaption;
    eng::Ref<eng::UILabel> labelGoldCount, labelGoldCaption;
    eng::Ref<eng::GameObject> objGuaranteeTwo_eng, objGuaranteeOne_eng, objGuaranteeTwo_kor,
        objGuaranteeOne_kor;
    eng::Ref<eng::GameObject> obj_jellyBtn, obj_GoldBtn;
    eng::Ref<eng::GameObject> objGetReward;
    eng::Ref<eng::UILabel> LabelGuarantee;
    std::string strCashOreoHouse = "store_house_2";
    std::string strCashMacaronHouse = "store_house_1";
    std::string strGoldWaferHouse = "store_house_4";
    std::string strGoldCakeHouse = "store_house_3";
    RadomBoxData randomBoxdata;
    // The house shown: its box and the box opener's two animations.
    std::string strBox, strBoxAni, strBoxStopAni;
    eng::Ref<BakeryMgr> bakeryMgr;

    // False when the box has no row: the preview then stays closed.
    bool initUI(const std::string& box, const std::string& boxAni, const std::string& boxStopAni);
    bool initGoldUI(const std::string& box, const std::string& boxAni, const std::string& boxStopAni);
    void ShowPopUp();
    void ClosePreviewPopUp();
    void BuyButton();
    void BuyGoldButton();

  private:
    bool Fill(const std::string& box, bool guarantee);
    void Buy(int64_t price, int64_t balance, const char* notEnoughKey, bool gold);
};

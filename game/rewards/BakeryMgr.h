#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

class CashGoldMgr;
class LimitPackCtrl;
class StoreCoinPopUp;
class StorePreviewCtrl;

// The store ("Store", on the scene object "BakeryMgr"): four box houses, three exchange offers, the jellybean
// bundles, the free-jellybean advert and, while packages are on offer, their carousel. It owns the two
// spending operations and the not-enough toast.
class BakeryMgr : public eng::Component {
  public:
    static constexpr const char* kObjectName = "BakeryMgr";
    static constexpr int64_t Gold1 = 100, Gold2 = 1100, Gold3 = 12000;
    static constexpr int64_t Cash1 = 10, Cash2 = 100, Cash3 = 1000;
    static constexpr float kCardGap = 700;
    static constexpr float kSlideWait = 3.f;
    static constexpr float kSlideSeconds = 0.3f;

    static BakeryMgr* Find();

    eng::Ref<eng::GameObject> objGetReward;
    eng::Ref<eng::GameObject> objStorePreview, objStoreGoldPreview;
    eng::Ref<eng::GameObject> objTitleEn, objTitleKo, objLimitEn, objLimitKo;
    std::array<eng::Ref<eng::GameObject>, 2> objHousePackEn, objHousePackKo, objJellyBeanEn, objJellyBeanKo,
        objCoinEn, objCoinKo;
    std::array<eng::Ref<eng::UILabel>, 2> labelHeartOreo, labelMacaron, labelWafer, labelCake;
    eng::Ref<StoreCoinPopUp> coinYesNoPopUp;
    eng::Ref<CashGoldMgr> cashgoldMgr;
    eng::Ref<eng::GameObject> objCashButton, objGoldButton;
    eng::RoutineHandle CRLimit;
    eng::Ref<eng::GameObject> objStoreScrollView, objStore_LimitScrollView;
    eng::Ref<eng::UIPanel> objLimitScroll;
    eng::Ref<eng::GameObject> objLimitScrollParent;
    eng::Ref<eng::GameObject> objDot_3, objDot_2;
    std::array<eng::Ref<eng::GameObject>, 3> objDot_3_Image;
    std::array<eng::Ref<eng::GameObject>, 2> objDot_2_Image;
    eng::Prefab objCandyCorn, objCoinQueen, objCottonCandy;
    eng::Ref<eng::GameObject> objLimitCharPopUp;
    std::array<eng::Vector3, 3> vecPos{};
    std::vector<eng::Ref<eng::GameObject>> ListLimitPackage;
    eng::Ref<eng::GameObject> AdsTouchBlock;
    bool bTouch = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Bound to the scene's controls.
    void ClickCash_1();
    void ClickCash_2();
    void ClickGold_1();
    void ClickGold_2();
    void ClickCoin1() { OpenExchange(Cash1, Gold1); }
    void ClickCoin2() { OpenExchange(Cash2, Gold2); }
    void ClickCoin3() { OpenExchange(Cash3, Gold3); }
    void GoMainScene();
    void Limit3_Button_1() { DotButton(1); }
    void Limit3_Button_2() { DotButton(2); }
    void Limit3_Button_3() { DotButton(3); }
    void Limit2_Button_1() { DotButton(1); }
    void Limit2_Button_2() { DotButton(2); }

    bool UseGold(int64_t price);
    bool UseCash(int64_t price);
    void SetCashGoldUI();
    void ShowNotEnoughMoney(const std::string& key);
    void EnableStorePreview(const std::string& box, const std::string& boxAni, const std::string& boxStopAni);
    void EnableStoreGoldPreview(const std::string& box, const std::string& boxAni,
                                const std::string& boxStopAni);

    // The carousel.
    int LimitListCount() const { return static_cast<int>(ListLimitPackage.size()); }
    eng::Routine LimitScrollMove();
    void PlayLimitTween();
    void RestartLimitRoutine();
    void StopLimitRoutine();
    // Routines running the carousel now (0 or 1).
    bool limitRoutineRunning() const { return CRLimit.running(); }
    void OnClipOffsetUpdated(eng::Vector2 offset);
    void OnScrollPosUpdated(eng::Vector3 position);
    void onComplete();
    void TouchDot(bool on);
    void LightDotsByPosition();
    void SetCardColliders(bool on);
    // Layout 0 (no package) or 1 (packages), captions and house titles included.
    void ShowLayout(int n);
    // Gives each card its dot for `count` cards and shows that dot row.
    void AssignDots();
    // Takes the card of a bought package out and rebuilds the carousel.
    void RemovePack(int32_t charID);

  private:
    int CreateLimitPacks();
    void OpenExchange(int64_t cash, int64_t gold);
    void DotButton(int k);
    void WrapCards();
    bool started_ = false;
};

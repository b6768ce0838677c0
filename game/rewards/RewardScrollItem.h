#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/res/Resources.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

class RewardHost;

// The five rewards of a reward-list table row.
struct RewardCounts {
    int32_t rainbowbox = 0, goldbox = 0, silverbox = 0, cash = 0, gold = 0;
};

// One line of a reward list: up to five items, a badge and one of three looks (locked, claimable, claimed).
// A claim records the row and its items as owed in one write, then hands the items out one after another:
// boxes through the screen's prize opener, amounts announced on the screen's message overlay. While a
// hand-out runs no other claim starts.
class RewardScrollItem : public eng::Component {
  public:
    struct stReward {
        eng::Ref<eng::GameObject> objReward;
        std::string strItemName;
        int32_t nItemCount = 0;
        bool bGetChar = false;
        bool bPackage = false;
    };
    struct Anchors {
        eng::GameObject *one = nullptr, *two = nullptr, *three = nullptr, *pair1 = nullptr, *pair2 = nullptr;
    };

    static constexpr const char* strRainbowBox = "reward_rainbow";
    static constexpr const char* strGoldBox = "reward_gold";
    static constexpr const char* strSilverBox = "reward_silver";
    static constexpr const char* strCash = "cash";
    static constexpr const char* strGold = "gold";
    static constexpr float kDelayReward = 0.2f;

    eng::Ref<eng::GameObject> PosReward_1, PosReward_2, PosReward_3, Pos2_Reward_1, Pos2_Reward_2;
    eng::Ref<eng::GameObject> objLock;
    eng::Ref<eng::UISprite> objTurn;
    eng::Prefab objBoxItem, objGoldItem, objCashItem;
    eng::Ref<eng::GameObject> objGetTouch, objRewardBG, objRewardGetBG, objRewardlockBG;

    std::vector<stReward> ListObjReward;
    std::optional<eng::EventDelegate> eventBtn;
    eng::Color colorGetNumber = Rgb(146, 128, 128);
    eng::Color colorLockNumber = Rgb(158, 74, 8);
    eng::Color colorGetItemNumber = Rgb(146, 128, 128);
    eng::Color colorLocItemkNumber = Rgb(157, 74, 6);
    eng::Color colorUnlockItemNumber = Rgb(180, 88, 32);
    std::string strGetBG = "user_lv_off", strLockBG = "user_lv_yet", strBG = "user_lv_on";
    int32_t nRewardGold = 0, nRewardCash = 0;
    eng::Ref<eng::GameObject> objGetReward;
    eng::Ref<eng::UIButton> RewardButton;
    std::function<void()> act_Gold_Animation, act_JellyBean_Animation;

    void OnEnable() override;
    virtual void CountReward(std::vector<stReward>& list, const std::string& atlas);
    void initItem(const std::string& atlas);
    void initTurnColor(const std::string& sprite, eng::Color color, const std::string& text);
    // The claim: the handler of objGetTouch.
    void ChangeGet();
    // One hand-out step: the first item still owed.
    void GetItem();
    void GetGold();
    void GetCash();
    eng::Routine DelayReward();
    // The box opener has stored a box of this row's item: one fewer to show.
    void BoxStored(const std::string& itemName);

    // A claim's hand-out is running in this engine.
    static bool HandOutRunning();
    // Rows claimed in this engine's run.
    static int32_t Claims();
    // Hands out what an earlier claim left owed, on the screen of `host`; false when nothing is owed.
    static bool HandOutOwed(eng::GameObject* parent);
    static eng::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
    // Makes the items of `counts` in hand-out order; a null atlas keeps the templates' own.
    static std::vector<stReward> MakeItems(const RewardCounts& counts, const eng::Prefab& box,
                                           const eng::Prefab& gold, const eng::Prefab& cash,
                                           const std::string* atlas, eng::GameObject* parent);
    // One item at `two`, two at `pair1` and `pair2`, three at `one`, `two` and `three`; four or five side by
    // side around `two` across the three places' width.
    static void Layout(const std::vector<stReward>& items, const Anchors& anchors);

  protected:
    // The row's table values; the claim's record and the preview's move (none in the base).
    virtual RewardCounts Counts() const { return {}; }
    virtual int32_t RowValue() const { return 0; }
    virtual void RecordClaim() {}
    virtual void MoveNextReward() {}
    void BuildLook(int look);  // 0 locked, 1 claimable, 2 claimed
    void ClaimedLook();
    Anchors anchors() const;

  private:
    void EndHandOut();
    void SetTextItem(int32_t& amount, const std::string& key);
    void PutOverlayHandler(std::string_view method, void (RewardScrollItem::*fn)());
    bool stage_ = false;
    eng::Ref<RewardHost> host_;
};

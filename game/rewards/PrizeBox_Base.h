#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class UserChar;

// Every box of the game is rolled here: a randombox_Prob row turned into gold amounts and characters by
// grade, drawing only characters the player can still improve. The roll changes nothing saved; the openers
// store its result.
class PrizeBox_Base : public eng::Component {
  public:
    struct stGetChar {
        int32_t CharID = 0;
        int32_t GetCount = 1;
    };

    std::string strBoxName;
    std::vector<stGetChar> listGetCharTasty;
    std::vector<stGetChar> listGetCharSavory;
    std::vector<stGetChar> listGetCharGorgeous;
    std::vector<int32_t> listGetGold;

    // Rolls the box again and answers the number of result entries: gold draws plus distinct characters.
    int32_t GetBoxStore();
    void CalcBox(const std::string& boxName);
    void CalcGoldStore();
    void CalcGold();
    void GetGradeChar(const std::string& grade, std::vector<stGetChar>& target,
                      const std::vector<UserChar>& collection);
    static int32_t TotalPercent(const std::vector<int32_t>& weights);
    // The index of the weight the draw lands on, r uniform in 1..total; -1 when the weights total 0 or less.
    static int32_t CalcPercent(const std::vector<int32_t>& weights, int32_t total);

    // A character a box may draw: shown or owned, not a package character, below its top level.
    static bool Eligible(const UserChar& c);
    // The character's grade by the current table row (the saved copy when the table lacks it).
    static std::string GradeOf(const UserChar& c);

  private:
    int32_t extraGold_ = 0;
};

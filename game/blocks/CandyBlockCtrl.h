#pragma once
#include <string>

#include "blocks/BlockBaseCtrl.h"

// A candy of the candy skill, standing on its own outside every row: the in-candy sends each ball that
// enters it to its out-candy, as many balls as it was given; the out-candy does nothing by itself.
class CandyBlockCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<eng::GameObject> objOutCandy;
    eng::Ref<eng::GameObject> objInCandy;

    int InBallCount() const { return inBallCount_; }
    void set_InBallCount(int v) { inBallCount_ = v; }
    const std::string& strCandyInOut() const { return inOut_; }
    void set_strCandyInOut(std::string v) { inOut_ = std::move(v); }

    bool isGameOverBlock() override { return false; }
    void initBlock() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    // Shows its mark ("InOutSpr") with that picture.
    void ShowMark(const std::string& sprite);

  private:
    int inBallCount_ = 0;
    std::string inOut_;
};

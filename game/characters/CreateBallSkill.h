#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/Skill.h"

class GameModeBase;

// The skills that replace a volley with balls of their own: the balls carry the level value's share of the
// player's ball power, stand in for the player's list and launch ball while the skill's mode runs, and go
// again when it ends.
class CreateBallSkill : public Skill {
  public:
    // Balls of power 1, 2, 4 and 8 planned for the current use.
    int32_t nQ_1 = 0, nQ_2 = 0, nQ_4 = 0, nQ_8 = 0;
    // The part of the share not yet given to a ball.
    int32_t nRemain = 0;
    // This use's balls, in firing order.
    std::vector<eng::Ref<eng::GameObject>> ListSkillBall;
    // The player's list and launch ball, put aside during the use.
    std::vector<eng::Ref<eng::GameObject>> ListPreBall;
    eng::Ref<eng::GameObject> objFirstDownBall;
    eng::Ref<eng::GameObject> BallParent;

    void Start() override;
    // Makes this use's balls (showing `a_spr`, when given) and swaps them in.
    void CreateBall(const std::optional<std::string>& a_spr);
    // Gives the player's balls back; a second call finds nothing more to do.
    void DeleteBall();
    void initCreateBall(float a_SkillLevelData);
    void CalcBall(int32_t a_nPowerNum, int32_t& a_BallPowerLevel, int32_t& a_nCurrentBall, int32_t& a_nQ,
                  int32_t& a_nR);
    void MakeBall(int32_t a_nRemain, std::vector<eng::Ref<eng::GameObject>>& a_ListBall);
    void ClearForRestart() override;
    // The share S of the player's ball power that the level value gives.
    int32_t PowerShare(float a_SkillLevelData) const;
    // Whether the player's balls are put aside now.
    bool isSwapped() const { return swapped_; }

  protected:
    virtual void AddBall(int32_t a_nNum, int32_t BallPower,
                         std::vector<eng::Ref<eng::GameObject>>& a_ListBall);
    // A use that made no ball ends at once and the turn goes on in the normal mode.
    void EndWithoutBall(GameModeBase* mode);
    // The name every ball of one use shares: the player's ball count.
    std::string BallName() const;
    eng::Vector3 LaunchPosition() const;

  private:
    void SaveBallList();
    void ReturnBallList();
    void ChangeSprite(const std::string& a_spr);
    void setUi();
    bool swapped_ = false;
    int32_t share_ = 0;
};

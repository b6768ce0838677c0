#pragma once
#include <string>
#include <vector>

#include "characters/Skill.h"

// A skill that places blocks by touch: its use lays a grid of tap targets over the board's lines 1 to 7,
// the taken cells hidden, and waits for the targets' taps; with too few free cells the use is undone and
// the charge kept.
class TouchBlockSkill : public Skill {
  public:
    // The touch rows of the current grid, line 1 first.
    std::vector<eng::Ref<eng::GameObject>> TempParent;
    std::string strTouchBlock;
    std::string strParentBlock;
    int32_t nEmptyCount = 1;
    int32_t nSpaceCount = 0;

    void ActSkill() override;
    // A restart with the grid up takes it down; the placed blocks go with the board.
    void ClearForRestart() override;
    void doSkill() override;

    // Switches off every target of the grid, so that no further tap lands.
    void TouchFalse();
    // Takes the grid down; the base also ends the use.
    virtual void DeleteList();
    // Closes a use that did not happen: the character is ready again, the charge unspent.
    void NotEmpty_Skill_End();
    virtual void CreateGameMode() {}
    virtual void DeleteGameMode() {}
    virtual void SetSkill(eng::GameObject* row) {}

    eng::GameObject* CreateParent(int a_nParentNum);
    void SearchBlock();

  protected:
    // Destroys the touch rows, last first.
    void DestroyGrid();

  private:
    void CreateTouchBlock(eng::GameObject* row);
    void SetTouchBlockFalse(int a_nParentPos, int a_nChildBlockNum);
    bool bCheckCountEmptySpace();
};

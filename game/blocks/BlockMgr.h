#pragma once
#include <array>
#include <string>
#include <vector>

#include "blocks/PoolMgr.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class TrackEntry;
}
class ParentBlockCtrl;
class BlockBaseCtrl;

// The board: the seven cells of a row, the rows on it (oldest first) and the turn end that brings a new
// row in, lets the witch jump, warns of a strong row and moves every row down one line.
class BlockMgr : public eng::Component {
  public:
    static constexpr int nBlockRow = 7;
    static constexpr int nBlockColumn = 8;
    float BlockWidth = 95;
    float BlockHeight = 95;
    float FirstY = 476;
    float FirstX = -299.5f;
    float DownMoveHeight = 100;
    // Centres of the cells of the line where new rows come in.
    std::vector<eng::Vector3> VecNewBlockPos;
    // Every row on the board, oldest (lowest) first.
    std::vector<eng::Ref<ParentBlockCtrl>> BlockParent;
    // Occupied cells of the row being composed.
    std::array<bool, nBlockRow> bCheckBlock{};
    eng::Ref<ParentBlockCtrl> tempParent;
    int nMakeCount = 0;
    // The kinds placed on this board, and those broken or paid out (the QA summary reads them).
    std::array<bool, PoolMgr::kBlockTypeCount> madeKinds{};
    std::array<bool, PoolMgr::kBlockTypeCount> brokeKinds{};
    static void NoteMade(PoolMgr::BlockType kind);
    static void NoteBroke(PoolMgr::BlockType kind);
    float fDoubleBlockNum = 0;
    std::string strDoubleAniName;
    eng::Ref<eng::GameObject> objDoubleAni;

    void Awake() override;
    void Start() override;

    void NewDownBlock();
    ParentBlockCtrl* PopParent();
    // Lists a row of that line once, before the first row of a higher line (the end when there is none).
    void InsertBlockParent(int line, ParentBlockCtrl* row);
    void MoveBlock();
    void SetBlockBoxCollider(eng::GameObject* row, bool on);
    void BlockDownTweenEnd(eng::GameObject* row);
    void JumpEnd(eng::TrackEntry& entry);
    void EndDouble(eng::TrackEntry& entry);

    // Composition of a new row from the stage table row selected for the turn.
    void CreateBlock(eng::GameObject* row);
    // Answers the cells it counts; `made`, when given, receives the block it placed.
    int CreateLongType(eng::GameObject* row, int pick, eng::GameObject** made = nullptr);
    int CreateBlockType(eng::GameObject* row, int category);
    PoolMgr::BlockType CreatePrizeType();
    PoolMgr::BlockType CreateSkillType();
    void CreatePlusBall(eng::Transform* row);
    eng::GameObject* SetActiveBlock(PoolMgr::BlockType kind, int cell, eng::Transform* row);
    eng::GameObject* SetLongBlock(PoolMgr::BlockType kind, eng::Transform* row);
    void CreateMultipleHp(eng::GameObject* row);
    static void ClearBoolArray(std::array<bool, nBlockRow>& flags) { flags.fill(false); }

    // Giving rows and blocks back to the pools.
    void PushObjectOne(eng::GameObject* obj);
    void PushOneLine(eng::GameObject* row);
    void PushAll();
    void SortBlockType(std::vector<BlockBaseCtrl*>& blocks);
    void StopAllTween();
    void StopLineTween(std::vector<BlockBaseCtrl*>& blocks);
    void StartAllTween();
    void StartLineTween(std::vector<BlockBaseCtrl*>& blocks);
    void CheckBlackHole();
    void RestartBlockMgr();

    // Kind tests.
    static bool isNomalBlock(PoolMgr::BlockType kind);
    static bool isLongBlock(PoolMgr::BlockType kind);
    static bool isMoveBlock(PoolMgr::BlockType kind);
    static bool isLockBlock(PoolMgr::BlockType kind);
    static bool isSlotBlock(PoolMgr::BlockType kind);
    static bool isPrizeBlock(PoolMgr::BlockType kind);
    static bool isSkillBlock(PoolMgr::BlockType kind);
    static bool isPowerBlock(PoolMgr::BlockType kind);
    static bool isCoinBlock(PoolMgr::BlockType kind);
    static bool isWaferBlock(PoolMgr::BlockType kind);
    static bool isHoneyBlock(PoolMgr::BlockType kind);
    static bool isBlackHoleBlock(PoolMgr::BlockType kind);
    static bool isArrowBlock(PoolMgr::BlockType kind);
    static bool isPlusBall(PoolMgr::BlockType kind);
    static bool isGoldBlock(PoolMgr::BlockType kind);
    static bool isLockBlock_Unlock(BlockBaseCtrl* block);
    // Kinds whose hit points the row's multiplier leaves alone.
    static bool isMultipleSkip(PoolMgr::BlockType kind);
    // A part that belongs to another block (a metal block's shield, an arrow's inner part, a slot reel):
    // it never takes a cell of its own. Read from the kind's row of BlockKinds.
    static bool isSubPart(const BlockBaseCtrl& block);
    // Marks the cells of its row a block takes: each cell of a long, moving or slot block, else its own;
    // none for a part of another block or the row itself.
    static void MarkCells(const BlockBaseCtrl& block, std::array<bool, nBlockRow>& cells);

  private:
    eng::Routine FadeIn();
    eng::Routine WitchJump();
    ::PoolMgr* Pool() const;
    int FreeCell() const;
    int jumpHandler_ = -1;
};

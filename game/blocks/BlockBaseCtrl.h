#pragma once
#include <string>

#include "blocks/PoolMgr.h"
#include "common/SoundMgr.h"
#include "data/BlockPointTextData.h"
#include "engine/core/Component.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Math.h"
#include "engine/res/Resources.h"

namespace eng {
class Animator;
class Collider2D;
struct Collision2D;
}  // namespace eng
class ChameleonCtrl;
class WallMgr;

// What every block has, and the row object too: kind, cell, hit points, points, and the flows of
// placement, pool reset, a ball's hit, a skill's damage, breaking and the end line. Families override hooks.
class BlockBaseCtrl : public eng::Component {
  public:
    std::string strBallTag = "BALL";
    std::string strCreamPuff = "CreamPuff";
    // Child showing the hit points, and child showing skill damage; either may be absent.
    eng::Ref<eng::GameObject> objText;
    eng::Ref<eng::GameObject> objTextBlockBombHp;
    eng::Ref<eng::Animator> animator;
    eng::Color BaseColor = eng::Color::white();
    std::string strBlockName;
    int blockPoint = 0;
    PointTextDataClass pointText;
    bool isChameleon = false;
    eng::Prefab objBlockHitParticle;
    eng::Ref<eng::GameObject> objTouchBlock;
    SoundMgr::eSound eSoundName = SoundMgr::eSound::BlockDestroy_1to3;
    // The tuning panel's block-hit switch; nothing reads it, block sounds keep playing.
    static inline bool SoundMute = false;

    int BlockNum() const { return blockNum_; }
    void set_BlockNum(int v) { blockNum_ = v; }
    int BlockHp() const { return blockHp_; }
    // Also shows the new number.
    void set_BlockHp(int v);
    PoolMgr::BlockType BlockType() const { return blockType_; }
    void set_BlockType(PoolMgr::BlockType v) { blockType_ = v; }
    ChameleonCtrl* chamelCtrl() const { return chamelCtrl_.get(); }
    void set_chamelCtrl(ChameleonCtrl* c);
    // The block broke or paid out since it was last placed; it takes no further hit or damage, also
    // while it waits in the pool.
    bool isBreak() const { return isBreak_; }

    void Start() override;

    virtual void initPop(eng::Transform* parent, PoolMgr::BlockType kind);
    virtual void initPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell);
    virtual void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind) {}
    virtual void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) {}
    virtual void BeforeinitPop(eng::Transform* parent, PoolMgr::BlockType kind);
    virtual void BeforeinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell);
    virtual void initSoundFile();
    virtual void AfterinitPop();
    virtual void initBlock();
    virtual void SetHp(int level);
    virtual void SetbCheckBlock() {}
    virtual bool isGameOverBlock() { return true; }
    virtual void DoEndLine();
    virtual void AddBlockSkill() {}
    virtual void HP_Check(eng::GameObject* ball);
    virtual void PlayHitAnimation();
    virtual void SetBoxCollider(bool on);
    virtual void SetColliderTrigger(bool on);
    virtual void ReduceHp(eng::GameObject* ball);
    virtual void StartHpZeorAction();
    virtual void EndHpZeorAction();
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    virtual void HitBomb(int damage);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    virtual void GetBlock_Marshmellow() {}

    void Set_objBlockHitParticle(eng::Prefab p) { objBlockHitParticle = std::move(p); }
    void initBlockColor();
    void initBlockText();
    void SetHpMultiple(float m);
    void SetHpText();
    void StopTween();
    void StartTween() {}
    void PlaySound();
    void PlayBlockDeleteSound();
    bool CheckHpZero();
    bool isHpZero();
    bool isBall(eng::GameObject* obj) const;
    void HitBombReduceHp(int damage);
    // The end of the damage number's moment (an event of the block's animation) and the pool's reset.
    void HideBombHp();
    void ChameleonHp();
    void CreateBlockHitParticle();
    void DeleteSkillTurn();
    void PulsBlockPoint();
    void ShowSugarComboText(int threshold);
    void PlayShake();
    // The end of the shake: the item flies to the bottom wall and reports to the marshmallow's mode.
    void SkillMarshmallow();
    void ArrowOnCollision(const eng::Collision2D& collision) { OnCollisionEnter2D(collision); }
    void ArrowOnTirgger(eng::Collider2D& other) { OnTriggerEnter2D(other); }

    // The hit sound of a kind outside the skill modes.
    static SoundMgr::eSound HitSoundOf(PoolMgr::BlockType kind);
    // The decimal text a number label shows.
    static void SetLabel(eng::GameObject* textObj, const std::string& text);

  protected:
    // Marks the block as paid: later hits and damage are ignored until the pool takes it back.
    void MarkBreak();
    // For blocks placed without `initPop`: ready to take hits again.
    void ClearBreak() { isBreak_ = false; }
    // The block's world position, for effects.
    eng::Vector3 WorldPos() const;
    // The cell centre of the new row (x, y, z); the origin for a cell outside the row.
    static eng::Vector3 CellPos(int cell);
    // A big block's break shakes the game camera.
    static void ShakeCamera();

  private:
    bool TutorialSkillReady() const;
    // Out of hit points after a hit: the block breaks, with its sound, and takes no more hits.
    void BreakIfSpent();
    int blockNum_ = 0;
    int blockHp_ = 0;
    PoolMgr::BlockType blockType_ = PoolMgr::BlockType::eNone;
    eng::Ref<ChameleonCtrl> chamelCtrl_;
    eng::Ref<WallMgr> wallMgr_;
    bool isBreak_ = false;
};
inline const eng::ResetWithEngine<BlockBaseCtrl::SoundMute> kResetBlockSoundMute;

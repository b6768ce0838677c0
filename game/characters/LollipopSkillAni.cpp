/*
 * Runs the roulette light, then blasts the column it stops on. DoAnimation starts PlayAni, which
 * steps the light and hands over to the explosion art; the art calls Damage back, or PlayAni calls
 * it directly when there is no art. Damage lists the blocks that overlap the column and
 * ExplosionEnd hits them. The paths through Damage end in Reset, which gives the turn back and
 * destroys this object, so nothing may use it afterwards.
 */
#include "characters/LollipopSkillAni.h"

#include "blocks/ArrowBlockSugarCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "characters/LollipopExplosionCtrl.h"
#include "characters/LollipopSkill.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

namespace {
constexpr float kFirstWait = 0.02f;
constexpr float kSlowStep = 0.02f;
constexpr float kLastStep = 0.4f;
constexpr float kExplosionY = -422.f;

// The width a block covers: a long or moving block by its picture, any other by the cell.
float WidthOf(BlockBaseCtrl& block, float cell) {
    const PoolMgr::BlockType kind = block.BlockType();
    if (!BlockMgr::isLongBlock(kind) && !BlockMgr::isMoveBlock(kind)) return cell;
    eng::Transform* sugar = block.transform()->Find(PlayNames::kSugar);
    auto* look = sugar ? sugar->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    // A long or moving block without a picture to measure counts as one cell wide.
    return look ? look->size().x : cell;
}
}  // namespace

// The column must lie in 0 to 6: the light stops only on a mark equal to it, and Damage uses it as
// an index.
void LollipopSkillAni::DoAnimation(int column) {
    target_ = column;
    StartCoroutine(PlayAni(column));
}

eng::Routine LollipopSkillAni::PlayAni(int column) {
    int pass = 0;
    int mark = 0;
    float wait = kFirstWait;
    eng::GameObject* light = nullptr;
    GameMgr* g = GameMgr::Instance();
    // The steps keep to their schedule however the frames fall: a step that is due waits no longer.
    float due = eng::Time::time();
    for (;;) {
        if (objDark[static_cast<size_t>(mark)]) objDark[static_cast<size_t>(mark)]->SetActive(false);
        // Marks 0 and 6 use the big light and the five between them the small one; the light not
        // in use is hidden.
        const bool edge = mark == 0 || mark == kColumns - 1;
        eng::GameObject* shown = edge ? objBigLight.get() : objLight.get();
        eng::GameObject* hidden = edge ? objLight.get() : objBigLight.get();
        if (hidden) hidden->SetActive(false);
        if (shown) {
            shown->SetActive(true);
            if (objDark[static_cast<size_t>(mark)])
                shown->transform()->set_position(objDark[static_cast<size_t>(mark)]->transform()->position());
        }
        light = shown;
        // Relights the other marks, including the one the light has just left.
        for (int i = 0; i < kColumns; ++i)
            if (i != mark && objDark[static_cast<size_t>(i)])
                objDark[static_cast<size_t>(i)]->SetActive(true);
        // Eleven full passes come first, so column 3 is reached after 11 * 7 + 3 = 80 steps.
        if (pass >= kPasses && mark == column) break;
        if (mark == kColumns - 1) {
            mark = 0;
            ++pass;
            // The wait grows from 0.02 s to 0.04, 0.06 and 0.08 s as passes 1, 4 and 7 begin.
            if (pass == 1 || pass == 4 || pass == 7) wait += kSlowStep;
            // At pass 11 the wait jumps from 0.08 to 0.48 s, and this already applies to the step
            // back to mark 0, so the light visibly crawls to its stop.
            if (pass == 11 || pass == 12) wait += kLastStep;
        } else {
            ++mark;
        }
        if (::SoundMgr* s = g ? g->SoundMgr() : nullptr)
            s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Lollipop);
        due += wait;
        if (eng::Time::time() < due) co_await eng::WaitForSeconds{due - eng::Time::time()};
    }
    // Without a light the explosion takes its x from this object instead.
    eng::Vector3 at = light ? light->transform()->position() : transform()->position();
    if (light) light->SetActive(false);
    ::AniMgr* ani = g ? g->AniMgr() : nullptr;
    eng::GameObject* boom = ani && !ani->objLolliPopExplosion.empty()
                                ? ComMethod::CreatePrefab(ani->objLolliPopExplosion, at)
                                : nullptr;
    auto* ctrl = boom ? boom->GetComponent<LollipopExplosionCtrl>() : nullptr;
    // With no controller nothing would call Damage later, so the column is hit here and the turn
    // can still end.
    if (!ctrl) {
        if (boom) eng::Destroy(boom);
        Damage(column);
        co_return;
    }
    // The art keeps the light's x but stands at a fixed height.
    boom->transform()->set_position({at.x, kExplosionY, at.z});
    // Both fields must be set before Play, which calls Damage at once when the explosion has no
    // skeleton.
    ctrl->mySkillAni = this;
    ctrl->nBlockPos = column;
    ctrl->Play();
}

void LollipopSkillAni::Damage(int column) {
    GameMgr* g = GameMgr::Instance();
    ::BlockMgr* board = g ? g->BlockMgr() : nullptr;
    // With nothing to hit, Reset must still run, or the touch would stay locked and the ball
    // hidden.
    if (!board || column < 0 || column >= static_cast<int>(board->VecNewBlockPos.size())) {
        Reset();
        return;
    }
    for (int i = 0; i < kColumns && i < static_cast<int>(board->VecNewBlockPos.size()); ++i)
        vecBlockPos[static_cast<size_t>(i)] = board->VecNewBlockPos[static_cast<size_t>(i)];
    BlockWidth = board->BlockWidth;
    BlockHeight = board->BlockHeight;
    const float x = vecBlockPos[static_cast<size_t>(column)].x;
    // The blast reaches half a cell to each side: a column at x 100 with cells 80 wide covers 60
    // to 140.
    boomMinX = x - BlockWidth / 2;
    boomMaxX = x + BlockWidth / 2;
    eng::Debug::Log("boomMinX = " + std::to_string(boomMinX));
    eng::Debug::Log("boomMaxX = " + std::to_string(boomMaxX));
    ListHitBlock.clear();
    for (auto& row : board->BlockParent) {
        if (!row) continue;
        for (BlockBaseCtrl* block : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(false)) {
            const PoolMgr::BlockType kind = block->BlockType();
            if (kind == PoolMgr::BlockType::eParentObj || kind == PoolMgr::BlockType::eSlot3Block) continue;
            // An arrow's body passes a blast on to its arrow: listing both would hit the arrow twice.
            if (block->GetComponent<ArrowBlockSugarCtrl>()) continue;
            // One unit is taken off each side so that a neighbour which merely touches the edge is
            // spared. With cells 80 wide and a blast up to 140, a block at 180 starts at 141 and
            // is missed, while a picture 160 wide at the same x starts at 101 and is hit.
            const float e = WidthOf(*block, BlockWidth) / 2 - 1;
            const float bx = block->transform()->position().x;
            if (bx + e < boomMinX || bx - e > boomMaxX) continue;
            eng::Debug::Log("hit hit hit hit ");
            ListHitBlock.emplace_back(block);
        }
    }
    if (ListHitBlock.empty())
        Reset();
    else
        ExplosionEnd();
}

void LollipopSkillAni::ExplosionEnd() {
    const int damage = LolliSkill ? LolliSkill->nDamage() : 0;
    // The walk uses its own copy, so it does not depend on ListHitBlock staying unchanged during
    // the hits, and a block destroyed on the way tests false.
    std::vector<eng::Ref<BlockBaseCtrl>> hit = ListHitBlock;
    for (auto& b : hit)
        if (b) b->HitBomb(damage);
    // Chains and reels follow in a second loop, once every listed block has taken its damage.
    for (auto& b : hit) {
        if (!b) continue;
        if (BlockMgr::isLockBlock(b->BlockType())) {
            eng::Debug::Log(" ListHitBlock[i] " + std::to_string(b->BlockHp()));
            // A cell its own hook already broke has opened its chain once.
            if (auto* lock = b->GetComponent<LockBlockBaseCtrl>(); lock && !lock->isBreak())
                lock->AfterHitBomb();
        }
        if (auto* slot = b->GetComponent<SlotBlockCtrl>()) slot->CheckCount();
    }
    Reset();
}

void LollipopSkillAni::Reset() {
    GameMgr* g = GameMgr::Instance();
    // Shows the ball again that LollipopSkill hid when the roulette began.
    if (g && g->ObjFirstDownBall()) g->ObjFirstDownBall()->SetActive(true);
    if (LolliSkill) LolliSkill->SkillEnd();
    if (GameModeBase* mode = g ? g->GameMode() : nullptr) {
        mode->TouchPossible();
        mode->SkillTouchBlock(false);
    }
    ListHitBlock.clear();
    // The object goes last, since the steps above still read its members.
    eng::Destroy(gameObject());
}

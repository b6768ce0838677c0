/*
 * Turns the fired cream puff's first block contact into an area blast. The contact stops the ball
 * and finds the block; HitBlock derives a column and a rectangle from it and collects the blocks
 * inside; the explosion art plays, and its completion deals the damage. Reset then brings the
 * balls back, ends the skill and hands the turn on. Steps that cannot go further also lead to
 * Reset, so the turn is not left hanging, and the First flag shuts out later contacts.
 */
#include "characters/CreamPuffBallCtrl.h"

#include <cmath>
#include <set>
#include <string_view>

#include "blocks/ArrowBlockSugarCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/MetalShieldCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "characters/CreamPuffSkill.h"
#include "characters/GameModeCreamPuff.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BallMgr.h"
#include "play/CameraShake.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

namespace {
bool isWall(const eng::GameObject* obj) {
    return obj && PlayNames::IsWall(obj->name());
}

bool isWideKind(PoolMgr::BlockType kind) {
    return BlockMgr::isLongBlock(kind) || BlockMgr::isMoveBlock(kind);
}

// The width a block covers: a long or moving block by its "sugar" picture, any other by the cell.
float WidthOf(BlockBaseCtrl& block, float cell) {
    // Only wide kinds are measured by their picture; one without that picture counts as a single
    // cell.
    if (!isWideKind(block.BlockType())) return cell;
    eng::Transform* sugar = block.transform()->Find(PlayNames::kSugar);
    auto* look = sugar ? sugar->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    return look ? look->size().x : cell;
}
}  // namespace

void CreamPuffBallCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::Collider2D* other = collision.collider();
    // The collider's own object is preferred, since a collision's object can be the parent that
    // carries the body.
    eng::GameObject* hit = other ? other->gameObject() : collision.gameObject();
    // Wall contacts leave First unset, so the puff can bounce off walls before it strikes a block.
    if (First || !hit || isWall(hit)) return;
    First = true;
    if (GMCream && GMCream->cpSkill) GMCream->cpSkill->ActAniBackPos();
    // The bomb stops where it struck.
    if (auto* rb = GetComponent<eng::Rigidbody2D>()) {
        // Simulation goes off first, so the ball halts without depending on when Destroy takes the
        // body away.
        rb->set_simulated(false);
        eng::Destroy(rb);
    }
    if (auto* circle = GetComponent<eng::CircleCollider2D>()) eng::Destroy(circle);
    BlockObject = hit;
    if (hit->name() == PlayNames::kMetal) {
        auto* shield = hit->GetComponent<MetalShieldCtrl>();
        // A shield stands for the block it guards: BCtrl becomes that block while BlockObject
        // remains the shield.
        BCtrl = shield ? shield->BCtrl.get() : nullptr;
    } else {
        BCtrl = hit->GetComponent<BlockBaseCtrl>();
    }
    if (!BCtrl) {
        // Nothing to blast: the use ends as after an empty blast.
        eng::Debug::Log("cream puff: no block at the first contact");
        Reset();
        return;
    }
    HitBlock(collision);
}

eng::GameObject* CreamPuffBallCtrl::MeasuredObject() const {
    if (BlockObject && BlockObject->name() == PlayNames::kMetal && BCtrl) return BCtrl->gameObject();
    return BlockObject.get();
}

void CreamPuffBallCtrl::HitBlock(const eng::Collision2D& collision) {
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    if (!board) {
        Reset();
        return;
    }
    // Copies only as many cell positions as both lists have; columns beyond that keep their zero
    // vectors.
    for (size_t i = 0; i < vecBlockPos.size() && i < board->VecNewBlockPos.size(); ++i)
        vecBlockPos[i] = board->VecNewBlockPos[i];
    BlockWidth = board->BlockWidth;
    BlockHeight = board->BlockHeight;
    eng::GameObject* measured = MeasuredObject();
    int column = 0;
    if (isWideKind(BCtrl->BlockType())) {
        float x = 0;
        const int n = collision.contactCount();
        for (int i = 0; i < n; ++i)
            x += collision.GetContact(i).point().x;
        // The mean of the contact points tells which part of a wide block was struck: contacts at
        // 30 and 50 give 40. Without contacts the block's own position stands in.
        x = n > 0 ? x / static_cast<float>(n) : measured->transform()->position().x;
        column = HitLongBlockFindPos(x);
        if (FindParentPos() < 0) eng::Debug::LogError("pos -1");
    } else {
        eng::Debug::Log("creeeeeeeeeam puff");
        column = HitBlockFindPos(measured->transform()->position().x);
        FindParentPos();
    }
    // The height comes from the block's position for both kinds, not from the contact point.
    CalcExplosionArea(column, measured->transform()->position().y);
    FindBoomBlock();
    ExplosionAnimation();
}

// The comparison is strict, so of two equally near columns the lower one wins.
int CreamPuffBallCtrl::NearestColumn(float x) const {
    int best = 0;
    for (int i = 1; i < kColumns; ++i)
        if (std::fabs(vecBlockPos[static_cast<size_t>(i)].x - x) <
            std::fabs(vecBlockPos[static_cast<size_t>(best)].x - x))
            best = i;
    return best;
}

int CreamPuffBallCtrl::HitBlockFindPos(float x) const {
    int column = -1;
    for (int i = 0; i < kColumns; ++i) {
        const float c = vecBlockPos[static_cast<size_t>(i)].x;
        // A centre at 100 accepts 90 to 110. There is no early exit, so the last matching column
        // would win.
        if (c - 10 <= x && x <= c + 10) column = i;
    }
    eng::Debug::Log("--------------------nBlockPos = " + std::to_string(column) + "   X" + std::to_string(x));
    if (column < 0) {
        eng::Debug::LogError("pos -1");
        column = NearestColumn(x);
    }
    return column;
}

int CreamPuffBallCtrl::HitLongBlockFindPos(float x) const {
    int column = -1;
    // With a cell width of 90 the reach is 51.5. For centres at 0 and 90, x = 50 lies in both
    // windows, and the later column is kept.
    const float reach = BlockWidth / 2 + 6.5f;
    for (int i = 0; i < kColumns; ++i) {
        const float c = vecBlockPos[static_cast<size_t>(i)].x;
        if (c - reach <= x && x <= c + reach) column = i;
    }
    eng::Debug::Log("--------------------nBlockPos = " + std::to_string(column) + "   X" + std::to_string(x));
    if (column < 0) {
        eng::Debug::LogError("pos -1");
        column = NearestColumn(x);
    }
    return column;
}

// Gives the index in BlockParent of the row that holds the measured block, or -1 when the board,
// the parent or a match is missing.
int CreamPuffBallCtrl::FindParentPos() const {
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    eng::GameObject* measured = MeasuredObject();
    eng::Transform* parent = measured ? measured->transform()->parent() : nullptr;
    int found = -1;
    if (board && parent)
        for (size_t i = 0; i < board->BlockParent.size(); ++i)
            if (board->BlockParent[i] && board->BlockParent[i]->transform() == parent)
                found = static_cast<int>(i);
    return found;
}

// Column 3 spans columns 2 to 4. At the edges the range is clamped, so column 0 covers only 0 and
// 1, and column 6 only 5 and 6. With a height of 80 the vertical reach is 85: a block centred 80
// away is inside, one 160 away is not.
void CreamPuffBallCtrl::CalcExplosionArea(int column, float y) {
    const int lo = std::max(column - 1, 0);
    const int hi = std::min(column + 1, kColumns - 1);
    boomMinX = vecBlockPos[static_cast<size_t>(lo)].x - BlockWidth / 2;
    boomMaxX = vecBlockPos[static_cast<size_t>(hi)].x + BlockWidth / 2;
    boomMin_Y = y - (BlockHeight + 5);
    boomMax_Y = y + (BlockHeight + 5);
    eng::Debug::Log("boomMinX = " + std::to_string(boomMinX));
    eng::Debug::Log("boomMaxX = " + std::to_string(boomMaxX));
    eng::Debug::Log("boomMin_Y = " + std::to_string(boomMin_Y));
    eng::Debug::Log("boomMax_Y = " + std::to_string(boomMax_Y));
}

void CreamPuffBallCtrl::FindBoomBlock() {
    ListHitBlock.clear();
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    if (!board) return;
    for (auto& row : board->BlockParent)
        if (row) CheckBoomArea(row->gameObject());
}

void CreamPuffBallCtrl::CheckBoomArea(eng::GameObject* row) {
    if (!row || !row->activeInHierarchy()) return;
    // Passing false leaves inactive children out, so hidden blocks are not listed.
    for (BlockBaseCtrl* block : row->GetComponentsInChildren<BlockBaseCtrl>(false)) {
        const PoolMgr::BlockType kind = block->BlockType();
        if (kind == PoolMgr::BlockType::eParentObj || kind == PoolMgr::BlockType::eSlot3Block) continue;
        // An arrow's body passes a blast on to its arrow, and a shield is part of its block: listing
        // either would hit that block twice.
        if (block->GetComponent<ArrowBlockSugarCtrl>() || block->GetComponent<MetalShieldCtrl>()) continue;
        // The half width is trimmed by 1, so a block that merely touches the edge stays out. With
        // width 90 and the edge at 45, a neighbour centred at 90 starts at 46 and is skipped.
        // Horizontally the extent counts, vertically only the centre.
        const float e = WidthOf(*block, BlockWidth) / 2 - 1;
        const eng::Vector3 p = block->transform()->position();
        if (p.x - e > boomMaxX || p.x + e < boomMinX) continue;
        if (p.y < boomMin_Y || p.y > boomMax_Y) continue;
        eng::Debug::Log("hit hit hit hit ");
        ListHitBlock.emplace_back(block);
    }
}

void CreamPuffBallCtrl::ExplosionAnimation() {
    // An empty blast skips the shake, the sound and the art.
    if (ListHitBlock.empty()) {
        Reset();
        return;
    }
    GameMgr* g = GameMgr::Instance();
    if (::UIMgr* ui = g->UIMgr(); ui && ui->GameMainCamera)
        if (auto* shake = ui->GameMainCamera->GetComponent<CameraShake>()) shake->Shake();
    explosionObj_ = ComMethod::CreatePrefab(kExplosionPath, {});
    aniExplosion = explosionObj_ ? explosionObj_->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_creampuff);
    // Without the art there is no completion to wait for, so the damage is dealt at once.
    if (!aniExplosion) {
        ExplosionEnd();
        return;
    }
    explosionObj_->transform()->set_position(BlockObject ? BlockObject->transform()->position()
                                                         : eng::Vector3{});
    aniExplosion->Initialize(true);
    auto entry = aniExplosion->state().SetAnimation(0, "explosion", false);
    // The callback holds a Ref, because this component may be gone by the time the art completes.
    eng::Ref<CreamPuffBallCtrl> self(this);
    entry->Complete.AddOnce([self](eng::TrackEntry&) {
        if (self) self->ExplosionEnd();
    });
}

// Works in two passes over a copy of the list: all damage lands first, and only then are locks and
// slots looked at, so each check sees the state after the whole blast. The Refs are tested again
// because a first-pass hit may have removed a block.
void CreamPuffBallCtrl::ExplosionEnd() {
    const int damage = GMCream && GMCream->cpSkill ? GMCream->cpSkill->nDamage : 0;
    std::vector<eng::Ref<BlockBaseCtrl>> hit = ListHitBlock;
    for (auto& b : hit)
        if (b) b->HitBomb(damage);
    std::set<const void*> machines;
    for (size_t i = 0; i < hit.size(); ++i) {
        BlockBaseCtrl* b = hit[i].get();
        if (!b) continue;
        if (BlockMgr::isLockBlock(b->BlockType())) {
            eng::Debug::Log(" ListHitBlock[i] " + std::to_string(b->BlockHp()));
            // A piece its own hit broke has opened its chain once already.
            if (auto* lock = b->GetComponent<LockBlockBaseCtrl>(); lock && !lock->isBreak())
                lock->AfterHitBomb();
        }
        if (auto* slot = b->GetComponent<SlotBlockCtrl>()) {
            // Each machine looks at its reels once, however many of them the blast reached.
            const void* machine = slot->slotmgr ? static_cast<const void*>(slot->slotmgr.get()) : slot;
            // insert reports true only for a new key, which limits CheckCount to one call per
            // machine.
            if (machines.insert(machine).second) slot->CheckCount();
        }
    }
    Reset();
}

void CreamPuffBallCtrl::Reset() {
    GameMgr* g = GameMgr::Instance();
    if (BallMgr* balls = g->BallMgr())
        for (auto& ball : balls->ListBall())
            if (ball) ball->SetActive(true);
    // Runs on the mode still current here, before the hand-back below replaces it.
    if (GameModeBase* mode = g->GameMode()) mode->BallShineTrue();
    if (eng::GameObject* launch = g->ObjFirstDownBall()) launch->transform()->set_rotationZ(0);
    if (explosionObj_) eng::Destroy(explosionObj_.get());
    explosionObj_ = nullptr;
    if (GMCream && GMCream->cpSkill) GMCream->cpSkill->SkillEnd();
    ListHitBlock.clear();
    // GMCream is still read after this call, so the code relies on Destroy not freeing the
    // component at once.
    eng::Destroy(this);
    if (GMCream) {
        GMCream->EndBlast();
    } else if (g->GMNormal) {
        g->ChangeGameMode(g->GMNormal.get());
        g->GMNormal->TouchPossible();
    }
}

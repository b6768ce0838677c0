/*
 * Places the two candies of the skill where the player presses, then ends the skill's use. A press
 * pops a candy from the pool, and the shared count decides whether it becomes the entrance or the
 * exit. Since the two presses land on different targets, the count is static and the first candy
 * is remembered on the skill, which every target reaches through its parent row.
 */
#include "blocks/CandyTouchBlockCtrl.h"

#include "blocks/CandyBlockCtrl.h"
#include "blocks/CandyParentCtrl.h"
#include "characters/CandySkill.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/EngineLocal.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

int CandyTouchBlockCtrl::nCandyBlockCount = 0;
const eng::ResetWithEngine<CandyTouchBlockCtrl::nCandyBlockCount> kResetCandyCount;

namespace {
GameMgr& Gm() {
    return *GameMgr::Instance();
}
}  // namespace

// Looked up afresh on each call; the answer is null when the target has no parent or its parent is
// not a candy row.
CandySkill* CandyTouchBlockCtrl::mySkill() const {
    eng::Transform* parent = transform()->parent();
    auto* row = parent ? parent->gameObject()->GetComponent<CandyParentCtrl>() : nullptr;
    return row ? row->mySkill.get() : nullptr;
}

void CandyTouchBlockCtrl::OnPress(bool pressed) {
    if (!pressed || !mySkill()) return;
    CandyBlockCtrl* candy = CreateCandyBlock();
    // A failed pop leaves the count unchanged, so another press can try the same step again.
    if (!candy) return;
    initCandy(*candy);
    DeleteTouchBlock();
}

CandyBlockCtrl* CandyTouchBlockCtrl::CreateCandyBlock() {
    PoolMgr* pool = Gm().PoolMgr();
    eng::GameObject* obj = pool ? pool->PopObject(PoolMgr::BlockType::eCandy) : nullptr;
    auto* candy = obj ? obj->GetComponent<CandyBlockCtrl>() : nullptr;
    if (!candy) return nullptr;
    // No row carries it: it stays where it was put until the skill takes it away.
    obj->transform()->SetParent(nullptr, true);
    obj->transform()->set_position(transform()->position());
    obj->SetActive(true);
    return candy;
}

void CandyTouchBlockCtrl::initCandy(CandyBlockCtrl& candy) {
    GameMgr& g = Gm();
    CandySkill* skill = mySkill();
    AniMgr* ani = g.AniMgr();
    SoundMgr* sound = g.SoundMgr();
    if (nCandyBlockCount == 0) {
        nCandyBlockCount = 1;
        skill->objInCandy = candy.gameObject();
        int balls = g.BallMgr() ? static_cast<int>(g.BallMgr()->ListBall().size()) : 0;
        // The number of balls the entrance will pass on is fixed here from the balls in the list
        // at this moment; later changes to the list do not alter it.
        candy.set_InBallCount(ComMethod::CalcSkillPercent(skill->SkillLevelData, balls));
        candy.set_strCandyInOut("in");
        // Hiding this target keeps the exit from being placed on the same cell.
        gameObject()->SetActive(false);
        candy.ShowMark(ani ? ani->candyINSpr : std::string());
        if (sound) sound->playSkillSound(SoundMgr::eCharSound::SkillVoice_Candy_In);
        return;
    }
    skill->objOutCandy = candy.gameObject();
    skill->TouchFalse();
    nCandyBlockCount = 2;
    candy.set_strCandyInOut("out");
    // Until this link is made, the entrance has nowhere to send a ball.
    if (auto* in = skill->objInCandy ? skill->objInCandy->GetComponent<CandyBlockCtrl>() : nullptr)
        in->objOutCandy = candy.gameObject();
    candy.ShowMark(ani ? ani->candyOutSpr : std::string());
    if (sound) sound->playSkillSound(SoundMgr::eCharSound::SkillVoice_Candy_Out);
}

void CandyTouchBlockCtrl::DeleteTouchBlock() {
    if (nCandyBlockCount != 2) return;
    // Cleared before the wait, so the next use starts from the first candy again.
    nCandyBlockCount = 0;
    StartCoroutine(Delay());
}

eng::Routine CandyTouchBlockCtrl::Delay() {
    co_await eng::WaitForSeconds{kEndSeconds};
    // Fetched after the wait, so if the target has lost its row by then, the routine just stops.
    eng::Ref<CandySkill> skill = mySkill();
    if (!skill) co_return;
    skill->AfterSkill();
    skill->DeleteList();
    if (UIMgr* ui = Gm().UIMgr()) ui->TouchReturnBtn();
}

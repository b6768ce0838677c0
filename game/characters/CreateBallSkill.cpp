/*
 * Turns a share of the player's ball power into temporary balls that stand in for the player's
 * own. CreateBall plans how many balls of power 1, 2, 4 and 8 make up the share, creates them
 * inactive, then hands them to the ball manager while the player's list and launch ball are kept
 * aside. DeleteBall undoes this: it destroys the temporary balls and puts the saved list, launch
 * ball and count back. The swapped_ flag ties the two halves together, so one swap is saved once
 * and restored once.
 */
#include "characters/CreateBallSkill.h"

#include "characters/ChocoBallCtrl.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

void CreateBallSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
}

int32_t CreateBallSkill::PowerShare(float a_SkillLevelData) const {
    return ComMethod::CalcSkillPercent(a_SkillLevelData, ComMethod::GetAllBallPower());
}

// The balls are named and placed from the player's list and launch ball, so the swap has to come
// after MakeBall. ChangeSprite follows the swap because it dresses whatever list the manager holds
// then. A share of 0 makes no ball but still swaps in an empty list.
void CreateBallSkill::CreateBall(const std::optional<std::string>& a_spr) {
    BallParent = eng::GameObject::Find(PlayNames::kAllBall);
    int32_t level = 1;
    nRemain = 0;
    initCreateBall(SkillLevelData);
    CalcBall(2, level, nQ_1, nQ_2, nRemain);
    CalcBall(4, level, nQ_2, nQ_4, nRemain);
    CalcBall(8, level, nQ_4, nQ_8, nRemain);
    MakeBall(nRemain, ListSkillBall);
    SaveBallList();
    if (a_spr) ChangeSprite(*a_spr);
    setUi();
}

void CreateBallSkill::initCreateBall(float a_SkillLevelData) {
    ListSkillBall.clear();
    share_ = PowerShare(a_SkillLevelData);
    nQ_2 = nQ_4 = nQ_8 = 0;
    nQ_1 = share_;
    nRemain = share_;
    eng::Debug::Log("CreateBallSkill share = " + std::to_string(share_));
}

// Each step divides the whole share again, not the previous quotient, so nRemain is the share
// modulo the highest power reached. If BallMaximum were 100, a share of 250 would give 125 balls
// of power 2, then 62 of power 4 with 2 left over; the step to 8 would return because 62 is below
// 100.
void CreateBallSkill::CalcBall(int32_t a_nPowerNum, int32_t& a_BallPowerLevel, int32_t& a_nCurrentBall,
                               int32_t& a_nQ, int32_t& a_nR) {
    // The play core merges at the same count, so a use never makes more balls than a volley holds.
    if (a_nCurrentBall < BallMgr::BallMaximum) return;
    a_nQ = share_ / a_nPowerNum;
    a_nR = share_ % a_nPowerNum;
    a_BallPowerLevel = a_nPowerNum;
    a_nCurrentBall = 0;
}

// The highest power planned goes first and the remainder is split into smaller powers. With 62
// balls of power 4 and a remainder of 2, (2 % 4) / 2 adds one ball of power 2 and 2 % 2 adds none:
// 248 + 2 = 250.
void CreateBallSkill::MakeBall(int32_t a_nRemain, std::vector<eng::Ref<eng::GameObject>>& a_ListBall) {
    const int32_t r = a_nRemain;
    if (nQ_8 > 0) {
        AddBall(nQ_8, 8, a_ListBall);
        AddBall((r % 8) / 4, 4, a_ListBall);
        AddBall((r % 4) / 2, 2, a_ListBall);
        AddBall(r % 2, 1, a_ListBall);
    } else if (nQ_4 > 0) {
        AddBall(nQ_4, 4, a_ListBall);
        AddBall((r % 4) / 2, 2, a_ListBall);
        AddBall(r % 2, 1, a_ListBall);
    } else if (nQ_2 > 0) {
        AddBall(nQ_2, 2, a_ListBall);
        AddBall(r % 2, 1, a_ListBall);
    } else {
        AddBall(r, 1, a_ListBall);
    }
    eng::Debug::Log("nQ_8 " + std::to_string(nQ_8) + " nQ_4 " + std::to_string(nQ_4) + " nQ_2 " +
                    std::to_string(nQ_2) + " nQ_1 " + std::to_string(nQ_1) + " nRemain " + std::to_string(r) +
                    " ListSkillBall.Count " + std::to_string(a_ListBall.size()));
}

std::string CreateBallSkill::BallName() const {
    ::BallMgr* balls = gm()->BallMgr();
    return std::to_string(balls ? balls->ListBall().size() : 0);
}

eng::Vector3 CreateBallSkill::LaunchPosition() const {
    GameMgr* g = gm();
    return g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position()
                                 : eng::Vector3{0, g->fBallPosY, 0};
}

void CreateBallSkill::AddBall(int32_t a_nNum, int32_t BallPower,
                              std::vector<eng::Ref<eng::GameObject>>& a_ListBall) {
    const eng::Vector3 at = LaunchPosition();
    const std::string name = BallName();
    for (int32_t i = 0; i < a_nNum; ++i) {
        eng::GameObject* ball = ComMethod::CreatePrefab(std::string(PlayNames::kBall), at);
        if (!ball) return;
        if (BallParent) ball->transform()->SetParent(BallParent->transform(), true);
        ball->set_name(name);
        BallMgr::SetBallPower(ball, BallPower);
        ball->SetActive(false);
        a_ListBall.emplace_back(ball);
    }
}

void CreateBallSkill::SaveBallList() {
    GameMgr* g = gm();
    ::BallMgr* balls = g->BallMgr();
    if (!balls) return;
    // Saving again during the same swap would store the skill's own balls as the player's, so the
    // originals are taken once.
    if (!swapped_) {
        ListPreBall = balls->ListBall();
        objFirstDownBall = g->ObjFirstDownBall();
    }
    swapped_ = true;
    if (objFirstDownBall) objFirstDownBall->SetActive(false);
    balls->set_ListBall(ListSkillBall);
    g->AllBallCount = static_cast<int>(ListSkillBall.size());
    if (!ListSkillBall.empty()) g->set_ObjFirstDownBall(ListSkillBall.front().get());
}

void CreateBallSkill::ChangeSprite(const std::string& a_spr) {
    ::BallMgr* balls = gm()->BallMgr();
    if (!balls) return;
    for (auto& ball : balls->ListBall()) {
        if (!ball) continue;
        BallMgr::SetBallPicture(ball.get(), a_spr);
        if (!ball->GetComponent<ChocoBallCtrl>()) ball->AddComponent<ChocoBallCtrl>();
    }
}

void CreateBallSkill::setUi() {
    if (::UIMgr* ui = gm()->UIMgr()) ui->SetBallLabel(ComMethod::GetAllBallPower());
}

void CreateBallSkill::DeleteBall() {
    ActAniBackPos();
    while (!ListSkillBall.empty()) {
        eng::Ref<eng::GameObject> ball = ListSkillBall.back();
        ListSkillBall.pop_back();
        if (!ball) continue;
        // Gone from play at once: no landing or glide of it may count after this.
        if (auto* c = ball->GetComponent<BallCtrl>()) c->StopGlide();
        ball->SetActive(false);
        eng::Destroy(ball.get());
    }
    ReturnBallList();
    if (eng::GameObject* launch = gm()->ObjFirstDownBall()) launch->SetActive(true);
    setUi();
}

void CreateBallSkill::ReturnBallList() {
    if (!swapped_) return;
    swapped_ = false;
    GameMgr* g = gm();
    if (::BallMgr* balls = g->BallMgr()) balls->set_ListBall(ListPreBall);
    g->set_ObjFirstDownBall(objFirstDownBall.get());
    g->AllBallCount = static_cast<int>(ListPreBall.size());
}

// The normal mode, when there is one, becomes current before the given mode is stopped and
// destroyed.
void CreateBallSkill::EndWithoutBall(GameModeBase* mode) {
    GameMgr* g = gm();
    ActAniBackPos();
    SkillEnd();
    DeleteBall();
    if (g->GMNormal) g->ChangeGameMode(g->GMNormal.get());
    if (GameModeBase* current = g->GameMode()) current->TouchPossible();
    if (mode && mode != g->GMNormal.get()) {
        mode->StopAllCoroutines();
        mode->set_enabled(false);
        eng::Destroy(mode->gameObject());
    }
}

void CreateBallSkill::ClearForRestart() {
    // Testing swapped_ as well gives the player's balls back even if the use no longer counts as
    // current.
    if (bSkillCurrentUse() || swapped_) DeleteBall();
    Skill::ClearForRestart();
}

/*
 * Plays the character and the strawberries, then pushes the rows up and ends the use. ActCharAni
 * leads to ActiveEnd when the "active" animation completes, ActiveEnd to Push, and RowPush calls
 * back MoveEnd and at last PushDone. SkillEnd, MoveEnd and initSkillTypeChar are virtual, so a
 * derived skill can keep this path and change its steps. Touch stays off until PushDone, because
 * the touch type is eNone.
 */
#include "characters/RollCakeSkill.h"

#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/GameModeBrownie.h"
#include "characters/OnFieldChar.h"
#include "characters/RollCakeStrawCtrl.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/RowPush.h"

namespace {
// Six strawberries stand 100 apart, from x -259 to 241.
constexpr float kStrawFirstX = -259.f;
constexpr float kStrawGap = 100.f;
constexpr float kStrawY = -288.f;
}  // namespace

void RollCakeSkill::Start() {
    ShowCounter();
    // The types are set through a virtual call, so a derived skill can add its own setup at start.
    initSkillTypeChar();
}

void RollCakeSkill::ShowCounter() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
}

void RollCakeSkill::initSkillTypeChar() {
    initSkillType(CharAniType::eCharAni, CharTouchType::eNone);
}

void RollCakeSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Rollcake);
}

void RollCakeSkill::ShowLaunchBall(bool on) {
    if (eng::GameObject* ball = gm()->ObjFirstDownBall()) ball->SetActive(on);
}

void RollCakeSkill::ActCharAni() {
    GameMgr* g = gm();
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Rollcake);
    ShowLaunchBall(false);
    eng::SkeletonAnimation* act = OnFieldChar::Show(*this, 0);
    if (GameModeBase* mode = g->GameMode()) mode->BallShineFalse();
    PlayStrawBerryAni();
    // Without a figure no Complete event would come, so the push starts now. ActiveEnd then also
    // hides the strawberries just started.
    if (!act) {
        ActiveEnd();
        return;
    }
    auto entry = act->state().SetAnimation(0, "active", false);
    eng::Ref<RollCakeSkill> self(this);
    // The id is shared because it is known only after Add returns. The handler removes itself and
    // checks self, in case the skill is gone by then.
    auto id = std::make_shared<int>(-1);
    eng::TrackEntry* e = entry.get();
    *id = entry->Complete.Add([self, id, e](eng::TrackEntry&) {
        e->Complete.Remove(*id);
        if (self) self->ActiveEnd();
    });
}

void RollCakeSkill::ActiveEnd() {
    for (auto& s : listStrawBerry)
        if (s) s->SetActive(false);
    // Rows pushed up would meet the preview's rows: the preview goes and the normal mode comes back.
    if (eng::GameObject* obj = eng::GameObject::Find(GameModeBrownie::kName))
        if (auto* brownie = obj->GetComponent<GameModeBrownie>()) {
            brownie->DeletePreBlock();
            brownie->ChangeNormalMode();
        }
    // The level value is cut to whole lines: 3.7 gives 3.
    Push(static_cast<int>(SkillLevelData));
}

// Null entries are left out, so callers can use each pointer without a check.
std::vector<ParentBlockCtrl*> RollCakeSkill::Rows() const {
    std::vector<ParentBlockCtrl*> rows;
    if (::BlockMgr* board = gm()->BlockMgr())
        for (auto& r : board->BlockParent)
            if (r) rows.push_back(r.get());
    return rows;
}

void RollCakeSkill::Push(int n) {
    nUpNum = n;
    nCount = 0;
    ::BlockMgr* board = gm()->BlockMgr();
    // The rows are counted before the push starts, since rows may be cleared on the way.
    rowsMoving_ = static_cast<int>(Rows().size());
    eng::Ref<RollCakeSkill> self(this);
    // With no board the use still has to end, or touch would stay off.
    if (!board) {
        PushDone();
        return;
    }
    RowPush::Options push;
    push.lines = n;
    // Both callbacks check self, because the push can outlive the skill object.
    push.afterMoveEnd = [self] {
        if (self) self->MoveEnd();
    };
    push.done = [self] {
        if (self) self->PushDone();
    };
    RowPush::Start(*this, *board, std::move(push));
}

void RollCakeSkill::MoveEnd() {
    // The count returns to 0 with the last row: three rows give 1, 2, 0. The end of the use
    // depends on the push's done callback, not on this count.
    if (++nCount >= rowsMoving_) nCount = 0;
}

void RollCakeSkill::PushDone() {
    ShowLaunchBall(true);
    // SkillEnd comes before TouchPossible, so the skill is no longer in use when the player can
    // act again.
    SkillEnd();
    if (GameModeBase* mode = gm()->GameMode()) mode->TouchPossible();
}

void RollCakeSkill::PlayStrawBerryAni() {
    ::AniMgr* ani = gm()->AniMgr();
    // The strawberries are made once and reused. A failed creation stops the loop, and those
    // already made still play.
    if (listStrawBerry.empty() && ani && !ani->objStrawBerryAni.empty()) {
        for (int i = 0; i < kStrawBerries; ++i) {
            eng::GameObject* s = ComMethod::CreatePrefab(ani->objStrawBerryAni, {});
            if (!s) break;
            s->SetActive(false);
            listStrawBerry.emplace_back(s);
        }
    }
    for (size_t i = 0; i < listStrawBerry.size(); ++i) {
        eng::GameObject* s = listStrawBerry[i].get();
        if (!s) continue;
        // Each one is hidden while it is moved to its start; PlayTween shows it again.
        s->SetActive(false);
        s->transform()->set_position({kStrawFirstX + kStrawGap * static_cast<float>(i), kStrawY, 0});
        if (auto* straw = s->GetComponent<RollCakeStrawCtrl>()) straw->PlayTween();
    }
}

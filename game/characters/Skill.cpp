/*
 * Carries a skill from charging to the end of its use. MinusSkillTurn counts down to the ready
 * look; ActiveSkill then runs BeforeSkill, SkillSound and the cut-in, whose end leads through
 * ActSkillAnimation to ActSkill, where the derived skill does its work. AfterSkill runs as soon as
 * doSkill returns, while SkillEnd belongs to the real end of the effect and must be called by the
 * derived skill or its helpers. The cut-in and on-field figures are shared by all skills, so each
 * use has to put them back and take its handler off.
 */
#include "characters/Skill.h"

#include <cmath>
#include <memory>

#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "common/TutorialTarget.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineLocal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"
#include "save/UserData.h"

// One resting place for the shared on-field figure, common to all skills.
eng::Vector3 Skill::vecActAniBeforePos;
const eng::ResetWithEngine<Skill::vecActAniBeforePos> kResetActAniPos;

namespace {
// Half the drawn height of an on-field character without a picture of its own.
constexpr float kActAniHalfHeight = 60.f;
}  // namespace

GameMgr* Skill::gm() {
    return GameMgr::Instance();
}

void Skill::Awake() {
    // Awake must run while the figure is at rest, because this is where ActAniBackPos will return
    // it.
    if (::AniMgr* ani = gm()->AniMgr(); ani && ani->ActSkillAni)
        vecActAniBeforePos = ani->ActSkillAni->transform()->position();
    ReadyColor = {0, 1, 44 / 255.f, 1};
    CountColor = {22 / 255.f, 0, 171 / 255.f, 1};
    bSkillCurrentUse_ = false;
    // The stored action holds a checked reference, so it does nothing once the skill is gone.
    eng::Ref<Skill> self(this);
    ActionAfterSkill = [self] {
        if (self) self->AfterSkill();
    };
}

// eCharAni makes ActSkill call ActCharAni; eTouch makes AfterSkill turn touch back on. With other
// values the derived skill has to do these itself.
void Skill::initSkillType(CharAniType a_AniType, CharTouchType a_TouchType) {
    TypeCharAni = a_AniType;
    TypeCharTouch = a_TouchType;
}

// ---------------------------------------------------------------- charge and looks

void Skill::MinusSkillTurn(int32_t a_Num) {
    // Points earned during a use don't count towards the next one.
    if (bSkillCurrentUse_) return;
    if (SkillTurn != 0) {
        SkillTurn -= a_Num;
        if (SkillTurn > 0 && label) label->set_text(std::to_string(SkillTurn));
    }
    // An overshoot ends at 0: with 2 left, a charge of 5 gives -3, then the ready look and 0.
    // isUseSkill tests for exactly 0 and relies on this.
    if (SkillTurn <= 0) {
        CharAniReady();
        SkillTurn = 0;
        SetCoolDownFill(0);
    }
    // The fill is the share still to be charged: 3 of 12 gives 0.25. The test for 0 keeps the
    // division valid.
    if (!isReadyPose() && SkillTurnData != 0)
        SetCoolDownFill(static_cast<float>(SkillTurn) / static_cast<float>(SkillTurnData));
}

void Skill::ReduceTurn(int32_t a_nReduceNum) {
    if (SkillTurn <= 0) SkillTurn = 0;
    MinusSkillTurn(a_nReduceNum);
}

// Without CharAni this is false, so the ready look is then applied again on each call.
bool Skill::isReadyPose() const {
    return CharAni && CharAni->AnimationName() == strAniNameReady;
}

void Skill::SetCoolDownFill(float f) {
    if (uiSprCoolDown) uiSprCoolDown->set_fillAmount(f);
}

void Skill::CharAniReady() {
    // Stops the animation and the ready sound from starting again while the character is already
    // in the ready pose.
    if (isReadyPose()) return;
    if (CharAni) CharAni->state().SetAnimation(0, strAniNameReady, true);
    if (label) {
        label->set_text("");
        label->set_color(ReadyColor);
    }
    if (SkillReadyAni) {
        SkillReadyAni->gameObject()->SetActive(true);
        SkillReadyAni->state().SetAnimation(0, "animation", true);
    }
    if (::SoundMgr* s = gm()->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillReady);
}

// The ready look without the glow or the sound, for skills that aren't started by a tap.
void Skill::PassiveCharAniReady() {
    if (isReadyPose()) return;
    if (CharAni) CharAni->state().SetAnimation(0, strAniNameReady, true);
    if (label) {
        label->set_text("");
        label->set_color(ReadyColor);
    }
    if (SkillReadyAni) SkillReadyAni->gameObject()->SetActive(false);
}

// A full cool-down fill means nothing is charged yet.
void Skill::CharAniWait() {
    if (CharAni) CharAni->state().SetAnimation(0, strAniNameWait, true);
    SetCoolDownFill(1);
    if (SkillReadyAni) SkillReadyAni->gameObject()->SetActive(false);
}

void Skill::initCharAnimation() {
    CharAniWait();
}

// Only the count and its label change; the pose is left to the caller.
void Skill::ResetSkillTurn() {
    SkillTurn = SkillTurnData;
    if (label) {
        label->set_text(std::to_string(SkillTurn));
        label->set_color(CountColor);
    }
}

// Prepares for a new game: the in-use and once-only flags are cleared, and charging starts from
// the full count.
void Skill::initSkill() {
    bSkillCurrentUse_ = false;
    bOnce = false;
    ResetSkillTurn();
    initCharAnimation();
}

// ---------------------------------------------------------------- the use

bool Skill::isUseSkill() const {
    // bOnce outranks the counter: a skill that has set it stays refused even at 0.
    if (bOnce) return false;
    eng::Debug::Log("bOnce " + std::string(bOnce ? "True" : "False"));
    eng::Debug::Log("SkillTurn " + std::to_string(SkillTurn));
    return SkillTurn == 0;
}

void Skill::ActiveSkill() {
    if (!isUseSkill()) return;
    // Touch is blocked in BeforeSkill before the sound and the cut-in start, so the player can't
    // act during them.
    BeforeSkill();
    SkillSound();
    ExecuteSkillAnimation();
}

void Skill::BeforeSkill() {
    GameMgr* g = gm();
    if (!UserData::Tutorial().isTutorial())
        if (TutorialTarget* t = TutorialTarget::InScene()) t->HideSkillHand();
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::Skill_Touch);
    if (::UIMgr* ui = g->UIMgr()) ui->initHitNum();
    if (eng::GameObject* block = g->ObjSkillBlock()) block->SetActive(true);
    g->TouchNotPossible();
    if (::UIMgr* ui = g->UIMgr()) ui->NotTouchReturnBtn();
    // Leaves the ready pose, so the next full charge can show it and play its sound again.
    initCharAnimation();
    // From here MinusSkillTurn ignores points until SkillEnd or a restart clears the flag.
    bSkillCurrentUse_ = true;
}

void Skill::ExecuteSkillAnimation() {
    ::AniMgr* ani = gm()->AniMgr();
    eng::SkeletonAnimation* figure = ani ? ani->DoSkillAni.get() : nullptr;
    if (!figure) {
        // A scene without the cut-in goes straight on with the use.
        EachSkillAni();
        return;
    }
    // The shared figure takes this skill's cut-in skeleton before Initialize builds it.
    figure->set_skeletonDataAsset(SkillUseData);
    figure->Initialize(true);
    eng::SkeletonAnimation* flash = ani->DoSkillFlashAni.get();
    // Background, figure and flash start together; a part the scene lacks is skipped.
    for (eng::SkeletonAnimation* s : {ani->DoSkillBGAni.get(), figure, flash}) {
        if (!s) continue;
        s->gameObject()->SetActive(true);
        std::shared_ptr<eng::TrackEntry> use = s->state().SetAnimation(0, "use", false);
        // The flash outlives the cut-in by nothing: once it has played it must not stay over the board.
        if (s == flash && use) {
            eng::Ref<eng::GameObject> obj(flash->gameObject());
            use->Complete.Add([obj](eng::TrackEntry&) {
                if (obj) obj->SetActive(false);
            });
        }
    }
    eng::Ref<Skill> self(this);
    // The handler sits on the animation state, not on one track entry, so it survives a single
    // play. An old one left in place would run the effect twice.
    if (cutInHandler_ >= 0) figure->state().Complete.Remove(cutInHandler_);
    cutInHandler_ = figure->state().Complete.Add([self](eng::TrackEntry& e) {
        // The state reports every finished animation, so the name is checked to react to the
        // cut-in alone.
        if (self && e.animationName() == "use") self->ActSkillAnimation();
    });
}

void Skill::ActSkillAnimation() {
    SkillAniFalse();
    EachSkillAni();
}

// The flash is not hidden here; its own Complete handler does that.
void Skill::SkillAniFalse() {
    ::AniMgr* ani = gm()->AniMgr();
    if (!ani) return;
    if (ani->DoSkillBGAni) ani->DoSkillBGAni->gameObject()->SetActive(false);
    if (ani->DoSkillAni) ani->DoSkillAni->gameObject()->SetActive(false);
}

void Skill::EachSkillAni() {
    ActSkill();
}

void Skill::ActSkill() {
    // The text comes first, then the figure, then the effect. ActionAfterSkill follows at once,
    // even if doSkill only started a coroutine.
    ShowSkillActText();
    if (TypeCharAni == CharAniType::eCharAni) ActCharAni();
    doSkill();
    if (ActionAfterSkill) ActionAfterSkill();
}

void Skill::ShowSkillActText() {
    // The key stays empty when the character data has no row for nCharID.
    std::string key;
    if (DataMgr* data = DataMgr::Instance(); data && data->DataCharInfo)
        if (const CharInfoDataClass* row = data->DataCharInfo->dicData.Find(nCharID)) key = row->SkillActText;
    objskillText = ComMethod::CreateSkillActPopUp(key);
}

void Skill::ActCharAni() {
    GameMgr* g = gm();
    ::AniMgr* ani = g->AniMgr();
    eng::SkeletonAnimation* act = ani ? ani->ActSkillAni.get() : nullptr;
    if (!act) return;
    act->state().SetAnimation(0, "wait", true);
    act->gameObject()->SetActive(true);
    if (CharAni) act->set_skeletonDataAsset(CharAni->skeletonDataAsset());
    act->Initialize(true);
    act->transform()->set_localEulerAngles({0, 0, 0});
    // The figure stands at the launch ball's x, or at 0 when there is no ball; y comes from the
    // wall below.
    eng::Vector3 launch = g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position()
                                                : eng::Vector3{0, g->fBallPosY, 0};
    float bottom = g->fBallPosY;
    if (eng::GameObject* wall = eng::GameObject::Find(PlayNames::kBottomWall))
        bottom = wall->transform()->position().y;
    float half = kActAniHalfHeight;
    if (auto* look = act->GetComponent<eng::SpriteRenderer>()) half = look->size().y * 0.5f;
    // Half the height lifts the figure so that its feet rest on the wall: bottom -400 and half 60
    // give y -340.
    act->transform()->set_position({launch.x, bottom + half, launch.z});
    // The animation is set again because the forced Initialize came after the first call.
    act->state().SetAnimation(0, "wait", true);
    if (GameModeBase* mode = g->GameMode()) mode->BallShineFalse();
}

void Skill::AfterSkill() {
    GameMgr* g = gm();
    // Other touch types keep the board blocked here, and the code that ends the effect calls
    // TouchPossible.
    if (TypeCharTouch == CharTouchType::eTouch) {
        g->TouchPossible();
        if (::UIMgr* ui = g->UIMgr()) ui->TouchReturnBtn();
    }
    ::AniMgr* ani = g->AniMgr();
    // The figure is shared, so a handler left on it would run this skill's effect when another
    // skill's cut-in ends.
    if (cutInHandler_ >= 0 && ani && ani->DoSkillAni) ani->DoSkillAni->state().Complete.Remove(cutInHandler_);
    cutInHandler_ = -1;
}

// Undoes ActCharAni: the next user of the shared figure finds it hidden and at rest.
void Skill::ActAniBackPos() {
    ::AniMgr* ani = gm()->AniMgr();
    if (!ani || !ani->ActSkillAni) return;
    ani->ActSkillAni->transform()->set_position(vecActAniBeforePos);
    ani->ActSkillAni->gameObject()->SetActive(false);
}

// Board touch is not given back here: callers do that themselves, as EndWithoutEffect does.
// Resetting the counter last starts the next charge.
void Skill::SkillEnd() {
    GameMgr* g = gm();
    ActAniBackPos();
    if (eng::GameObject* ball = g->ObjFirstDownBall()) ball->SetActive(true);
    if (::UIMgr* ui = g->UIMgr()) ui->TouchReturnBtn();
    bSkillCurrentUse_ = false;
    ResetSkillTurn();
}

void Skill::ClearForRestart() {
    // A skill not in use must leave the shared figures alone, as another skill may be using them.
    if (!bSkillCurrentUse_) return;
    // A cut-in still playing must not run the effect into the new game.
    ::AniMgr* ani = gm()->AniMgr();
    if (cutInHandler_ >= 0 && ani && ani->DoSkillAni) ani->DoSkillAni->state().Complete.Remove(cutInHandler_);
    cutInHandler_ = -1;
    SkillAniFalse();
    ActAniBackPos();
    if (eng::GameObject* ball = gm()->ObjFirstDownBall()) ball->SetActive(true);
    // The counter is not touched here; initSkill sets it for the new game.
    bSkillCurrentUse_ = false;
}

// For a use that finds nothing to work on. The charge is spent all the same, since SkillEnd resets
// the counter, and going on with the turn is left to the caller.
void Skill::EndWithoutEffect() {
    SkillEnd();
    gm()->TouchPossible();
}

void Skill::PassiveStart() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    if (eng::Transform* parent = transform()->parent()) {
        // Button and collider go off together, so a tap on the deck slot reaches neither.
        if (auto* button = parent->gameObject()->GetComponent<eng::UIButton>()) button->set_enabled(false);
        if (auto* box = parent->gameObject()->GetComponent<eng::BoxCollider>()) box->set_enabled(false);
    }
    PassiveCharAniReady();
    SetCoolDownFill(0);
}

// Unlike initSkill, this leaves the counter alone and shows the ready look instead of the waiting
// one.
void Skill::PassiveInit() {
    bSkillCurrentUse_ = false;
    bOnce = false;
    PassiveCharAniReady();
    SetCoolDownFill(0);
}

/*
 * Unlocks the board in one step, then waits before handing the turn back. doSkill calls UnlockAni
 * on the locks it finds under the rows and starts Delay, which ends the use. Both skill types are
 * eNone, so Skill::AfterSkill leaves touch off until Delay turns it on.
 */
#include "characters/MasterKeySkill.h"

#include "blocks/BlockMgr.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "common/SoundMgr.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

void MasterKeySkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
}

void MasterKeySkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_MasterKey);
}

void MasterKeySkill::doSkill() {
    GameMgr* g = gm();
    if (::SoundMgr* s = g->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_MasterKey);
    if (::BlockMgr* board = g->BlockMgr()) {
        // The loop runs over a copy of the row list, so a change to BlockParent meanwhile can't
        // break it.
        std::vector<eng::Ref<ParentBlockCtrl>> rows = board->BlockParent;
        for (auto& row : rows)
            if (row)
                for (LockBlockBaseCtrl* lock :
                     row->gameObject()->GetComponentsInChildren<LockBlockBaseCtrl>(false))
                    lock->UnlockAni();
    }
    StartCoroutine(Delay());
}

eng::Routine MasterKeySkill::Delay() {
    co_await eng::WaitForSeconds{kEndSeconds};
    // SkillEnd resets the counter before SkillRoutine carries the turn on.
    SkillEnd();
    if (GameModeBase* mode = gm()->GameMode()) {
        mode->TouchPossible();
        mode->SkillRoutine();
    }
}

/*
 * Builds the row of launch spots, shows those nearest to the launch ball and hands over to
 * GameModePudding. The use does not end in doSkill: the tapped spot calls SkillEnd through
 * row->puddSkill. objPuddingBlock holds the current row, and a new use or initSkill destroys one
 * that is left.
 */
#include "characters/PuddingSkill.h"

#include "characters/GameModePudding.h"
#include "characters/PuddingMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

void PuddingSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
}

void PuddingSkill::initSkill() {
    // A row left from the last game goes before the counter and looks are reset.
    RemoveSkill();
    Skill::initSkill();
}

void PuddingSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Pudding);
}

void PuddingSkill::doSkill() {
    GameMgr* g = gm();
    int n = static_cast<int>(SkillLevelData);
    eng::Debug::Log("Pudding spots " + std::to_string(n));
    if (objPuddingBlock) eng::Destroy(objPuddingBlock.get());
    objPuddingBlock =
        ComMethod::CreatePrefabPosition(kRowPath, std::string(PlayNames::kPuddingTouchBlock), {0, kRowY, 0});
    auto* row = objPuddingBlock ? objPuddingBlock->GetComponent<PuddingMgr>() : nullptr;
    if (!row) {
        // No spot row in this scene: the launch point stays and the aim comes back.
        EndWithoutEffect();
        if (GameModeBase* mode = g->GameMode()) mode->SkillRoutine();
        return;
    }
    row->puddSkill = this;
    const float x = g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position().x : 0.f;
    // Finds the spot the ball stands over: with a centre at 100, x from 55 to 145 counts. The
    // first match wins, and spot 0 is taken when none matches.
    int i = 0;
    for (int k = 0; k < PuddingMgr::kSpots; ++k) {
        eng::GameObject* spot = row->objPuddingTouchBlock[static_cast<size_t>(k)].get();
        const float sx = spot ? spot->transform()->position().x : 0.f;
        if (sx - kSpotReach <= x && x <= sx + kSpotReach) {
            i = k;
            break;
        }
    }
    // The ball's present spot is hidden, as choosing it would move nothing.
    row->Show(i, false);
    // Goes outward one step at a time, right before left, and skips places beyond the row. With i
    // = 3 and n = 3 it shows 4, 2 and 5; with i = 0 and n = 3 it shows 1, 2 and 3.
    for (int j = 0; j < PuddingMgr::kSpots - 1; ++j) {
        if (i + 1 + j <= PuddingMgr::kSpots - 1) {
            row->Show(i + 1 + j, true);
            if (--n == 0) break;
        }
        if (i - 1 - j >= 0) {
            row->Show(i - 1 - j, true);
            if (--n == 0) break;
        }
    }
    auto* mode = ComMethod::CreateGameMode<GameModePudding>(GameModePudding::kName);
    // The mode gets its skill before it becomes the current one.
    mode->MySkill = this;
    g->ChangeGameMode(mode);
}

void PuddingSkill::RemoveSkill() {
    if (objPuddingBlock) eng::Destroy(objPuddingBlock.get());
    objPuddingBlock = nullptr;
    ActAniBackPos();
}

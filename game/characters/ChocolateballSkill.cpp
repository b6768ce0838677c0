/*
 * Settles the level value for this use, creates the balls and switches the game to
 * GameModeChocolateBall. If no ball came out, EndWithoutBall closes the use.
 */
#include "characters/ChocolateballSkill.h"

#include "characters/GameModeChocolateBall.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "common/TutorialTarget.h"
#include "data/DataMgr.h"
#include "data/LevelData.h"
#include "play/GameMgr.h"
#include "save/UserData.h"

void ChocolateballSkill::Awake() {
    CreateBallSkill::Awake();
    initSkillType(CharAniType::eCharAni, CharTouchType::eTouch);
}

void ChocolateballSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Chocolateball);
}

// When isTutorial() is true the character's own value counts. Otherwise the Skip step gives 3000,
// and other cases take level 1's row, or the character's value if that row is missing.
float ChocolateballSkill::UseLevel() const {
    if (UserData::Tutorial().isTutorial()) return SkillLevelData;
    const TutorialTarget* t = TutorialTarget::InScene();
    if (t && t->Step() == TutorialState::Skip) return kTutorialSkipLevel;
    // Without the tutorial's object (a new player's first game) the first level's value stands.
    DataMgr* data = DataMgr::Instance();
    const cLevelData* first = data && data->DataLevel ? data->DataLevel->dicLevelData.Find(1) : nullptr;
    return first ? first->Chocolate_ball : SkillLevelData;
}

void ChocolateballSkill::doSkill() {
    SkillLevelData = UseLevel();
    ::AniMgr* ani = gm()->AniMgr();
    CreateBall(ani ? std::optional<std::string>(ani->chocoBall) : std::nullopt);
    auto* mode = ComMethod::CreateGameMode<GameModeChocolateBall>(GameModeChocolateBall::kName);
    // Set before the change, so the mode already knows its skill when it becomes current.
    mode->MySkill = this;
    gm()->ChangeGameMode(mode);
    if (ListSkillBall.empty()) EndWithoutBall(mode);
}

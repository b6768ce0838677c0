/*
 * Prepares the macaron volley and hands it to its game mode. doSkill finds and measures the
 * on-field figure, has the balls created, and then switches to GameModeMacaron. AddBall makes the
 * balls inactive and as children of the figure, so they move with it while they wait.
 */
#include "characters/MacaronSkill.h"

#include <string>

#include "characters/GameModeMacaron.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"

void MacaronSkill::Awake() {
    CreateBallSkill::Awake();
    initSkillType(CharAniType::eCharAni, CharTouchType::eTouch);
}

void MacaronSkill::Start() {
    CreateBallSkill::Start();
    FindMacaron();
}

void MacaronSkill::FindMacaron() {
    ::AniMgr* ani = gm()->AniMgr();
    objMacaron = ani && ani->ActSkillAni ? ani->ActSkillAni->gameObject() : nullptr;
    trMacaronPosChild = objMacaron ? objMacaron->transform()->Find(kBallPos) : nullptr;
}

void MacaronSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Macaron);
}

void MacaronSkill::doSkill() {
    // Looked up again at each use, because the figure found in Start may be gone by now.
    FindMacaron();
    // Set back first, so a figure without a picture does not inherit the last measured width. A
    // picture 150 wide gives 75.
    BasketHalf_X = kDefaultHalfWidth;
    if (objMacaron)
        if (auto* look = objMacaron->GetComponent<eng::SpriteRenderer>())
            BasketHalf_X = look->size().x * 0.5f;
    CreateBall(std::nullopt);
    auto* mode = ComMethod::CreateGameMode<GameModeMacaron>(GameModeMacaron::kName);
    mode->MySkill = this;
    gm()->ChangeGameMode(mode);
    // With no balls there is no landing to end the volley, so the new mode is closed here.
    if (ListSkillBall.empty()) EndWithoutBall(mode);
}

void MacaronSkill::AddBall(int32_t a_nNum, int32_t BallPower,
                           std::vector<eng::Ref<eng::GameObject>>& a_ListBall) {
    ::AniMgr* ani = gm()->AniMgr();
    // Without a figure or its marked spot the balls start from the normal launch position.
    const eng::Vector3 at = trMacaronPosChild ? trMacaronPosChild->position() : LaunchPosition();
    const std::string name = BallName();
    for (int32_t i = 0; i < a_nNum; ++i) {
        eng::GameObject* ball = ComMethod::CreatePrefab(std::string(PlayNames::kBall), at);
        // If a ball cannot be made the loop stops, and those already listed stay in the volley.
        if (!ball) return;
        if (objMacaron) ball->transform()->SetParent(objMacaron->transform(), true);
        ball->transform()->set_position(at);
        ball->set_name(name);
        // A ball power of 5 becomes 10 here.
        BallMgr::SetBallPower(ball, 2 * BallPower);
        ball->SetActive(false);
        // If the list of pictures is too short for the drawn index, the ball keeps its prefab's
        // picture.
        const int n = eng::Random::Range(0, 4);
        if (ani && static_cast<size_t>(n) < ani->sprMacaron.size())
            BallMgr::SetBallPicture(ball, ani->sprMacaron[static_cast<size_t>(n)]);
        ball->transform()->set_rotationZ(0);
        a_ListBall.emplace_back(ball);
    }
}

#include "characters/LollipopSkill.h"

#include "characters/LollipopSkillAni.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

void LollipopSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
}

void LollipopSkill::initSkill() {
    // A restart in the middle of the roulette takes the art away with it.
    if (art_) eng::Destroy(art_->gameObject());
    art_ = nullptr;
    Skill::initSkill();
}

void LollipopSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Lollipop);
}

void LollipopSkill::doSkill() {
    if (eng::GameObject* ball = gm()->ObjFirstDownBall()) ball->SetActive(false);
    eng::GameObject* obj = eng::Resources::Instantiate(kArtPath);
    art_ = obj ? obj->GetComponent<LollipopSkillAni>() : nullptr;
    nDamage_ = ComMethod::CalcSkillPercent(SkillLevelData, ComMethod::GetAllBallPower());
    eng::Debug::Log("Lollipop nDamage = " + std::to_string(nDamage_));
    if (!art_) {
        // No art in this scene: nothing to stop on, so the use ends as after an empty column.
        if (obj) eng::Destroy(obj);
        EndWithoutEffect();
        if (GameMgr* g = gm(); g->ObjSkillBlock()) g->ObjSkillBlock()->SetActive(false);
        return;
    }
    art_->LolliSkill = this;
    art_->DoAnimation(eng::Random::Range(0, LollipopSkillAni::kColumns));
}

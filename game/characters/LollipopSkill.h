#pragma once
#include <cstdint>

#include "characters/Skill.h"

class LollipopSkillAni;

// A roulette over the seven columns stops on a random one, whose every block takes a share of the balls'
// power as damage.
class LollipopSkill : public Skill {
  public:
    static constexpr const char* kArtPath = "Skill_Resource/Lollipop/LollipopAni";

    int32_t nDamage() const { return nDamage_; }

    void Start() override;
    void initSkill() override;
    void SkillSound() override;
    void doSkill() override;

    // The roulette art of the use in progress, if any.
    LollipopSkillAni* Art() const { return art_.get(); }

  private:
    int32_t nDamage_ = 0;
    eng::Ref<LollipopSkillAni> art_;
};

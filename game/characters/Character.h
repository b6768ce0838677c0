#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "characters/Skill.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "data/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A deck character on the board, owning its skill. The character classes differ only in their kind (its
// number, its column of the skill-value table and its picture name) and their skill class: CharOfKind.
class Character : public eng::Component {
  public:
    eng::Ref<Skill> skill;
    float fLevelData = 0;
    int32_t nCoolDown = 0;
    int32_t nCharID = 0;
    int32_t nCharLevel = 0;
    std::string strGrade;
    AniMgr::EnumCharAni CharAni = AniMgr::EnumCharAni::eCharRollcake;
    AniMgr::EnumSkillUseAni SkillAni = AniMgr::EnumSkillUseAni::eSkillRollcake;

    virtual float GetLevelData() { return 0; }
    virtual void CreateSkill() = 0;

    void init(int32_t a_nCoolDown, int32_t a_CharID, int32_t a_nLevel, const std::string& a_strGrade);
    template <class T>
    eng::GameObject* CreateSkillObj(const std::string& a_strSpriteName) {
        eng::GameObject* obj = eng::GameObject::Create(std::string(PlayNames::kSkill), gameObject());
        skill = obj->AddComponent<T>();
        SetUpSkill(a_strSpriteName);
        return obj;
    }
    void SetSkillData();
    void IngameRewardSetData();
    void SetCharacterLabel(int32_t a_nLevel);
    void SetCoolDownImage();
    void SetDeckImage();
    void SetCharacterGradeImage();

  protected:
    // The column `column` of the skill-value row of this character's level; 0 without that row or column.
    float LevelColumn(std::string_view column) const;
    void SetCharAni(int number);

  private:
    void SetUpSkill(const std::string& a_strSpriteName);
};

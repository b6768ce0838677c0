/*
 * Holds a deck character's level, cooldown and grade, and wires its skill object to the card
 * around it. init stores the values; CreateSkillObj then adds the skill and runs SetUpSkill, which
 * passes the level value and cooldown on and hands the skill its label, sprites and animations.
 * init therefore has to come before the skill is created, or the skill starts from the defaults.
 * Card parts are looked up by name, and a card without a part simply goes without that decoration.
 */
#include "characters/Character.h"

#include <initializer_list>

#include "common/MessageNames.h"
#include "common/PlayNames.h"
#include "common/SceneNames.h"
#include "data/DataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UISprite.h"
#include "play/GameMgr.h"

namespace {
// The part of the card down the children named `names`, one level each.
eng::Transform* CardPart(eng::Transform& card, std::initializer_list<std::string_view> names) {
    eng::Transform* at = &card;
    for (std::string_view name : names)
        if (!(at = at->Find(name))) return nullptr;
    // An empty name list gives back the card itself; the callers test for null before they use the
    // part.
    return at;
}
}  // namespace

void Character::init(int32_t a_nCoolDown, int32_t a_CharID, int32_t a_nLevel, const std::string& a_strGrade) {
    nCoolDown = a_nCoolDown;
    nCharID = a_CharID;
    nCharLevel = a_nLevel;
    strGrade = a_strGrade;
    // Comes last because the subclasses look their value up by nCharLevel; called earlier, it
    // would read the row of the old level.
    fLevelData = GetLevelData();
}

float Character::LevelColumn(std::string_view column) const {
    if (column.empty()) return 0;
    DataMgr* data = DataMgr::Instance();
    if (!data || !data->DataLevel) return 0;
    // Rows are keyed by the character's level, so a level without a row gives null here and 0 as
    // the result.
    const cLevelData* row = data->DataLevel->dicLevelData.Find(nCharLevel);
    const float* value = row ? table_row::ColumnByName<float>(*row, column) : nullptr;
    return value ? *value : 0;
}

// One number feeds both enums, which keeps the character art and the skill-use art in step. The
// range is not checked here but where the number is used as an index.
void Character::SetCharAni(int number) {
    CharAni = static_cast<AniMgr::EnumCharAni>(number);
    SkillAni = static_cast<AniMgr::EnumSkillUseAni>(number);
}

// Refreshes the skill's value and cooldown length and restarts its count through ResetSkillTurn.
void Character::SetSkillData() {
    fLevelData = GetLevelData();
    if (!skill) return;
    skill->SkillLevelData = fLevelData;
    skill->SkillTurnData = nCoolDown;
    skill->ResetSkillTurn();
}

// Makes the same refresh as SetSkillData but without ResetSkillTurn, so a new length does not
// restart the count.
void Character::IngameRewardSetData() {
    fLevelData = GetLevelData();
    if (!skill) return;
    skill->SkillLevelData = fLevelData;
    skill->SkillTurnData = nCoolDown;
}

void Character::SetCharacterLabel(int32_t a_nLevel) {
    if (eng::Transform* t =
            CardPart(*transform(), {PlayNames::kLevelPanel, PlayNames::kLevelbox, PlayNames::kLevelLabel}))
        if (auto* l = t->gameObject()->GetComponent<eng::UILabel>()) l->set_text(std::to_string(a_nLevel));
}

void Character::SetCoolDownImage() {
    if (!skill) return;
    if (eng::Transform* t = CardPart(*transform(), {PlayNames::kCoolDownPanel, PlayNames::kCooldownImage}))
        skill->uiSprCoolDown = t->gameObject()->GetComponent<eng::UISprite>();
}

void Character::SetDeckImage() {
    eng::Transform* t = CardPart(*transform(), {PlayNames::kCardPanel, PlayNames::kCardBG});
    auto* s = t ? t->gameObject()->GetComponent<eng::UISprite>() : nullptr;
    if (!s) return;
    // Any other grade, an empty one included, gets the plain deck.
    s->set_spriteName(strGrade == "Gorgeous" ? "pink_deck" : strGrade == "Savory" ? "blue_deck" : "deck");
}

void Character::SetCharacterGradeImage() {
    eng::Transform* t = CardPart(*transform(), {PlayNames::kLevelPanel, PlayNames::kLevelbox});
    auto* s = t ? t->gameObject()->GetComponent<eng::UISprite>() : nullptr;
    if (!s) return;
    s->set_spriteName(strGrade == "Gorgeous" ? "ingame_lvbox_gorgeous"
                      : strGrade == "Savory" ? "ingame_lvbox_savory"
                                             : "ingame_lvbox_tasty");
}

// Relies on CreateSkillObj having just assigned skill, which is why s is used without a null test.
void Character::SetUpSkill(const std::string& a_strSpriteName) {
    Skill* s = skill.get();
    if (eng::Transform* t = transform()->Find(eng::UINames::kLabel))
        s->label = t->gameObject()->GetComponent<eng::UILabel>();
    SetSkillData();
    s->strAniSpriteName = a_strSpriteName;
    SetCoolDownImage();
    if (eng::Transform* t = transform()->Find(SceneNames::kCharAni)) {
        s->CharAni = t->gameObject()->GetComponent<eng::SkeletonAnimation>();
        // The slot shows the character's picture under its figure.
        if (auto* picture = t->gameObject()->GetComponent<eng::UISprite>()) {
            picture->set_spriteName("char_" + a_strSpriteName);
            picture->set_alpha(1);
        }
    }
    if (eng::Transform* t = CardPart(*transform(), {PlayNames::kCardPanel, PlayNames::kDeckReady})) {
        s->SkillReadyAni = t->gameObject()->GetComponent<eng::SkeletonAnimation>();
        t->gameObject()->SetActive(false);
    }
    ::AniMgr* ani = GameMgr::Instance()->AniMgr();
    // A negative number wraps to a huge size_t, so the size checks below reject it as well as one
    // past the end.
    const auto index = static_cast<size_t>(CharAni);
    if (s->CharAni && ani && index < ani->arrCharAniDataAsset.size()) {
        // The asset goes in before Initialize, and both come before initCharAnimation, so the
        // skill starts on this character's own skeleton.
        s->CharAni->set_skeletonDataAsset(ani->arrCharAniDataAsset[index]);
        s->CharAni->Initialize(true);
    }
    s->initCharAnimation();
    if (ani && index < ani->arrSkill_UseAniDataAsset.size())
        s->SkillUseData = ani->arrSkill_UseAniDataAsset[index];
    if (auto* button = GetComponent<eng::UIButton>()) {
        // The click handler holds a Ref and tests it on each click, so a skill that is gone is not
        // called.
        eng::Ref<Skill> target(s);
        eng::EventDelegate::Add(button->onClick,
                                eng::EventDelegate(s, std::string(MessageNames::kActiveSkill), [target] {
                                    if (target) target->ActiveSkill();
                                }));
    }
    s->initCharID(nCharID);
    SetCharacterLabel(nCharLevel);
    SetCharacterGradeImage();
    SetDeckImage();
}

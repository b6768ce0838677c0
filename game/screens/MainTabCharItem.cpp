/*
 * Draws one deck character: figure, grade frame, level bar and experience counts. initUI does it
 * all from the character set beforehand and is called again after each change of it.
 * SetGradeObject picks the bar sprite and level colour from the grade, SetGradeLevelbar applies
 * them and sets the bar's fill, and SetLevelLabel comes last because at the maximum level it
 * overrides that fill.
 */
#include "screens/MainTabCharItem.h"

#include "common/AniMgr.h"
#include "common/LevelBarNames.h"
#include "common/SceneNames.h"
#include "data/CharInfoData.h"
#include "data/CharNeedLVData.h"
#include "data/DataMgr.h"
#include "engine/ui/UILabel.h"

namespace {
// Gives null for a missing parent, child or component, so callers test one pointer.
template <class T>
T* ChildComp(eng::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    eng::Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
// Takes channels from 0 to 255 and scales them to 0 to 1, so 51 becomes 0.2. Alpha is always full.
eng::Color Rgb(int r, int g, int b) {
    return eng::Color{r / 255.f, g / 255.f, b / 255.f, 1.f};
}
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void MainTabCharItem::initUI() {
    // The helpers below read CharData without testing it and rely on this check.
    if (!userChar_ || !userChar_->CharData) return;
    const CharInfoDataClass& info = *userChar_->CharData;
    if (CharAnimation) {
        if (AniMgr* ani = AniMgr::InScene())
            CharAnimation->set_skeletonDataAsset(
                ani->GetCharAniDataAsset(std::optional<std::string>(info.CharName_Reference)));
        // Runs after the asset is assigned and before the animation is set, so that the wait loop
        // plays on the new character's skeleton.
        CharAnimation->Initialize(true);
        CharAnimation->state().SetAnimation(0, "wait", true);
    }
    std::string bar;
    // Stays fully transparent, and bar stays empty, for a grade SetGradeObject does not know.
    eng::Color color{0, 0, 0, 0};
    SetGradeObject(bar, color);
    SetGradeLevelbar(bar, color);
    SetLevelLabel();
}

void MainTabCharItem::SetGradeObject(std::string& barSprite, eng::Color& levelColor) {
    // The slot's own deck object sits beside this figure under the same parent and is hidden once
    // a character fills the slot.
    if (eng::Transform* parent = transform()->parent())
        if (eng::Transform* empty = parent->Find(SceneNames::kDeck)) empty->gameObject()->SetActive(false);
    const std::string& grade = userChar_->CharData->grade;
    const std::string* frame = nullptr;
    if (grade == "Gorgeous") {
        frame = &strGorDeck;
        barSprite = "ch_level_bar_pink";
        levelColor = Rgb(232, 91, 214);
    } else if (grade == "Savory") {
        frame = &strSavDeck;
        barSprite = "ch_level_bar_blue";
        levelColor = Rgb(44, 164, 194);
    } else if (grade == "Tasty") {
        frame = &strTastyDeck;
        barSprite = "ch_level_bar";
        levelColor = Rgb(166, 142, 255);
    }
    if (frame && DeckSpr) DeckSpr->set_spriteName(*frame);
}

void MainTabCharItem::SetGradeLevelbar(const std::string& barSprite, eng::Color levelColor) {
    if (auto* level = ChildComp<eng::UILabel>(objLevelbar, LevelBarNames::kCharLevelLabel)) {
        level->set_color(levelColor);
        level->set_text(std::to_string(userChar_->CharLevel));
    }
    if (auto* image = ChildComp<eng::UISprite>(objLevelbar, LevelBarNames::kCharLevelImage);
        image && !barSprite.empty())
        image->set_spriteName(barSprite);
    if (auto* bar = objLevelbar ? objLevelbar->GetComponent<eng::UIProgressBar>() : nullptr) {
        // The fill is experience gained over experience needed: 3 of 12 gives 0.25. The casts to
        // float keep the division from cutting that to 0.
        const int32_t need =
            DataMgr::Instance()->GetCharNeedLV(userChar_->CharData->CharName_Reference, userChar_->CharLevel);
        // No need at this level (a table gap): an empty bar rather than a division by zero.
        bar->set_value(need > 0 ? float(userChar_->CharCurrentExp) / float(need) : 0.f);
    }
}

void MainTabCharItem::SetLevelLabel() {
    if (!userChar_) return;
    DataMgr* dm = DataMgr::Instance();
    const CharInfoDataClass& info = *userChar_->CharData;
    auto* all = ChildComp<eng::UILabel>(objLevelbar, LevelBarNames::kAllCharLabel);
    auto* current = ChildComp<eng::UILabel>(objLevelbar, LevelBarNames::kCurrentCharLabel);
    // At a level absent from the table the label keeps its text.
    if (all && dm->DataCharNeedLV && dm->DataCharNeedLV->dicData.ContainsKey(userChar_->CharLevel))
        all->set_text(std::to_string(dm->GetCharNeedLV(info.CharName_Reference, userChar_->CharLevel)));
    if (current) current->set_text(std::to_string(userChar_->CharCurrentExp));
    // Without the character table the maximum is unknown and the figure counts as below it, so the
    // counts stay visible.
    const bool atMax = dm->DataCharInfo && userChar_->CharLevel >= dm->DataCharInfo->GetCharMaxLevel(&info);
    if (all) Show(all->gameObject(), !atMax);
    if (current) Show(current->gameObject(), !atMax);
    Show(objSlash, !atMax);
    Show(objMax, atMax);
    // At the maximum the counts and slash give way to objMax, and the bar is shown full whatever
    // ratio was set before.
    if (atMax)
        if (auto* bar = objLevelbar ? objLevelbar->GetComponent<eng::UIProgressBar>() : nullptr)
            bar->set_value(1);
}

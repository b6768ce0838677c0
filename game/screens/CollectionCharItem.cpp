/*
 * Puts one character item into its deck, owned-list or not-owned form and passes its touches on to
 * CollectionMgr. Each Enable method starts with initItem(), which hides figures, bars and touch
 * areas, then shows its own parts and lets SetGradeObject() dress them by the character's grade.
 * That dressing reads userChar_, so set_userChar() has to come before an Enable call. Touches
 * arrive through the two toggle handlers and meet in Touched(), which has the manager select or
 * swap the item, or drop the current selection.
 */
#include "screens/CollectionCharItem.h"

#include "common/AniMgr.h"
#include "common/CollectionNames.h"
#include "common/LanguageMgr.h"
#include "common/LevelBarNames.h"
#include "common/SoundMgr.h"
#include "data/CharInfoData.h"
#include "data/CharNeedLVData.h"
#include "data/DataMgr.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIProgressBar.h"
#include "save/SavedRows.h"
#include "save/UserData.h"
#include "screens/CollectionMgr.h"
#include "util/MUtilString.h"

namespace {

// Gives null when the parent, the named child or its component is absent, so callers test one
// pointer and skip parts a template lacks.
template <class T>
T* Child(eng::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    eng::Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

eng::GameObject* ChildObj(eng::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    eng::Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

// Tolerates null, which lets the form methods switch optional parts without a test at each call.
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

eng::Color Rgb(int r, int g, int b) {
    return eng::Color{r / 255.f, g / 255.f, b / 255.f, 1.f};
}

// Looked up by name at each use instead of being kept; null when no such object is found, and
// callers then do nothing more.
CollectionMgr* Manager() {
    eng::GameObject* g = eng::GameObject::Find(CollectionMgr::kObjectName);
    return g ? g->GetComponent<CollectionMgr>() : nullptr;
}

bool IsOn(eng::GameObject* touch) {
    auto* t = touch ? touch->GetComponent<eng::UIToggle>() : nullptr;
    return t && t->value();
}

}  // namespace

CollectionCharItem::GradeLook CollectionCharItem::LookOf(const std::string& grade) {
    if (grade == "Gorgeous")
        return {true,
                "pink_deck",
                "collection_select_box_legend",
                "collection_info_legend",
                "collection_info_legend_off",
                "ch_popup_legend_select",
                "ch_level_bar_pink",
                Rgb(232, 91, 214)};
    if (grade == "Savory")
        return {true,
                "blue_deck",
                "collection_select_box_rare",
                "collection_info_rare",
                "collection_info_rare_off",
                "ch_popup_rare_select",
                "ch_level_bar_blue",
                Rgb(44, 164, 194)};
    if (grade == "Tasty")
        return {true,
                "deck",
                "collection_select_box_normal",
                "collection_info_normal",
                "collection_info_normal_off",
                "all_button",
                "ch_level_bar",
                Rgb(166, 142, 255)};
    // An unknown grade keeps `known` false and its names empty; SetGradeObject() and
    // SetGradeLevelbar() then leave the pictures as they are.
    return {};
}

// Slots 0 and 1 use depths 29 to 34, the others 10 to 15. The ranges do not overlap, so no part of
// a back item can cover a front one. Within an item the touch effect lies one below the frame, and
// the bar, its picture, its line and its labels stack above it.
CollectionCharItem::Depths CollectionCharItem::DepthsOf(int32_t slot) {
    // The front row of the slots draws over the back row.
    if (slot <= 1) return {30, 29, 31, 32, 33, 34};
    return {11, 10, 12, 13, 14, 15};
}

// Common starting point of all three forms. It also resets nTabPos to 0, so a slot number must be
// set after this call, as EnableTabChar() does.
void CollectionCharItem::initItem() {
    if (CharAni) Show(CharAni->gameObject(), false);
    if (CharSpr) Show(CharSpr->gameObject(), false);
    Show(objLeaveButton, false);
    if (DeckSpr) Show(DeckSpr->gameObject(), false);
    Show(objLevelbar, false);
    Show(objTabLevelBar, false);
    Show(objTabDeck, false);
    Show(objTabTouchInfo, false);
    Show(objScrollTouchInfo, false);
    nTabPos = 0;
}

// Needs the slot number in nTabPos before SetTabDepth() runs, and the user character before
// SetGradeObject() runs; without the latter the figure still shows, but frame and level bar are
// not dressed.
void CollectionCharItem::EnableTabChar(const std::string& nameKey, int32_t position) {
    initItem();
    Show(objTabTouchInfo, true);
    uitoggle = objTabTouchInfo ? objTabTouchInfo->GetComponent<eng::UIToggle>() : nullptr;
    if (uitoggle) uitoggle->Set(false, false);
    Show(objTabLevelBar, true);
    Show(objTabDeck, true);
    nTabPos = position;
    if (CharAni) {
        Show(CharAni->gameObject(), true);
        // The data asset is set before Initialize(true), and the looping "ready" animation starts
        // after it, on the state that call leaves. Without an AniMgr in the scene the figure keeps
        // the asset it had.
        if (AniMgr* ani = AniMgr::InScene())
            CharAni->set_skeletonDataAsset(ani->GetCharAniDataAsset(std::optional<std::string>(nameKey)));
        CharAni->Initialize(true);
        CharAni->state().SetAnimation(0, "ready", true);
    }
    // Shown with the selection only (the scene's choice): the button acts on the selected deck item.
    Show(objLeaveButton, false);
    SetTabDepth();
    SetGradeObject(objTabDeck ? objTabDeck->GetComponent<eng::UISprite>() : nullptr, objTabLevelBar,
                   sprTabInfoBG, sprTabInfoBGSymbol, objLeaveButton);
}

// Uses a still sprite from the given atlas where the deck form uses the animated figure.
void CollectionCharItem::EnableScollChar(const std::string& spriteName, const std::string& atlas) {
    initItem();
    Show(objScrollTouchInfo, true);
    uitoggle = objScrollTouchInfo ? objScrollTouchInfo->GetComponent<eng::UIToggle>() : nullptr;
    if (uitoggle) uitoggle->Set(false, false);
    Show(objLevelbar, true);
    if (DeckSpr) Show(DeckSpr->gameObject(), true);
    if (CharSpr) {
        Show(CharSpr->gameObject(), true);
        CharSpr->set_atlas(atlas);
        CharSpr->set_spriteName(spriteName);
    }
    if (userChar_) SetGradeObject(DeckSpr, objLevelbar, InfoBG, InfoBGSymbol, objLeaveButton);
}

// Frame and level bar stay hidden after initItem(); only the touch area and the figure are shown,
// plus the lock marks when needed.
void CollectionCharItem::EnableLockScollChar(const CharInfoDataClass& row, const std::string& spriteName,
                                             const std::string& atlas) {
    initItem();
    Show(objScrollTouchInfo, true);
    const bool unlockable =
        UserData::Instance()->isUnLockCharacters(row.char_id, UserData::Instance()->data().Charlist);
    // Lock marks appear only while isUnLockCharacters() says no; a character that can be had
    // already shows just its figure.
    if (!unlockable) SetUIUnlockCondition(row, atlas);
    if (DeckSpr) DeckSpr->set_atlas(atlas);
    if (CharSpr) {
        Show(CharSpr->gameObject(), true);
        CharSpr->set_atlas(atlas);
        CharSpr->set_spriteName(spriteName);
    }
    if (userChar_) SetGradeObject(DeckSpr, objLevelbar, InfoBG, InfoBGSymbol, objLeaveButton);
}

// Spreads the depths of the slot in nTabPos over the item's parts. For slot 1 the frame gets 30
// and the labels 34; for slot 2 they get 10 and 15.
void CollectionCharItem::SetTabDepth() {
    const Depths d = DepthsOf(nTabPos);
    if (auto* s = objTabDeck ? objTabDeck->GetComponent<eng::UISprite>() : nullptr) s->set_depth(d.frame);
    if (aniTabTouchSpr)
        if (auto* s = aniTabTouchSpr->GetComponent<eng::UISprite>()) s->set_depth(d.touch);
    if (!objTabLevelBar) return;
    if (auto* s = objTabLevelBar->GetComponent<eng::UISprite>()) s->set_depth(d.bar);
    if (auto* s = Child<eng::UISprite>(objTabLevelBar, LevelBarNames::kCharLevelImage))
        s->set_depth(d.barImage);
    if (auto* s = Child<eng::UISprite>(objTabLevelBar, LevelBarNames::kCharLevelLine))
        s->set_depth(d.barLine);
    // Inactive labels are included, because SetLevelLabel() hides some of them and may show them
    // again later.
    for (eng::UILabel* l : objTabLevelBar->GetComponentsInChildren<eng::UILabel>(true))
        l->set_depth(d.labels);
    // The figure keeps to its slot's row.
    if (CharAni) CharAni->set_sortingOrder(d.frame);
}

// Does nothing without a user character and its CharData row, since the grade comes from that row.
void CollectionCharItem::SetGradeObject(eng::UISprite* frame, eng::GameObject* levelBar,
                                        eng::UISprite* infoBox, eng::UISprite* infoButton,
                                        eng::GameObject* leaveButton) {
    if (!userChar_ || !userChar_->CharData) return;
    const GradeLook look = LookOf(userChar_->CharData->grade);
    if (look.known) {
        if (frame) frame->set_spriteName(look.frame);
        if (infoBox) infoBox->set_spriteName(look.infoBox);
        if (infoButton) {
            infoButton->set_spriteName(look.infoButton);
            // The button holds its own names for the normal and pressed states, so these change
            // together with the sprite's current picture.
            if (auto* b = infoButton->GetComponent<eng::UIButton>()) {
                b->set_normalSprite(look.infoButton);
                b->pressedSprite = look.infoButtonOff;
            }
        }
        if (objLeaveButton) {
            if (auto* s = objLeaveButton->GetComponent<eng::UISprite>()) s->set_spriteName(look.leaveButton);
            if (auto* b = objLeaveButton->GetComponent<eng::UIButton>())
                b->set_normalSprite(look.leaveButton);
        }
    }
    if (auto* label = Child<eng::UILabel>(leaveButton, eng::UINames::kLabel))
        LanguageMgr::Instance()->GetLanguage("Party_Leave", label, LanguageMgr::typeFont::typeFontBold);
    // The order matters: SetGradeLevelbar() sets the bar from the experience, and SetLevelLabel()
    // then overrides it with a full bar at the maximum level. The other way round, the full bar
    // would be lost.
    SetGradeLevelbar(levelBar, look.levelColor, look.levelBar);
    SetLevelLabel(levelBar);
}

// Writes the level number in the grade's colour, changes the bar picture if a name is given, and
// fills the bar with the share of experience gained: 30 of 120 needed gives 0.25.
void CollectionCharItem::SetGradeLevelbar(eng::GameObject* levelBar, eng::Color color,
                                          const std::string& picture) {
    if (!levelBar || !userChar_ || !userChar_->CharData) return;
    if (auto* level = Child<eng::UILabel>(levelBar, LevelBarNames::kCharLevelLabel)) {
        level->set_color(color);
        level->set_text(std::to_string(userChar_->CharLevel));
    }
    if (auto* image = Child<eng::UISprite>(levelBar, LevelBarNames::kCharLevelImage);
        image && !picture.empty())
        image->set_spriteName(picture);
    if (auto* bar = levelBar->GetComponent<eng::UIProgressBar>()) {
        const int32_t need =
            DataMgr::Instance()->GetCharNeedLV(userChar_->CharData->CharName_Reference, userChar_->CharLevel);
        // No experience needed at this level: an empty bar rather than a division by zero.
        bar->set_value(need > 0 ? float(userChar_->CharCurrentExp) / float(need) : 0.f);
    }
}

// Shows either "current / needed" experience or the maximum mark, never both. With a maximum level
// of 10, level 9 shows the two numbers and the slash, while level 10 hides them, shows the mark
// and fills the bar.
void CollectionCharItem::SetLevelLabel(eng::GameObject* levelBar) {
    if (!levelBar || !userChar_ || !userChar_->CharData) return;
    DataMgr* dm = DataMgr::Instance();
    const CharInfoDataClass& info = *userChar_->CharData;
    auto* all = Child<eng::UILabel>(levelBar, LevelBarNames::kAllCharLabel);
    auto* current = Child<eng::UILabel>(levelBar, LevelBarNames::kCurrentCharLabel);
    // The needed amount is written only if the table has a row for this level; otherwise the label
    // keeps its text.
    if (all && dm->DataCharNeedLV && dm->DataCharNeedLV->dicData.ContainsKey(userChar_->CharLevel))
        all->set_text(std::to_string(dm->GetCharNeedLV(info.CharName_Reference, userChar_->CharLevel)));
    if (current) current->set_text(std::to_string(userChar_->CharCurrentExp));
    // Without the character table the item counts as below the maximum.
    const bool atMax = dm->DataCharInfo && userChar_->CharLevel == dm->DataCharInfo->GetCharMaxLevel(&info);
    if (all) Show(all->gameObject(), !atMax);
    if (current) Show(current->gameObject(), !atMax);
    Show(ChildObj(levelBar, LevelBarNames::kLabelSlash), !atMax);
    Show(ChildObj(levelBar, LevelBarNames::kMaxLabel), atMax);
    if (atMax)
        if (auto* bar = levelBar->GetComponent<eng::UIProgressBar>()) bar->set_value(1);
}

// Shows the lock itself for every condition, then at most one further mark that tells how the
// character is obtained. A condition outside these branches leaves the lock alone.
void CollectionCharItem::SetUIUnlockCondition(const CharInfoDataClass& row, const std::string& atlas) {
    SetLockUI(atlas);
    const std::string& condition = SavedRows::Text(row.Unlock_condition);
    if (condition == "Lock") {
        Show(objAchieve, true);
        // The number shown for this condition comes from the row's UserRewards, not from a price.
        if (auto* l = Child<eng::UILabel>(objAchieve, CollectionNames::kLevelLabel))
            l->set_text(std::to_string(row.UserRewards));
    } else if (condition == "Friends" || condition == "Facebook") {
        Show(objEvent, true);
        if (auto* l = Child<eng::UILabel>(objEvent, CollectionNames::kEventLabel))
            LanguageMgr::Instance()->GetLanguage("Store_Status_Label_Event", l,
                                                 LanguageMgr::typeFont::typeFontNomal);
    } else if (condition == "Cash") {
        setLockCashUI(row.Price_Cash);
    } else if (condition == "Package") {
        setLock_Dollar_UI(row.Price_Dollar);
    }
}

void CollectionCharItem::SetLockUI(const std::string& atlas) {
    Show(objLock, true);
}

void CollectionCharItem::setLockCashUI(int32_t price) {
    Show(objCashLabel, true);
    if (auto* l = Child<eng::UILabel>(objCashLabel, CollectionNames::kCashPriceLabel))
        l->set_text(std::to_string(price));
}

void CollectionCharItem::setLock_Dollar_UI(float price) {
    Show(objDollarLabel, true);
    if (auto* l = Child<eng::UILabel>(objDollarLabel, CollectionNames::kDollarPriceLabel))
        l->set_text("$" + M::MUtilString::ShortestNumber(price));
}

void CollectionCharItem::ShowInfoPopUp() {
    if (!userChar_) return;
    if (CollectionMgr* mgr = Manager()) mgr->ShowPopUp(*userChar_);
}

// Common end of both toggle handlers. A character the player has goes to ChangeCharacter(), which
// treats it as the first or second tap of an edit; anything else cancels the edit in progress.
// Effect and sound play in both cases, even when no manager is found.
void CollectionCharItem::Touched(eng::Animator* effect) {
    if (effect) {
        Show(effect->gameObject(), true);
        effect->SetTrigger("DoAction");
    }
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Collection_Select);
    CollectionMgr* mgr = Manager();
    if (!mgr) return;
    if (userChar_ && UserData::Instance()->isGetCharacters(userChar_->char_id())) {
        mgr->ChangeCharacter(gameObject());
    } else {
        mgr->CancelSelect();
        // Not selectable: its own toggle goes off again, so that the next touch on it counts too.
        if (auto* t = objScrollTouchInfo ? objScrollTouchInfo->GetComponent<eng::UIToggle>() : nullptr)
            t->Set(false, false);
    }
}

// Also called when the toggle goes off, for example when the manager drops the selection; only the
// change to on counts as a touch.
void CollectionCharItem::TouchToggle() {
    if (IsOn(objScrollTouchInfo)) Touched(aniScrollTouchSpr);
}

// The same filter for the deck form, with that form's own touch area and effect.
void CollectionCharItem::TouchTabToggle() {
    if (IsOn(objTabTouchInfo)) Touched(aniTabTouchSpr);
}

// Acts on the manager's selected item, not on this one, and only if that item's character is in
// the current deck. The sound plays before these checks.
void CollectionCharItem::LeaveButton() {
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Collection_Leave);
    CollectionMgr* mgr = Manager();
    if (!mgr || !mgr->PreSelectCharObject) return;
    if (mgr->isDeckCharacter(mgr->PreSelectCharObject.get()) == CollectionMgr::strDeck) mgr->LeaveSelected();
}

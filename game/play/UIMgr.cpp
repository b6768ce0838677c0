/*
 * Writes the game scene's labels, plays the hit and combo effects, gates the return and option
 * buttons and opens and closes the panels. The widgets are scene references that may be unset, so
 * they are tested before use. Opening the pause or tuning panel sets the time scale to 0 and
 * closing it must set it back to 1; the pause panel also keeps in touch whether aiming was open.
 * SetScore stores the turn both in Score and in the label, and GetScore reads it back from the
 * label.
 */
#include "play/UIMgr.h"

#include <charconv>

#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/IngameBoxBase.h"
#include "play/PlayTables.h"
#include "save/UserData.h"

namespace {
// Null when the object is not found or carries no label; SetText accepts that null and does
// nothing.
eng::UILabel* LabelOf(std::string_view name) {
    eng::GameObject* obj = eng::GameObject::Find(name);
    return obj ? obj->GetComponent<eng::UILabel>() : nullptr;
}
void SetText(eng::UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}
// The object must exist, since only the Animator is checked.
void Trigger(eng::GameObject* obj, const char* trigger) {
    if (auto* a = obj->GetComponent<eng::Animator>()) a->SetTrigger(trigger);
}
}  // namespace

void UIMgr::Awake() {
    // A label found by name replaces the reference set in the scene; if none is found, that
    // reference stays.
    if (eng::UILabel* l = LabelOf(PlayNames::kBallLabel)) _BallLabel = l;
    if (eng::UILabel* l = LabelOf(PlayNames::kScoreLabel)) _ScoreLabel = l;
}

int UIMgr::SugarComboCount() const {
    return PlayTables::SugarComboCount();
}

// Adds up ball power, not the number of balls: balls of power 1, 2 and 4 show 7. Empty entries and
// objects without a BallCtrl add nothing.
void UIMgr::SetBallLabel() {
    int sum = 0;
    if (BallMgr* balls = GameMgr::Instance()->BallMgr())
        for (auto& b : balls->ListBall())
            if (auto* c = b ? b->GetComponent<BallCtrl>() : nullptr) sum += c->BallPower;
    SetBallLabel(sum);
}

void UIMgr::SetBallLabel(int count) {
    SetText(_BallLabel.get(), std::to_string(count));
}

void UIMgr::SetLabelBallPower(const std::string& text) {
    if (!objBallPowerLabel) return;
    if (eng::Transform* t = objBallPowerLabel->transform()->Find(PlayNames::kPowerLabel))
        SetText(t->gameObject()->GetComponent<eng::UILabel>(), text);
}

void UIMgr::SetScore(int turn) {
    Score = turn;
    SetText(_ScoreLabel.get(), std::to_string(turn));
}

// Parsing stops at the first character that is not a digit; an empty, non-numeric or overflowing
// text leaves 0.
int UIMgr::GetScore() const {
    if (!_ScoreLabel) return 0;
    const std::string& t = _ScoreLabel->text();
    int value = 0;
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

// Writes the opening display directly, turn 0 and ball count 1, without looking at the ball list.
void UIMgr::RestartUIMgr() {
    Score = 0;
    SetText(_ScoreLabel.get(), "0");
    SetBallLabel(1);
}

void UIMgr::initHitNum() {
    set_HitNum(0);
    sbHit.clear();
    SetText(HitLabel.get(), "");
}

// Counts one hit. The number is raised first, so the label and both table lookups below see the
// new value: the third hit shows "3 HITS !!" and asks for the texts of 3.
void UIMgr::setHitNum() {
    set_HitNum(HitNum() + 1);
    sbHit.clear();
    sbHit = std::to_string(HitNum()) + " HITS !!";
    SetText(HitLabel.get(), sbHit);
    if (HitLabel) Trigger(HitLabel->gameObject(), "BlockHit");
    // A count without a text in the table leaves the big label and its animation alone.
    if (auto text = PlayTables::HitText(HitNum())) {
        SetText(BigHitNumLabel.get(), *text);
        if (BigHit) {
            BigHit->SetActive(true);
            Trigger(BigHit.get(), "DoBigHit");
        }
    }
    GameMgr* g = GameMgr::Instance();
    // Hit events start at level 15 itself; at 14 the table is not consulted.
    if (g->GameLevel < 15) return;
    if (auto effect = PlayTables::HitEvent(g->GameLevel, HitNum()))
        if (AniMgr* ani = g->AniMgr(); ani && ani->HitEventAni) {
            ani->HitEventAni->gameObject()->SetActive(true);
            // The animation loops and nothing here hides it, so it runs on until other code stops
            // or replaces it.
            ani->HitEventAni->state().SetAnimation(0, *effect, true);
        }
}

// Plays the combo animation once and hides its object at the end. The sound does not depend on the
// animation and plays even when no skeleton is set.
void UIMgr::SetBlockPoint(const std::string& animation, const std::string& sound) {
    if (eng::SkeletonAnimation* combo = AniSugarCombo.get()) {
        combo->gameObject()->SetActive(true);
        auto entry = combo->state().SetAnimation(0, animation, false);
        // The callback runs later, when the object may already be gone, so it holds a Ref it can
        // test rather than the raw pointer.
        eng::Ref<eng::SkeletonAnimation> ref(combo);
        entry->Complete.AddOnce([ref](eng::TrackEntry&) {
            if (ref) ref->gameObject()->SetActive(false);
        });
    }
    if (SoundMgr* s = GameMgr::Instance()->SoundMgr()) s->playBlockPointSound(sound);
}

void UIMgr::SetGetGoldLabel() {
    // The cast holds an amount too large for int at the int limit instead of overflowing.
    SetText(UIGetGoldLabel.get(),
            std::to_string(eng::Mathf::SaturatingCast<int>(GameMgr::Instance()->fGetGold())));
}

void UIMgr::SetBestScore(int turn) {
    SetText(UIBestScore.get(), std::to_string(turn));
}

// The collider decides whether a touch hits the object, the button whether it responds. Callers
// here switch both together, and a component the object lacks is passed over.
void UIMgr::SetButton(eng::GameObject* obj, bool collider, bool button) {
    if (!obj) return;
    if (auto* box = obj->GetComponent<eng::BoxCollider>()) box->set_enabled(collider);
    if (auto* b = obj->GetComponent<eng::UIButton>()) b->set_enabled(button);
}

// Only the button component is switched off here; NotTouchReturnBtn switches off the collider too.
void UIMgr::initUIMgr() {
    if (objReturnButton)
        if (auto* b = objReturnButton->GetComponent<eng::UIButton>()) b->set_enabled(false);
}

void UIMgr::TouchReturnBtn() {
    eng::Debug::Log("Logic TouchReturnBtn");
    SetButton(objReturnButton.get(), true, true);
}

void UIMgr::NotTouchReturnBtn() {
    SetButton(objReturnButton.get(), false, false);
}

void UIMgr::TouchOptionBtn() {
    SetButton(OptionBtn.get(), true, true);
}

void UIMgr::NotTouchOptionBtn() {
    SetButton(OptionBtn.get(), false, false);
}

void UIMgr::SetActiveIngameBox(int index) {
    // An index out of range or an unset box returns before the save as well.
    if (index < 0 || index >= kIngameBoxes || !ingameBox[index]) return;
    ingameBox[index]->gameObject()->SetActive(true);
    UserData::Instance()->SaveData();
}

void UIMgr::ReturnBallButton() {
    GameMgr* g = GameMgr::Instance();
    // While the tutorial charges the skill the player may not call the balls home; a stuck ball still comes.
    if (g->GameMode() && g->GameMode()->isRecallRefused()) return;
    if (g->GameMode()) g->GameMode()->BallReturn();
    if (g->BallMgr()) g->BallMgr()->SetActiveArrow(false);
}

void UIMgr::ShowSetting() {
    eng::Debug::Log("showsetting ");
    eng::Time::set_timeScale(0);
    // Must be read before TouchNotPossible closes aiming; read afterwards, it would be false and
    // closing the panel would not bring aiming back.
    touch = objTouchControl && objTouchControl->activeSelf();
    GameMgr::Instance()->TouchNotPossible();
    if (objPlayOption) objPlayOption->SetActive(true);
}

// Takes the same steps as NotShowOption, so a change to how the pause ends belongs in both.
void UIMgr::CloseSetting() {
    eng::Time::set_timeScale(1);
    if (objPlayOption) objPlayOption->SetActive(false);
    if (touch) GameMgr::Instance()->TouchPossible();
}

void UIMgr::NotShowOption() {
    // Aiming comes back only if it was open when the panel opened: a volley may still be in flight.
    eng::Time::set_timeScale(1);
    if (objPlayOption) objPlayOption->SetActive(false);
    if (touch) GameMgr::Instance()->TouchPossible();
}

// Unlike ShowSetting, this neither closes aiming nor records whether it was open.
void UIMgr::ShowTestPage() {
    eng::Time::set_timeScale(0);
    if (objSetting) objSetting->SetActive(true);
}

void UIMgr::NotShowSetting() {
    if (objSetting) objSetting->SetActive(false);
    eng::Time::set_timeScale(1);
    // ReStart only sets the flag; the restart happens here, once the panel is hidden and time runs
    // again. Clearing the flag first keeps the next closing from restarting again.
    if (Restart) {
        Restart = false;
        if (GameModeBase* mode = GameMgr::Instance()->GameMode()) mode->ReStart();
    }
}

// Searches the scene's modes instead of asking for the current one, and ends only the first that
// is showing a row preview.
void UIMgr::BrownieCancelButton() {
    if (BrownieCancel) BrownieCancel->SetActive(false);
    for (GameModeBase* mode : eng::FindObjectsOfType<GameModeBase>())
        if (mode->isRowPreview()) {
            mode->EndMode();
            return;
        }
}

/*
 * Shows one character's step between two levels and hands control back to the box opening on OK.
 * initUI fills the labels, sprites and skeleton. Enabling the object starts the trumpet animation,
 * whose end fires the first particle list and, 0.1 seconds later, the left one.
 */
#include "rewards/CharLevelUpCtrl.h"

#include "common/AniMgr.h"
#include "common/LanguageMgr.h"
#include "rewards/BoxOpenBase.h"
#include "rewards/StoreBoxPopUp.h"
#include "save/SaveTables.h"

void CharLevelUpCtrl::initUI(int32_t charID, int32_t preLevel, int32_t afterLevel) {
    const CharInfoDataClass* row = SaveTables::CharInfo(charID);
    const std::string grade = row ? row->grade : std::string();
    // A missing row gives an empty grade, which falls to the tasty sprite like every grade other
    // than Gorgeous and Savory.
    const std::string& box = grade == "Gorgeous" ? strGor : grade == "Savory" ? strSav : strTas;
    if (sprPreLevel) sprPreLevel->set_spriteName(box);
    if (sprAfterLevel) sprAfterLevel->set_spriteName(box);
    if (skel_GetChar) {
        if (aniMgr && row)
            skel_GetChar->set_skeletonDataAsset(aniMgr->GetCharAniDataAsset(row->CharName_Reference));
        skel_GetChar->Initialize(true);
        skel_GetChar->state().SetAnimation(0, "ready", true);
        skel_GetChar->gameObject()->SetActive(true);
    }
    if (PreCharLevel) PreCharLevel->set_text(std::to_string(preLevel));
    if (AfterCharLevel) AfterCharLevel->set_text(std::to_string(afterLevel));
    LanguageMgr* lang = LanguageMgr::Instance();
    lang->EnableObject(objEnTitle.get(), objKoTitle.get());
    if (labelCharName && row)
        lang->GetLanguage(row->CharName_Reference, labelCharName.get(), LanguageMgr::typeFont::typeFontNomal);
    if (uiCharRankUp)
        lang->GetLanguage("PopUp_RankUp", uiCharRankUp.get(), LanguageMgr::typeFont::typeFontNomal);
}

void CharLevelUpCtrl::Blow(std::vector<eng::Ref<eng::ParticleSystem>>& list) {
    for (auto& p : list)
        if (p) p->Stop();
    for (auto& p : list)
        if (p) p->Play();
    for (auto& p : list)
        if (p) p->gameObject()->SetActive(true);
}

void CharLevelUpCtrl::OnEnable() {
    if (!skelTrumpet) return;
    auto entry = skelTrumpet->state().SetAnimation(0, "animation", false);
    // The callback tests this ref and the active state when the animation ends, so a pop-up hidden
    // by then starts no particles and no coroutine.
    eng::Ref<CharLevelUpCtrl> self = this;
    entry->Complete += [self](eng::TrackEntry&) {
        if (CharLevelUpCtrl* c = self.get(); c && c->gameObject()->activeInHierarchy()) {
            Blow(c->particleTrumpet);
            c->StartCoroutine(c->LeftTrumpetLater());
        }
    };
}

eng::Routine CharLevelUpCtrl::LeftTrumpetLater() {
    co_await eng::WaitForSeconds{0.1f};
    Blow(particleTrumpet_Left);
}

void CharLevelUpCtrl::OkButton() {
    // Hiding comes first, so that if the opener shows this pop-up again from CharLevel_ExpUp, the
    // handler does not switch it off afterwards.
    gameObject()->SetActive(false);
    if (storePopUp) storePopUp->CharLevel_ExpUp();
}

void CharLevelUpCtrl::InGameOkButton() {
    gameObject()->SetActive(false);
    if (prizePopUp) prizePopUp->CharLevel_ExpUp();
}

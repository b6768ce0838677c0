/*
 * Handles the continue offer's advert and what follows it. A tap stops the countdown, hides the
 * offer and shows the advert. A finished advert leads to doSkill, which locks input and starts the
 * row push, and AfterPush unlocks it again; a skipped or failed one goes to the result popup.
 */
#include "play/AdsIngame.h"

#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/render/CameraBlur.h"
#include "play/AdsCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/RowPush.h"
#include "play/UIMgr.h"

void AdsIngame::ShowRewardedAd() {
    AdsCtrl* offer = adsCtrl.get();
    // Only while the offer counts down: a tap after its end, during the advert or the push does nothing.
    if (!offer || !offer->gameObject()->activeInHierarchy() || showing() || pushing_) return;
    // Tested before the offer is touched, so without an advert the countdown simply goes on.
    if (!AdvertReady()) return;
    SoundMgr::Instance()->StopSfx(SoundMgr::eSound::Rebirth_Clock);
    // A countdown left running would open the result popup behind the advert.
    offer->StopCountdown();
    offer->gameObject()->SetActive(false);
    Show();
}

void AdsIngame::Ads_Skipped() {
    AdsBase::Ads_Skipped();
    EndWithoutContinue();
}

void AdsIngame::Ads_Faild() {
    AdsBase::Ads_Faild();
    EndWithoutContinue();
}

void AdsIngame::EndWithoutContinue() {
    GameMgr* g = GameMgr::Instance();
    if (g->UIMgr()) g->UIMgr()->TouchOptionBtn();
    if (GameModeBase* mode = g->GameMode()) mode->GameResultPopUp();
}

void AdsIngame::Ads_Finished() {
    doSkill();
}

void AdsIngame::doSkill() {
    GameMgr* g = GameMgr::Instance();
    BlockMgr* board = g->BlockMgr();
    // A push already under way or a missing board leaves everything as it is, before any input is
    // locked.
    if (pushing_ || !board) return;
    g->TouchNotPossible();
    if (g->UIMgr()) {
        g->UIMgr()->NotTouchOptionBtn();
        g->UIMgr()->NotTouchReturnBtn();
    }
    if (AdsCtrl* offer = adsCtrl.get()) offer->set_bOnce(true);
    nCount = 0;
    eng::Debug::Write(eng::LogLevel::Info, "Continue: every row up two lines");
    pushing_ = true;
    RowPush::Options push;
    push.lines = 2;
    // The callback runs later, so it holds a Ref and tests it in case the board is gone by then.
    eng::Ref<BlockMgr> boardRef(board);
    push.afterMoveEnd = [this, boardRef] {
        ++nCount;
        // The oldest row stood on the end line with its colliders off.
        if (boardRef && !boardRef->BlockParent.empty() && boardRef->BlockParent.front())
            boardRef->SetBlockBoxCollider(boardRef->BlockParent.front()->gameObject(), true);
    };
    push.done = [this] { AfterPush(); };
    RowPush::Start(*this, *board, std::move(push));
}

// Undoes the locks of doSkill: touch, the return button and the option button come back, and
// pushing_ allows a new push.
void AdsIngame::AfterPush() {
    pushing_ = false;
    nCount = 0;
    GameMgr* g = GameMgr::Instance();
    if (ObjectCamera)
        if (auto* blur = ObjectCamera->GetComponent<eng::CameraBlur>()) blur->set_enabled(false);
    ::UIMgr* ui = g->UIMgr();
    if (ui && ui->ObjAdsPopUp) ui->ObjAdsPopUp->SetActive(false);
    if (ui) ui->TouchReturnBtn();
    g->TouchPossible();
    if (GameModeBase* mode = g->GameMode()) mode->SkillTouchBlock(true);
    if (ui) ui->TouchOptionBtn();
}

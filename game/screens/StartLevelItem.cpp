/*
 * Holds one start-turn offer and, when it is switched on, previews the balance after its price and
 * hands the choice to MainStartTurn. The screens are looked up by object name at each use, so a
 * missing one skips its part instead of failing.
 */
#include "screens/StartLevelItem.h"

#include "common/CashGoldMgr.h"
#include "common/ComMethod.h"
#include "common/LanguageMgr.h"
#include "common/MainNames.h"
#include "common/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "save/UserData.h"
#include "screens/Main.h"
#include "screens/MainStartTurn.h"

void StartLevelItem::SetOffer(int32_t idx, int32_t turn, int32_t gold) {
    nStartTurnItemIDX = idx;
    nTurn = turn;
    nGold = gold;
    if (turnGoldLabel) turnGoldLabel->set_text(std::to_string(gold));
    if (turnLabel) turnLabel->set_text(std::to_string(turn));
}

// Only a row that is now on acts, so the change event of the row being switched off does nothing.
// With 5000 coins and a price of 1200, both gold displays show 3800; the subtraction goes to a
// local value, not to the stored coins.
void StartLevelItem::ReduceGold() {
    if (!toggle || !toggle->value()) return;
    const int64_t left = UserData::Coin() - nGold;
    if (eng::GameObject* mgr = eng::GameObject::Find(MainNames::kMainMgr))
        if (Main* main = mgr->GetComponent<Main>())
            if (main->LabelGold) main->LabelGold->set_text(ComMethod::GetThousandCommaText(left));
    eng::GameObject* turnObj = eng::GameObject::Find(MainNames::kMainStartTurn);
    MainStartTurn* turn = turnObj ? turnObj->GetComponent<MainStartTurn>() : nullptr;
    // Without the start-turn screen there is nowhere to keep the choice, so it ends here, after
    // the main gold label has already changed.
    if (!turn) return;
    if (turn->objGoldCash)
        if (auto* cg = turn->objGoldCash->GetComponent<CashGoldMgr>()) cg->initGold(left);
    turn->SetPending(std::to_string(nTurn), nStartTurnItemIDX);
}

void StartLevelItem::ActiveMessagePopUp() {
    eng::GameObject* turnObj = eng::GameObject::Find(MainNames::kMainStartTurn);
    MainStartTurn* turn = turnObj ? turnObj->GetComponent<MainStartTurn>() : nullptr;
    // The message is created without a parent when the start-turn screen or its panel is missing.
    eng::GameObject* toast = eng::Resources::Instantiate(
        "UIMessagePopUp", turn && turn->PopUpPanel ? turn->PopUpPanel->transform() : nullptr);
    if (!toast) return;
    toast->transform()->set_localPosition({0, 0, 0});
    toast->transform()->set_localScale({1, 1, 1});
    PopUp* pop = toast->GetComponent<PopUp>();
    if (!pop || !pop->MessageLabel) return;
    // An active cover means the offer is still locked, so the message names the turn needed for
    // it; otherwise the message is about missing coins.
    if (objDeactive && objDeactive->activeSelf())
        LanguageMgr::Instance()->IncludeNumber(
            "Turn_Lock_Text", UserData::Instance()->GetStageTurn(nStartTurnItemIDX), pop->MessageLabel);
    else
        LanguageMgr::Instance()->GetLanguage("NotEnough_Coin", pop->MessageLabel,
                                             LanguageMgr::typeFont::typeFontNomal);
}

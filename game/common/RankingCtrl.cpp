/*
 * Titles the boards first, then opens the screen of all leaderboards only if sign-in succeeds.
 */
#include "common/RankingCtrl.h"

#include "common/PlayGSMgr.h"
#include "engine/services/GamesService.h"

void RankingCtrl::RankingClick() {
    PlayGSMgr::TitleLeaderboards();
    eng::GamesService::Instance().SignIn([](bool ok) {
        if (ok) eng::GamesService::Instance().ShowAllLeaderboards();
    });
}

#include "common/RankingCtrl.h"

#include "engine/services/GamesService.h"

void RankingCtrl::RankingClick() {
    eng::GamesService::Instance().SignIn([](bool ok) {
        if (ok) eng::GamesService::Instance().ShowAllLeaderboards();
    });
}

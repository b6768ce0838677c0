/*
 * Signs in on each click and shows the achievements only if that succeeds; a failed sign-in
 * changes nothing.
 */
#include "common/AchivementCtrl.h"

#include "engine/services/GamesService.h"

void AchivementCtrl::AchivementClick() {
    eng::GamesService::Instance().SignIn([](bool ok) {
        if (ok) eng::GamesService::Instance().ShowAchievements();
    });
}

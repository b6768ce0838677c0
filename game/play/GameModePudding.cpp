/*
 * Changes to GMNormal before reading GameMode(), so GameStart runs on the new mode, then destroys
 * itself.
 */
#include "play/GameModePudding.h"

#include "characters/PuddingSkill.h"

void GameModePudding::GameAgain() {
    if (MySkill) MySkill->RemoveSkill();
    GameMgr& g = gm();
    if (g.GMNormal) g.ChangeGameMode(g.GMNormal.get());
    if (GameModeBase* mode = g.GameMode()) mode->GameStart();
    eng::Destroy(gameObject());
}

/*
 * Empties the prize lists, clears the boxes under "Prize_reward", hides itself and has the game
 * mode start the turn.
 */
#include "rewards/PrizeRewardCtrl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "rewards/PrizeBox_Base.h"

void PrizeRewardCtrl::OnEnable() {
    // OpenBigBox switches this same object off, so it goes through Invoke rather than running
    // inside the enabling.
    Invoke([this] { OpenBigBox(); }, 0);
}

void PrizeRewardCtrl::OpenBigBox() {
    GameMgr& g = *GameMgr::Instance();
    // Counted before the lists are cleared, for the log line.
    size_t won = g.listPrizeSilver.size() + g.listPrizeGold.size() + g.listPrizeRainbow.size();
    eng::Debug::Log("Prize boxes won: " + std::to_string(won) +
                    " (not opened: the box opening is not built yet)");
    g.listPrizeSilver.clear();
    g.listPrizeGold.clear();
    g.listPrizeRainbow.clear();
    if (eng::GameObject* holder = eng::GameObject::Find("Prize_reward"))
        for (eng::Transform* child : holder->transform()->children())
            eng::Destroy(child->gameObject());
    gameObject()->SetActive(false);
    if (GameModeBase* mode = g.GameMode()) mode->GameStart();
}

#pragma once
#include <cstdint>
#include <vector>

#include "play/GameModeBase.h"

class BrownieSkill;
class ParentBlockCtrl;

// The brownie's row preview: up to seven rows made in advance for the turns they will come in at, shown
// over a backdrop, then fed to the board one per turn in place of newly composed rows.
class GameModeBrownie : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeBrownie";
    static constexpr const char* kBackdropPath = "Skill_Resource/Brownie/BrownieBG";
    static constexpr int LowCount = 7;

    eng::Ref<BrownieSkill> mySkill;
    std::vector<eng::Ref<ParentBlockCtrl>> listPreParent;
    std::vector<int32_t> listLevel;
    eng::Ref<eng::GameObject> objBrownieParent;
    eng::Ref<eng::GameObject> objBrownieBG;

    void CreatePreviewBlock();
    // The preview's cancel control: the preview closes 0.1 s later and the turn's aim comes back.
    void EndMode() override;
    bool isRowPreview() const override { return true; }
    void GameAgain() override;
    void CreateGold() override;
    void CoinOnAnimation() override;
    void ReStart() override;
    void DeletePreBlock();
    void ChangeNormalMode();
    bool isFullListpreBlock() const { return static_cast<int>(listPreParent.size()) >= LowCount; }

  private:
    void ShowBrownieBG();
    void CreatePreBlockParent();
    void CreateBlockList();
    void ChangeLayersRecursively(eng::GameObject* obj, int layer);
    void MoveBlock();
    void ActionBlock();
    void BrownieBlock();
    // The preview's leftovers on screen: backdrop, cancel control, hidden board rows.
    void ClosePreview();
    eng::Routine CREndMode();
};

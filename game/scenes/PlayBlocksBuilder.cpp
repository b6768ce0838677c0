/*
 * Supplies the board's part of the game scene. Blocks, touch grids and effects are registered as
 * builder functions under resource paths, and each builder assembles its object when that path is
 * asked for. `Setup` loads the data tables if needed, creates the helper objects and writes the
 * effect paths into `AniMgr`. Those paths are plain strings that must match the registered ones
 * exactly, so a renamed effect has to change in both places. The prize pop-up is built apart from
 * the rest and handed to `UIMgr`.
 */
#include "scenes/PlayBlocksBuilder.h"

#include <set>
#include <string>
#include <string_view>

#include "blocks/BiscuitParentCtrl.h"
#include "blocks/BiscuitTouchBlockCtrl.h"
#include "blocks/BlockKinds.h"
#include "blocks/BlockTemplates.h"
#include "blocks/CandyParentCtrl.h"
#include "blocks/CandyTouchBlockCtrl.h"
#include "blocks/Coin_explodeCtrl.h"
#include "blocks/DoubleEffect_x_Num.h"
#include "blocks/ExplosionTextCtrl.h"
#include "blocks/FreezeHoneyCtrl.h"
#include "blocks/Move_3_Chameleon.h"
#include "blocks/Move_4_Chameleon.h"
#include "blocks/Move_5_Chameleon.h"
#include "blocks/Move_6_Chameleon.h"
#include "blocks/PowerBlockBaseCtrl.h"
#include "blocks/PowerBlockExplosionCtrl.h"
#include "blocks/SkillBlockExplosionCtrl.h"
#include "blocks/SlotAniCtrl.h"
#include "characters/BiscuitSkill.h"
#include "characters/CandySkill.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "data/DataMgr.h"
#include "data/InBlockData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "play/PlayLayout.h"
#include "play/PlaySave.h"
#include "play/PrizeRewardCtrl.h"
#include "play/UIMgr.h"
#include "scenes/BoxOpenBuilder.h"
#include "scenes/PlayUiLayout.h"

using eng::GameObject;
using eng::Vector2;
using namespace BlockTemplates;

namespace {

void Register(const std::string& path, eng::Resources::TemplateBuilder builder) {
    eng::Resources::RegisterTemplate(path, std::move(builder));
}

// A short-lived effect: a picture that goes after `seconds`.
void Flash(GameObject& root, const std::string& sprite, Vector2 size, float seconds) {
    // The countdown starts as the builder runs, so a flash removes itself and whoever spawns it
    // has nothing to clean up.
    Look(root, sprite, size, kMarkOrder);
    eng::Destroy(&root, seconds);
}

// Serves controllers that name their skeleton field differently. The `requires` test is settled at
// compile time for each `Ctrl`: one with a `skelAni` field gets the skeleton there, and any other
// must have `skelAniExplode` or the instantiation does not compile.
template <class Ctrl>
void Burst(GameObject& root, const std::string& sprite, const char* skeleton) {
    Look(root, sprite, {120, 120}, kMarkOrder);
    auto* skel = root.AddComponent<eng::SkeletonAnimation>();
    skel->set_skeletonDataAsset({skeleton});
    auto* ctrl = root.AddComponent<Ctrl>();
    if constexpr (requires { ctrl->skelAni; })
        ctrl->skelAni = skel;
    else
        ctrl->skelAniExplode = skel;
}

// A touch skill's grid: a row object per board line and a tap target per cell.
template <class Row>
void GridRow(GameObject& root) {
    // The row gets no picture or collider here; those belong to the cell template.
    root.AddComponent<Row>();
}

// Picture and collider are both `kCell` square, so the area that takes a tap is the area that is
// drawn, and cells placed `kCell` apart meet without a gap or an overlap.
template <class Target>
void GridCell(GameObject& root, const char* sprite) {
    root.set_layer(PlayLayout::kUILayer);
    Look(root, sprite, {kCell, kCell}, kMarkOrder);
    auto* box = root.AddComponent<eng::BoxCollider>();
    box->size = {kCell, kCell, 1};
    root.AddComponent<Target>();
}

}  // namespace

void PlayBlocksBuilder::RegisterTemplates() {
    // Catches repeats within this one call only. It holds views, not copies, so the strings of the
    // kinds table must stay alive while the loops run.
    std::set<std::string_view> done;
    for (const BlockKind& kind : BlockKinds::All())
        for (int v = 0; v < kind.variants(); ++v) {
            std::string_view path = kind.templates[static_cast<size_t>(v)];
            // The arrow kinds share one template.
            if (!done.insert(path).second) continue;
            // The first kind to list a path wins: its `build` and its variant number are kept, and
            // later kinds with the same path are skipped. Both are captured by value because the
            // builder runs after the loop variables are gone. A kind with three distinct paths of
            // its own gets three builders, called with `v` 0, 1 and 2.
            Register(std::string(path), [build = kind.build, v](GameObject& root) { build(root, v); });
        }

    Register(BiscuitSkill::kParentBlock, GridRow<BiscuitParentCtrl>);
    Register(BiscuitSkill::kTouchBlock,
             [](GameObject& root) { GridCell<BiscuitTouchBlockCtrl>(root, "touch_cell"); });
    Register(CandySkill::kParentBlock, GridRow<CandyParentCtrl>);
    Register(CandySkill::kTouchBlock,
             [](GameObject& root) { GridCell<CandyTouchBlockCtrl>(root, "candy_cell"); });

    // Effects.
    Register("Effect/DoubleXNum", [](GameObject& root) {
        root.transform()->set_localPosition({0, 0, -1});
        auto* mark = root.AddComponent<DoubleEffect_x_Num>();
        GameObject* text = Child(root, "Text");
        text->transform()->set_localPosition({24, 36, 0});
        mark->text_xNum = Number(*text, 22, {1, 0.85f, 0.2f, 1});
        mark->text_xNum->set_sortingOrder(kMarkOrder);
        root.AddComponent<eng::Animator>()->set_controller("DoubleMark");
    });
    Register("Effect/DoubleWarning", [](GameObject& root) {
        GameObject* anim = Child(root, PlayNames::kDoubleWarningAnimation);
        Look(*anim, "double_warning", {520, 140}, kMarkOrder);
        Number(*Child(*anim, "Text"), 56, {1, 0.95f, 0.4f, 1})->set_text("WARNING!");
        anim->AddComponent<eng::SkeletonAnimation>()->set_skeletonDataAsset({"DoubleWarning"});
    });
    Register("Effect/ExplosionText", [](GameObject& root) {
        root.set_layer(PlayLayout::kUILayer);
        auto* label = root.AddComponent<eng::UILabel>();
        label->set_fontSize(28);
        label->set_color({1, 1, 0.7f, 1});
        label->SetDimensions(300, 36);
        label->set_depth(20);
        auto* ctrl = root.AddComponent<ExplosionTextCtrl>();
        ctrl->label = label;
        auto* anim = root.AddComponent<eng::Animator>();
        anim->set_controller("ExplosionText");
        ctrl->ani = anim;
    });
    Register("Effect/BlockHitParticle", [](GameObject& root) {
        Flash(root, "block_burst", {110, 110}, 0.3f);
    });
    Register("Effect/PipeHitParticle", [](GameObject& root) { Flash(root, "pipe_burst", {110, 110}, 0.3f); });
    // Wide hits need a picture per width: blocks of 2 to 6 cells, pipes of 2 and 3 only. The
    // number in the path is the cell count, so "Effect/LongHitParticle4" is `Width(4) + 15` wide.
    // `cells` is captured by value, since the loop has ended by the time a builder runs.
    for (int cells = 2; cells <= 6; ++cells) {
        Register("Effect/LongHitParticle" + std::to_string(cells), [cells](GameObject& root) {
            Flash(root, "block_burst", {Width(cells) + 15, 110}, 0.3f);
        });
        if (cells <= 3)
            Register("Effect/PipeHitParticle" + std::to_string(cells), [cells](GameObject& root) {
                Flash(root, "pipe_burst", {Width(cells) + 15, 110}, 0.3f);
            });
    }
    Register("Effect/WaferParticle", [](GameObject& root) { Flash(root, "wafer_burst", {110, 110}, 0.3f); });
    Register("Effect/SlotParticle", [](GameObject& root) { Flash(root, "slot_burst", {320, 140}, 0.5f); });
    Register("Effect/Slot3GetAni", [](GameObject& root) {
        auto* jackpot = root.AddComponent<SlotAniCtrl>();
        // Digit `n` sits at index `n - 1`, so the picture of 7 is at index 6. There is no picture
        // for zero.
        for (int n = 1; n <= 9; ++n)
            jackpot->sprSlot[static_cast<size_t>(n - 1)] = "slot_num_" + std::to_string(n);
        // The three digits are centred on the root at x -100, 0 and 100. They are pushed from left
        // to right, so index 0 of `sprSlotNum` is the leftmost, and each shows a 1 until its
        // picture is changed.
        for (int i = 0; i < 3; ++i) {
            GameObject* num = GameObject::Create("Num", &root);
            num->transform()->set_localPosition({100.f * static_cast<float>(i - 1), 20, 0});
            jackpot->sprSlotNum.push_back(Look(*num, "slot_num_1", {80, 80}, kMarkOrder));
        }
        GameObject* gold = GameObject::Create("Gold", &root);
        gold->transform()->set_localPosition({0, -50, 0});
        jackpot->textMesh = Number(*gold, 40, {1, 0.85f, 0.2f, 1});
        // One order above the digits, so the gold amount is drawn over them where they meet.
        jackpot->textMesh->set_sortingOrder(kMarkOrder + 1);
        jackpot->slotAni = root.AddComponent<eng::Animator>();
        jackpot->slotAni->set_controller("SlotScore");
        jackpot->objParticle = {"Effect/SlotParticle"};
    });
    Register("Block/Honey", [](GameObject& root) {
        auto* honey = root.AddComponent<FreezeHoneyCtrl>();
        // Five orders below the effects drawn at `kMarkOrder`, so a burst or a mark shows on top
        // of the honey.
        honey->Spr = Look(root, "honey_splat", {321, 291}, kMarkOrder - 5);
    });
    Register("Effect/PrizeParticle", [](GameObject& root) { Flash(root, "prize_burst", {120, 120}, 0.4f); });
    Register("Effect/CoinExplode",
             [](GameObject& root) { Burst<Coin_explodeCtrl>(root, "coin_burst", "CoinExplode"); });
    Register("Effect/SkillExplosion",
             [](GameObject& root) { Burst<SkillBlockExplosionCtrl>(root, "skill_burst", "SkillExplosion"); });
    Register("Effect/PowerExplosion",
             [](GameObject& root) { Burst<PowerBlockExplosionCtrl>(root, "power_burst", "PowerExplosion"); });
}

// May be called repeatedly: a manager that already has its block data is kept, and a stage table
// that is already filled is not loaded again, even if the chosen stage has changed since. It
// returns nothing, so a caller that depends on the tables has to look at `DataMgr` itself.
void PlayBlocksBuilder::EnsureTables() {
    DataMgr* data = eng::FindObjectOfType<DataMgr>(true);
    // A manager without `DataInblock` counts as not loaded. It is removed before a new one is
    // created, so that two managers do not stay side by side.
    if (!data || !data->DataInblock) {
        // A game scene entered directly (tests, the headless driver) has no start-up scene before it.
        if (data) eng::Destroy(data->gameObject());
        data = DataMgr::CreateWithReaders();
        // Without the general tables the stage table is not attempted.
        if (!data->LoadData()) return;
    }
    // The emptiness test comes first, so the load runs only when there is nothing in the table. A
    // failed load is logged and the scene carries on.
    if (data->DataInblock->dicBlockData.empty() &&
        !data->DataInblock->LoadInblockData(PlaySave::StartStage()))
        eng::Debug::LogError(data->DataInblock->LoadError());
}

// `uiRoot` may be null; the ball target and `objUI` are then skipped and the rest is still set up.
// The registry receives paths, so the templates behind them must be registered before any effect
// is spawned.
void PlayBlocksBuilder::Setup(AniMgr& ani, GameObject* uiRoot) {
    EnsureTables();
    // An object found by name is kept with whatever it holds, and only the absent ones are
    // created.
    for (std::string_view name : {PlayNames::kPoolBlock, PlayNames::kPoolParent, PlayNames::kTurnOne,
                                  PlayNames::kPrizeReward, PlayNames::kAllBlock})
        if (!GameObject::Find(name)) GameObject::Create(std::string(name));
    // The chameleons' moving-block makers.
    if (!GameObject::Find(PlayNames::kMakeBlock)) {
        // The name check stands for all four components: if an object of this name is already
        // there, no maker is added to it, so one placed by other means must bring its own makers.
        GameObject* makers = GameObject::Create(std::string(PlayNames::kMakeBlock));
        makers->AddComponent<Move_3_Chameleon>();
        makers->AddComponent<Move_4_Chameleon>();
        makers->AddComponent<Move_5_Chameleon>();
        makers->AddComponent<Move_6_Chameleon>();
    }
    // Searched under `uiRoot` rather than in the whole scene, so an object of the same name
    // elsewhere does not count.
    if (uiRoot && !uiRoot->transform()->Find(PlayNames::kUIBallPos)) {
        GameObject* target = GameObject::Create(std::string(PlayNames::kUIBallPos), uiRoot);
        target->set_layer(PlayLayout::kUILayer);
        target->transform()->set_localPosition({-300, -470, 0});
    }
    // A new game scene starts without the last scene's queued power.
    PowerBlockBaseCtrl::ClearListPower();

    ani.objBlockHitParticle = {"Effect/BlockHitParticle"};
    ani.objBlockHitParticle_Pipe1 = {"Effect/PipeHitParticle"};
    ani.objBlockHitParticle_Pipe2 = {"Effect/PipeHitParticle2"};
    ani.objWaferParticle = {"Effect/WaferParticle"};
    ani.objSlot3GetAni = {"Effect/Slot3GetAni"};
    ani.objBlockHitParticle_Pipe3 = {"Effect/PipeHitParticle3"};
    // Index 0 stands for a block two cells wide, hence the `i + 2`: index 4 becomes
    // "Effect/LongHitParticle6", the widest one registered. Lengthening the array also means
    // raising the loop bound in `RegisterTemplates`.
    for (size_t i = 0; i < ani.objBlockHitParticle_Long.size(); ++i)
        ani.objBlockHitParticle_Long[i] = {"Effect/LongHitParticle" + std::to_string(i + 2)};
    ani.objBlockPrizeParticle = {"Effect/PrizeParticle"};
    ani.objCoinExplode = {"Effect/CoinExplode"};
    ani.objSkillExplosion = {"Effect/SkillExplosion"};
    ani.objPowerExplosion = {"Effect/PowerExplosion"};
    ani.objDoubleWarning = {"Effect/DoubleWarning"};
    ani.objDouble_xNum = {"Effect/DoubleXNum"};
    ani.objExplosionText = {"Effect/ExplosionText"};
    ani.candyINSpr = "candy_in";
    ani.candyOutSpr = "candy_out";
    if (uiRoot) ani.objUI = uiRoot;
}

// Creates a new pop-up on each call, with no check for an existing one, so it belongs to a single
// pass over the scene. The opener has to be on the object before `BoxOpenBuilder` runs, because
// the builder is given a pointer to it.
void PlayBlocksBuilder::SetupPrizePopUp(UIMgr& ui, GameObject* uiRoot) {
    GameObject* popUp = GameObject::Create("PrizePopUp", uiRoot);
    popUp->set_layer(PlayLayout::kUILayer);
    auto* opener = popUp->AddComponent<PrizeRewardCtrl>();
    popUp->AddComponent<eng::Animator>()->set_controller("PrizePopUp");
    BoxOpenBuilder::Build(popUp, opener, PlayUi::kPrizeDepth, false);
    popUp->SetActive(false);
    ui.objPrizePopUp = popUp;
}

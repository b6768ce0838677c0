#include "scenes/PlayBlocksBuilder.h"

#include <memory>
#include <string>

#include "blocks/BlockMgr.h"
#include "blocks/CoinBlockCtrl.h"
#include "blocks/Coin_explodeCtrl.h"
#include "blocks/DoubleEffect_x_Num.h"
#include "blocks/ExplosionTextCtrl.h"
#include "blocks/GoldBlockCtrl.h"
#include "blocks/NomalBlockCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PipeBlockCtrl.h"
#include "blocks/PlusBallBlockCtrl.h"
#include "blocks/PoolMgr.h"
#include "blocks/PowerBlockBaseCtrl.h"
#include "blocks/PowerBlockExplosionCtrl.h"
#include "blocks/PrizeBlockGoldCtrl.h"
#include "blocks/PrizeBlockRainbowCtrl.h"
#include "blocks/PrizeBlockSilverCtrl.h"
#include "blocks/SkillBlockExplosionCtrl.h"
#include "blocks/SkillBlockHighCtrl.h"
#include "blocks/SkillBlockLowCtrl.h"
#include "blocks/SkillBlockMidCtrl.h"
#include "common/AniMgr.h"
#include "data/DataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/res/Resources.h"
#include "engine/ui/UILabel.h"
#include "play/PlayLayout.h"
#include "play/PlaySave.h"
#include "play/UIMgr.h"
#include "rewards/PrizeRewardCtrl.h"

using eng::GameObject;
using eng::Vector2;
using BT = PoolMgr::BlockType;

namespace {

constexpr float kCell = 95;
// Draw order on the board: blocks over the background, numbers over blocks, marks over numbers.
constexpr int kBlockOrder = 10;
constexpr int kTextOrder = 12;
constexpr int kMarkOrder = 30;

// One shared material per engine.
struct BlockMaterialHolder {
    std::shared_ptr<eng::PhysicsMaterial2D> material =
        std::make_shared<eng::PhysicsMaterial2D>("Block", 1.f, 0.f);
};
std::shared_ptr<eng::PhysicsMaterial2D> BlockMaterial() {
    return eng::Engine::Get().Local<BlockMaterialHolder>().material;
}

GameObject* Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent);
}

eng::SpriteRenderer* Look(GameObject& g, const std::string& sprite, Vector2 size, int order = kBlockOrder) {
    auto* r = g.AddComponent<eng::SpriteRenderer>(sprite);
    r->set_size(size);
    r->set_sortingOrder(order);
    return r;
}

eng::TextMesh* Number(GameObject& g, int size, eng::Color color = eng::Color::white()) {
    auto* t = g.AddComponent<eng::TextMesh>();
    t->set_font({"fontKBIZ_B", eng::Font::Weight::Bold});
    t->set_fontSize(size);
    t->set_color(color);
    t->set_outline(2);
    t->set_outlineColor({0.25f, 0.12f, 0.05f, 1});
    t->set_sortingOrder(kTextOrder);
    return t;
}

void Box(GameObject& g, Vector2 size, bool trigger) {
    auto* box = g.AddComponent<eng::BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    box->set_sharedMaterial(BlockMaterial());
}

// A numbered block: its picture on "sugar", its hit points on "BlockHp".
template <class Ctrl>
Ctrl* Numbered(GameObject& root, const std::string& sprite, float turn = 0) {
    Box(root, {kCell, kCell}, false);
    GameObject* sugar = Child(root, "sugar");
    Look(*sugar, sprite, {kCell, kCell});
    sugar->transform()->set_localRotationZ(turn);
    GameObject* hp = Child(root, "BlockHp");
    Number(*hp, 34);
    auto* ctrl = root.AddComponent<Ctrl>();
    ctrl->objText = hp;
    return ctrl;
}

// A one-hit box: its picture and a small caption.
template <class Ctrl>
Ctrl* Pickup(GameObject& root, const std::string& sprite, const char* caption, bool withNumber) {
    Box(root, {kCell, kCell}, false);
    GameObject* look = Child(root, "sugar");
    Look(*look, sprite, {kCell - 10, kCell - 10});
    auto* ctrl = root.AddComponent<Ctrl>();
    if (caption) {
        // Under the number when there is one, else in the middle.
        GameObject* cap = Child(root, "Caption");
        cap->transform()->set_localPosition({0, withNumber ? -28.f : 0.f, 0});
        Number(*cap, withNumber ? 16 : 24)->set_text(caption);
    }
    if (withNumber) {
        GameObject* hp = Child(root, "BlockHp");
        hp->transform()->set_localPosition({0, 6, 0});
        Number(*hp, 30);
        ctrl->objText = hp;
    }
    return ctrl;
}

void Register(const std::string& path, eng::Resources::TemplateBuilder builder) {
    eng::Resources::RegisterTemplate(path, std::move(builder));
}

// A short-lived effect: a picture that goes after `seconds`.
void Flash(GameObject& root, const std::string& sprite, Vector2 size, float seconds) {
    Look(root, sprite, size, kMarkOrder);
    eng::Destroy(&root, seconds);
}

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

const char* const kTrumpSprites[] = {"block_spade",   "block_clover", "block_heart",   "block_diamond",
                                     "block_hexagon", "block_circle", "block_vsquare", "block_hsquare"};

}  // namespace

void PlayBlocksBuilder::RegisterTemplates() {
    Register("Block/Parent", [](GameObject& root) { root.AddComponent<ParentBlockCtrl>(); });
    Register("Block/Block", [](GameObject& root) { Numbered<NomalBlockCtrl>(root, "block_sugar"); });
    for (int i = 0; i < 8; ++i) {
        std::string sprite = kTrumpSprites[i];
        Register("Block/Trump_" + std::to_string(i),
                 [sprite](GameObject& root) { Numbered<NomalBlockCtrl>(root, sprite); });
    }
    Register("Block/PipeHorizon",
             [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_straight", 0); });
    Register("Block/PipeVertical",
             [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_straight", 90); });
    Register("Block/PipeCross", [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_cross"); });
    Register("Block/PipeUp_1", [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_bend", 0); });
    Register("Block/PipeUp_2", [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_bend", 180); });
    Register("Block/PipeDown_1", [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_bend", 270); });
    Register("Block/PipeDown_2", [](GameObject& root) { Numbered<PipeBlockCtrl>(root, "pipe_bend", 90); });
    Register("Block/PlusBlock", [](GameObject& root) {
        Box(root, {60, 60}, true);
        Look(*Child(root, "sugar"), "plus_ball", {60, 60});
        root.AddComponent<PlusBallBlockCtrl>();
    });
    Register("Block/Coin", [](GameObject& root) { Pickup<CoinBlockCtrl>(root, "coin_box", "COIN", true); });
    Register("Block/Gold", [](GameObject& root) {
        Box(root, {50, 50}, true);
        GameObject* coin = Child(root, "Coin");
        Look(*coin, "gold_coin", {46, 46});
        auto* skel = coin->AddComponent<eng::SkeletonAnimation>();
        skel->set_skeletonDataAsset({"Coin"});
        root.AddComponent<GoldBlockCtrl>()->CoinAni = skel;
    });
    Register("Block/SkillLow",
             [](GameObject& root) { Pickup<SkillBlockLowCtrl>(root, "skill_low", "SKILL+", false); });
    Register("Block/SkillMid",
             [](GameObject& root) { Pickup<SkillBlockMidCtrl>(root, "skill_mid", "SKILL++", false); });
    Register("Block/SkillHigh",
             [](GameObject& root) { Pickup<SkillBlockHighCtrl>(root, "skill_high", "SKILL!", false); });
    Register("Block/Power",
             [](GameObject& root) { Pickup<PowerBlockBaseCtrl>(root, "power_box", "POWER", false); });
    Register("Block/PrizeSilver",
             [](GameObject& root) { Pickup<PrizeBlockSilverCtrl>(root, "prize_silver", "BOX", false); });
    Register("Block/PrizeGold",
             [](GameObject& root) { Pickup<PrizeBlockGoldCtrl>(root, "prize_gold", "BOX", false); });
    Register("Block/PrizeRainbow",
             [](GameObject& root) { Pickup<PrizeBlockRainbowCtrl>(root, "prize_rainbow", "BOX", false); });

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
        GameObject* anim = Child(root, "Animation");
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
    Register("Effect/PrizeParticle", [](GameObject& root) { Flash(root, "prize_burst", {120, 120}, 0.4f); });
    Register("Effect/CoinExplode",
             [](GameObject& root) { Burst<Coin_explodeCtrl>(root, "coin_burst", "CoinExplode"); });
    Register("Effect/SkillExplosion",
             [](GameObject& root) { Burst<SkillBlockExplosionCtrl>(root, "skill_burst", "SkillExplosion"); });
    Register("Effect/PowerExplosion",
             [](GameObject& root) { Burst<PowerBlockExplosionCtrl>(root, "power_burst", "PowerExplosion"); });
}

void PlayBlocksBuilder::EnsureTables() {
    DataMgr* data = eng::FindObjectOfType<DataMgr>(true);
    if (!data || !data->DataInblock) {
        // A game scene entered directly (tests, the headless driver) has no start-up scene before it.
        if (data) eng::Destroy(data->gameObject());
        data = DataMgr::CreateWithReaders();
        if (!data->LoadData()) return;
    }
    if (data->DataInblock->dicBlockData.empty() &&
        !data->DataInblock->LoadInblockData(PlaySave::StartStage()))
        eng::Debug::LogError(data->DataInblock->LoadError());
}

void PlayBlocksBuilder::Setup(PoolMgr& pool, AniMgr& ani, GameObject* uiRoot) {
    EnsureTables();
    for (const char* name : {"PoolBlock", "PoolParent", "Turn_One", "Prize_reward", "AllBlock"})
        if (!GameObject::Find(name)) GameObject::Create(name);
    if (uiRoot && !uiRoot->transform()->Find("UI_Ball_Pos")) {
        GameObject* target = GameObject::Create("UI_Ball_Pos", uiRoot);
        target->set_layer(PlayLayout::kUILayer);
        target->transform()->set_localPosition({-300, -470, 0});
    }
    // A new game scene starts without the last scene's queued power.
    PowerBlockBaseCtrl::ClearListPower();

    pool.objParent = {"Block/Parent"};
    pool.objBlock = {"Block/Block"};
    pool.objPlusBlock = {"Block/PlusBlock"};
    pool.objCoin = {"Block/Coin"};
    pool.objGold = {"Block/Gold"};
    pool.objSkillLow = {"Block/SkillLow"};
    pool.objSkillMid = {"Block/SkillMid"};
    pool.objSkillHigh = {"Block/SkillHigh"};
    pool.objPower = {"Block/Power"};
    pool.objPrizeSilver = {"Block/PrizeSilver"};
    pool.objPrizeGold = {"Block/PrizeGold"};
    pool.objPrizeRainbow = {"Block/PrizeRainbow"};
    pool.objPipeHorizon = {"Block/PipeHorizon"};
    pool.objPipeVertical = {"Block/PipeVertical"};
    pool.objPipeCross = {"Block/PipeCross"};
    pool.objPipeUp_1 = {"Block/PipeUp_1"};
    pool.objPipeUp_2 = {"Block/PipeUp_2"};
    pool.objPipeDown_1 = {"Block/PipeDown_1"};
    pool.objPipeDown_2 = {"Block/PipeDown_2"};
    pool.objTrump.clear();
    for (int i = 0; i < 8; ++i)
        pool.objTrump.push_back({"Block/Trump_" + std::to_string(i)});

    ani.objBlockHitParticle = {"Effect/BlockHitParticle"};
    ani.objBlockHitParticle_Pipe1 = {"Effect/PipeHitParticle"};
    ani.objBlockPrizeParticle = {"Effect/PrizeParticle"};
    ani.objCoinExplode = {"Effect/CoinExplode"};
    ani.objSkillExplosion = {"Effect/SkillExplosion"};
    ani.objPowerExplosion = {"Effect/PowerExplosion"};
    ani.objDoubleWarning = {"Effect/DoubleWarning"};
    ani.objDouble_xNum = {"Effect/DoubleXNum"};
    ani.objExplosionText = {"Effect/ExplosionText"};
    if (uiRoot) ani.objUI = uiRoot;
}

void PlayBlocksBuilder::SetupPrizePopUp(UIMgr& ui, GameObject* uiRoot) {
    GameObject* popUp = GameObject::Create("PrizePopUp", uiRoot);
    popUp->set_layer(PlayLayout::kUILayer);
    popUp->AddComponent<PrizeRewardCtrl>();
    popUp->SetActive(false);
    ui.objPrizePopUp = popUp;
}

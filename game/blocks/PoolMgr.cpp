#include "blocks/PoolMgr.h"

#include <algorithm>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/MetalShieldCtrl.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using BT = PoolMgr::BlockType;

namespace {
const eng::Prefab kNoTemplate{};

const eng::Prefab& Element(const std::vector<eng::Prefab>& list, size_t i) {
    return i < list.size() ? list[i] : kNoTemplate;
}

eng::GameObject* RootObject(const char* name) {
    eng::GameObject* obj = eng::GameObject::Find(name);
    if (!obj) obj = eng::GameObject::Create(name);
    return obj;
}
}  // namespace

void PoolMgr::InitPool() {
    listObjBlock.clear();
    poolBlock = RootObject("PoolBlock")->transform();
    listParentObject.clear();
    poolParentObject = RootObject("PoolParent")->transform();
    const std::pair<BT, int> advance[] = {
        {BT::eBlock, nBlockSize},   {BT::eLong5Block, nLong5_BlockSize}, {BT::eLong6Block, nLong6_BlockSize},
        {BT::eRotation, nRotation}, {BT::ePlusBlock, nPlusBlockSize},    {BT::eParentObj, nParentSize}};
    for (auto [kind, count] : advance) {
        if (!HasTemplate(kind)) continue;
        for (int i = 0; i < count; ++i)
            if (eng::GameObject* obj = Create(kind)) PushObject(obj);
    }
}

eng::GameObject* PoolMgr::PopObject(BlockType kind) {
    if (eng::GameObject* found = SearchBlockList(kind)) return found;
    return Create(kind);
}

eng::GameObject* PoolMgr::Create(BlockType kind) {
    eng::Prefab prefab = TypeObject(kind);
    if (prefab.empty()) {
        eng::Debug::LogError("PoolMgr: no template for block kind " + std::to_string(static_cast<int>(kind)));
        return nullptr;
    }
    eng::GameObject* obj = eng::Resources::Instantiate(prefab, TypeTransform(kind));
    if (!obj) return nullptr;
    if (auto* block = obj->GetComponent<BlockBaseCtrl>()) block->set_BlockType(kind);
    return obj;
}

bool PoolMgr::IsPooled(const eng::GameObject* obj) const {
    auto same = [obj](const eng::Ref<eng::GameObject>& r) { return r.get() == obj; };
    return std::any_of(listObjBlock.begin(), listObjBlock.end(), same) ||
           std::any_of(listParentObject.begin(), listParentObject.end(), same);
}

void PoolMgr::PushObject(eng::GameObject* obj) {
    if (!obj || obj->destroying()) return;
    // A second give-back (a skill and a break in the same frame, say) must not pool the object twice.
    if (IsPooled(obj)) return;
    eng::Tween::Stop(obj);
    auto* block = obj->GetComponent<BlockBaseCtrl>();
    BT kind = block ? block->BlockType() : BT::eBlock;
    if (obj->GetComponent<MetalShieldCtrl>()) {
        initBlock(obj);
        return;
    }
    TypeList(kind).push_back(obj);
    obj->transform()->SetParent(TypeTransform(kind), false);
    initBlock(obj);
    obj->transform()->set_localPosition({0, 0, 0});
    obj->SetActive(false);
}

eng::GameObject* PoolMgr::SearchBlockList(BlockType kind) {
    auto& list = TypeList(kind);
    for (size_t i = 0; i < list.size(); ++i) {
        eng::GameObject* obj = list[i].get();
        auto* block = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr;
        if (!block || block->BlockType() != kind) continue;
        list.erase(list.begin() + static_cast<long>(i));
        return obj;
    }
    return nullptr;
}

void PoolMgr::initBlock(eng::GameObject* obj) {
    if (auto* block = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr) block->initBlock();
}

std::vector<eng::Ref<eng::GameObject>>& PoolMgr::TypeList(BlockType kind) {
    return kind == BT::eParentObj ? listParentObject : listObjBlock;
}

eng::Transform* PoolMgr::TypeTransform(BlockType kind) {
    return kind == BT::eParentObj ? poolParentObject.get() : poolBlock.get();
}

int PoolMgr::Calc50() {
    return eng::Random::Range(0, 2);
}

eng::Prefab PoolMgr::CalcMove5() {
    return Calc50() == 0 ? objMoving5_1 : objMoving5_2;
}
eng::Prefab PoolMgr::CalcMove6() {
    return Calc50() == 0 ? objMoving6_1 : objMoving6_2;
}
eng::Prefab PoolMgr::CalcLongPipe_2() {
    return Calc50() == 0 ? objPipeLong2_1 : objPipeLong2_2;
}
eng::Prefab PoolMgr::CalcLongPipe_3() {
    return Calc50() == 0 ? objPipeLong3_1 : objPipeLong3_2;
}
eng::Prefab PoolMgr::CalcBandUp() {
    return Calc50() == 0 ? objPipeUp_1 : objPipeUp_2;
}
eng::Prefab PoolMgr::CalcBandDown() {
    return Calc50() == 0 ? objPipeDown_1 : objPipeDown_2;
}

eng::Prefab PoolMgr::TypeObject(BlockType kind) {
    switch (kind) {
        case BT::eMove5Block:
            return CalcMove5();
        case BT::eMove6Block:
            return CalcMove6();
        case BT::eLong2PipeBlock:
            return CalcLongPipe_2();
        case BT::eLong3PipeBlock:
            return CalcLongPipe_3();
        case BT::ePipeBandUp:
            return CalcBandUp();
        case BT::ePipeBandDown:
            return CalcBandDown();
        default:
            return AnyTemplate(kind);
    }
}

bool PoolMgr::HasTemplate(BlockType kind) const {
    return !AnyTemplate(kind).empty();
}

const eng::Prefab& PoolMgr::AnyTemplate(BlockType kind) const {
    int k = static_cast<int>(kind);
    if (k >= static_cast<int>(BT::eArrow_0) && k <= static_cast<int>(BT::eArrow_315))
        return Element(objArrow, 0);
    if (k >= static_cast<int>(BT::eSpade) && k <= static_cast<int>(BT::eHorisonSquare))
        return Element(objTrump, static_cast<size_t>(k - static_cast<int>(BT::eSpade)));
    switch (kind) {
        case BT::eNone:
        case BT::eBlock:
            return objBlock;
        case BT::ePlusBlock:
            return objPlusBlock;
        case BT::eLong3Block:
            return objLong3;
        case BT::eLong4Block:
            return objLong4;
        case BT::eLong5Block:
            return objLong5;
        case BT::eLong6Block:
            return objLong6;
        case BT::eLock2Block:
            return objLock2;
        case BT::eLock3Block:
            return objLock3;
        case BT::eLock4Block:
            return objLock4;
        case BT::eLock5Block:
            return objLock5;
        case BT::eMove3Block:
            return objMoving3;
        case BT::eMove4Block:
            return objMoving4;
        case BT::eMove5Block:
            return objMoving5_1;
        case BT::eMove6Block:
            return objMoving6_1;
        case BT::eSlot3Block:
            return objSlot3;
        case BT::eLong2PipeBlock:
            return objPipeLong2_1;
        case BT::eLong3PipeBlock:
            return objPipeLong3_1;
        case BT::ePrizeSilver:
            return objPrizeSilver;
        case BT::ePrizeGold:
            return objPrizeGold;
        case BT::ePrizeRainBow:
            return objPrizeRainbow;
        case BT::eSkillLow:
            return objSkillLow;
        case BT::eSkillMid:
            return objSkillMid;
        case BT::eSkillHigh:
            return objSkillHigh;
        case BT::ePower:
            return objPower;
        case BT::eCoin:
            return objCoin;
        case BT::eShield:
            return objShield;
        case BT::eChameleon:
            return objChameleon;
        case BT::eGhost:
            return objGhost;
        case BT::eRotation:
            return objRotation;
        case BT::eFreeze:
            return objFreeze;
        case BT::eBlackHole:
            return objBlackHole;
        case BT::ePipeHorizon:
            return objPipeHorizon;
        case BT::ePipeVertical:
            return objPipeVertical;
        case BT::ePipeCross:
            return objPipeCross;
        case BT::ePipeBandUp:
            return objPipeUp_1;
        case BT::ePipeBandDown:
            return objPipeDown_1;
        case BT::eBiscuit:
            return objBiscuit;
        case BT::eCandy:
            return objCandy;
        case BT::eGoldBlock:
            return objGold;
        case BT::eParentObj:
            return objParent;
        default:
            return objBlock;
    }
}

/*
 * Keeps blocks and board rows for reuse instead of making new ones each time. InitPool sets up the
 * two roots and fills the lists ahead of play; after that PopObject looks for a pooled object of
 * the wanted kind and creates one only when none is found. PushObject is the way back: it stops,
 * resets, hides and lists the object. BlockKinds decides for each kind which list and root it
 * belongs to and which template it is made from.
 */
#include "blocks/PoolMgr.h"

#include <algorithm>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockKinds.h"
#include "blocks/MetalShieldCtrl.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using BT = PoolMgr::BlockType;

namespace {
// Finds the root by name before creating it, so a scene that already has one gets no second.
eng::GameObject* RootObject(std::string_view name) {
    eng::GameObject* obj = eng::GameObject::Find(name);
    if (!obj) obj = eng::GameObject::Create(std::string(name));
    return obj;
}
}  // namespace

// Empties both lists and sets both roots before the first Create, because Create parents new
// objects under them. Each object made ahead goes through PushObject, so it starts reset and
// hidden like a returned one.
void PoolMgr::InitPool() {
    listObjBlock.clear();
    poolBlock = RootObject(PlayNames::kPoolBlock)->transform();
    listParentObject.clear();
    poolParentObject = RootObject(PlayNames::kPoolParent)->transform();
    const std::pair<BT, int> advance[] = {
        {BT::eBlock, nBlockSize},   {BT::eLong5Block, nLong5_BlockSize}, {BT::eLong6Block, nLong6_BlockSize},
        {BT::eRotation, nRotation}, {BT::ePlusBlock, nPlusBlockSize},    {BT::eParentObj, nParentSize}};
    for (auto [kind, count] : advance) {
        for (int i = 0; i < count; ++i)
            if (eng::GameObject* obj = Create(kind)) PushObject(obj);
    }
}

// Can return null when the kind has no template or the instantiation fails, so callers must check.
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
    // The kind is stamped on the block here because SearchBlockList and PushObject later read it
    // back as the pool key.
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
    // A tween left running would go on moving the object while it sits in the pool.
    eng::Tween::Stop(obj);
    auto* block = obj->GetComponent<BlockBaseCtrl>();
    BT kind = block ? block->BlockType() : BT::eBlock;
    if (obj->GetComponent<MetalShieldCtrl>()) {
        initBlock(obj);
        return;
    }
    TypeList(kind).push_back(obj);
    obj->transform()->SetParent(TypeTransform(kind), false);
    // The reset comes before the position is zeroed, so whatever initBlock does to the position
    // does not last.
    initBlock(obj);
    obj->transform()->set_localPosition({0, 0, 0});
    obj->SetActive(false);
}

// One list holds many kinds, so the block's own kind is compared; the match nearest the front goes
// out first. Null entries and objects without a block are passed over and stay listed.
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
    return BlockKinds::Of(kind).pool == BlockKind::Pool::eParent ? listParentObject : listObjBlock;
}

eng::Transform* PoolMgr::TypeTransform(BlockType kind) {
    return BlockKinds::Of(kind).pool == BlockKind::Pool::eParent ? poolParentObject.get() : poolBlock.get();
}

// The result indexes two templates, so it may only be 0 or 1.
int PoolMgr::Calc50() {
    return eng::Random::Range(0, 2);
}

eng::Prefab PoolMgr::CalcMove5() {
    return TypeObject(BT::eMove5Block);
}
eng::Prefab PoolMgr::CalcMove6() {
    return TypeObject(BT::eMove6Block);
}
eng::Prefab PoolMgr::CalcLongPipe_2() {
    return TypeObject(BT::eLong2PipeBlock);
}
eng::Prefab PoolMgr::CalcLongPipe_3() {
    return TypeObject(BT::eLong3PipeBlock);
}
eng::Prefab PoolMgr::CalcBandUp() {
    return TypeObject(BT::ePipeBandUp);
}
eng::Prefab PoolMgr::CalcBandDown() {
    return TypeObject(BT::ePipeBandDown);
}

// Only a kind with exactly two templates costs a random draw; otherwise element 0 is taken. Two
// calls for the same kind can therefore give different templates.
eng::Prefab PoolMgr::TypeObject(BlockType kind) {
    const BlockKind& row = BlockKinds::Of(kind);
    size_t variant = row.variants() == 2 ? static_cast<size_t>(Calc50()) : 0;
    return {std::string(row.templates[variant])};
}

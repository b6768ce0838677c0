#include "blocks/PoolMgr.h"

#include "blocks/GoldBlockCtrl.h"

eng::GameObject* PoolMgr::PopObject(BlockType kind, eng::Transform* parent) {
    eng::GameObject* obj = eng::GameObject::Create("Block", parent);
    if (kind == BlockType::eGoldBlock) {
        obj->set_name("GoldBlock");
        auto* gold = obj->AddComponent<GoldBlockCtrl>();
        gold->nBlockType = kind;
        auto* coin = eng::GameObject::Create("Coin", obj)->AddComponent<eng::SkeletonAnimation>();
        coin->set_skeletonDataAsset({"Coin"});
        coin->Initialize(true);
        gold->CoinAni = coin;
    }
    return obj;
}

void PoolMgr::PushObject(eng::GameObject* obj) {
    if (!obj) return;
    obj->transform()->SetParent(nullptr);
    eng::Destroy(obj);
}

/*
 * Breaks by spilling three splats at random places, each tested against those placed before it.
 * ListObj and scale carry the state from StartHpZeorAction to CalcSpritePos, so the scale must be
 * set before a spot is tested, and a splat joins the list only once it is placed, or it would be
 * tested against itself.
 */
#include "blocks/FreezeBlockBaseCtrl.h"

#include <cmath>

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ExplosionTextCtrl.h"
#include "blocks/FreezeHoneyCtrl.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "play/GameMgr.h"

void FreezeBlockBaseCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    // Forgets the splats of an earlier break, which would otherwise still refuse spots.
    ListObj.clear();
    strBlockName = "prob1block_freeze";
    eSoundName = SoundMgr::eSound::BlockDestroy_Freeze;
}

// Refuses a centre that falls in a box of the current splat's size around an earlier splat's
// centre. At scale 1 that means within 160.5 sideways and 145.5 up or down, edges included.
bool FreezeBlockBaseCtrl::CalcSpritePos(float x, float y) const {
    const float halfW = width * scale * 0.5f;
    const float halfH = height * scale * 0.5f;
    for (const auto& ref : ListObj) {
        if (!ref) continue;
        eng::Vector3 e = ref->transform()->position();
        if (x >= e.x - halfW && x <= e.x + halfW && y >= e.y - halfH && y <= e.y + halfH) return false;
    }
    return true;
}

void FreezeBlockBaseCtrl::StartHpZeorAction() {
    MarkBreak();
    ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_Freeze");
    eng::GameObject* holder = eng::GameObject::Find(PlayNames::kFreezeAll);
    eng::GameObject* bottom = eng::GameObject::Find(PlayNames::kBottomWall);
    eng::GameObject* top = eng::GameObject::Find(PlayNames::kTopWall);
    const float bottomY = bottom ? bottom->transform()->position().y : 0;
    const float topY = top ? top->transform()->position().y : 0;
    static constexpr float kSizes[] = {1.f, 0.7f, 1.5f};
    for (float s : kSizes) {
        eng::GameObject* splat =
            eng::Resources::Instantiate(objHoney, holder ? holder->transform() : nullptr);
        if (!splat) break;
        if (auto* honey = splat->GetComponent<FreezeHoneyCtrl>()) honey->HoneyTurn = 3;
        scale = s;
        splat->transform()->set_localScale({s, s, s});
        eng::Debug::Log("width = " + std::to_string(width * s));
        eng::Debug::Log("height = " + std::to_string(height * s));
        const float yLow = -640.f - bottomY;
        const float yHigh = topY - height * s * 0.5f;
        float x = 0, y = 0;
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            x = eng::Random::Range(-320.f, 320.f);
            // The two bounds come from different walls, so they are put in order before the draw.
            y = eng::Random::Range(std::min(yLow, yHigh), std::max(yLow, yHigh));
            if (CalcSpritePos(x, y)) break;
        }
        float z = splat->transform()->position().z;
        splat->transform()->set_position({x, y, z});
        ListObj.push_back(splat);
        splat->SetActive(true);
    }
    EndHpZeorAction();
}

// Takes the block off without text or honey; an attached chameleon is handed to the board before
// the block itself.
void FreezeBlockBaseCtrl::GetBlock_Marshmellow() {
    MarkBreak();
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    if (!board) return;
    if (ChameleonCtrl* cham = chamelCtrl()) board->PushObjectOne(cham->gameObject());
    board->PushObjectOne(gameObject());
}

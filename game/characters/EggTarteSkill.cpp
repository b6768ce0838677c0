/*
 * Puts a basket at the launch point, gathers the player's balls in it and hands over to
 * GameModeEggTarte. The balls are the player's own, merely given another picture, position and
 * rotation, so ending the effect means dressing them again and not destroying them.
 * ChangeSpriteByPower does that from each ball's stored power, and ClearForRestart uses it after
 * removing the basket.
 */
#include "characters/EggTarteSkill.h"

#include "characters/EggBasketCtrl.h"
#include "characters/GameModeEggTarte.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

namespace {
// An empty sprite name leaves the picture as it is, but the ball is still moved and turned to 90
// degrees.
void Dress(eng::GameObject* ball, const std::string& sprite, eng::Vector3 at) {
    if (auto* look = ball->GetComponent<eng::SpriteRenderer>(); look && !sprite.empty())
        look->set_sprite(sprite);
    ball->transform()->set_position(at);
    ball->transform()->set_rotationZ(90);
}
}  // namespace

void EggTarteSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eTouch);
}

void EggTarteSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Eggtarte);
}

void EggTarteSkill::doSkill() {
    GameMgr* g = gm();
    ::BallMgr* balls = g->BallMgr();
    // The launch position is read before ChangeSprite moves the balls, because the basket takes
    // its x and z from it.
    const eng::Vector3 launch = g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position()
                                                      : eng::Vector3{0, g->fBallPosY, 0};
    objBasket = ComMethod::CreatePrefab(kBasketPath, {launch.x, kBasketY, launch.z});
    if (!objBasket) {
        eng::Debug::LogError("No basket template \"" + std::string(kBasketPath) + "\"");
        EndWithoutEffect();
        // No egg tart mode exists yet at this point, so the mode that was already running takes
        // the turn on.
        if (GameModeBase* mode = g->GameMode()) mode->SkillRoutine();
        return;
    }
    const int count = balls ? static_cast<int>(balls->ListBall().size()) : 0;
    // The number of catches is the level value's share of how many balls the list holds; their
    // powers do not count.
    if (auto* basket = objBasket->GetComponent<EggBasketCtrl>())
        basket->Set_nBallDownCount(ComMethod::CalcSkillPercent(SkillLevelData, count));
    eng::Transform* picture = objBasket->transform()->Find(PlayNames::kEggtartBasket);
    auto* look = picture ? picture->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    const eng::Vector2 size = look ? look->size() : eng::Vector2{};
    eng::Debug::Log("eggtart_basket size " + std::to_string(size.x) + " x " + std::to_string(size.y));
    // Half the picture's width, so a picture 120 wide gives 60. Without a picture the size is zero
    // and so is this.
    BasketHalf_X = size.x * 0.5f;
    eng::Transform* egg = objBasket->transform()->Find(PlayNames::kEggPosition);
    // A basket without an egg position holds the balls at its own origin.
    const eng::Vector3 at = egg ? egg->position() : objBasket->transform()->position();
    ::AniMgr* ani = g->AniMgr();
    ChangeSprite(nullptr, ani ? ani->eggTarteBall : std::string(), at);
    auto* mode = ComMethod::CreateGameMode<GameModeEggTarte>(GameModeEggTarte::kName);
    mode->MySkill = this;
    g->ChangeGameMode(mode);
}

void EggTarteSkill::ClearForRestart() {
    if (!bSkillCurrentUse()) return;
    if (objBasket) eng::Destroy(objBasket.get());
    objBasket = nullptr;
    GameMgr* g = gm();
    ChangeSpriteByPower(g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position()
                                              : g->vecFirstBallDownPos);
    Skill::ClearForRestart();
}

void EggTarteSkill::ChangeSprite(eng::GameObject*, const std::string& a_spr, eng::Vector3 a_vecPos) {
    ::BallMgr* balls = gm()->BallMgr();
    if (!balls) return;
    for (const auto& ball : balls->ListBall())
        if (ball) Dress(ball.get(), a_spr, a_vecPos);
}

void EggTarteSkill::ChangeSpriteByPower(eng::Vector3 a_vecPos) {
    GameMgr* g = gm();
    ::BallMgr* balls = g->BallMgr();
    if (!balls) return;
    ::AniMgr* ani = g->AniMgr();
    ::UIMgr* ui = g->UIMgr();
    for (const auto& ball : balls->ListBall()) {
        if (!ball) continue;
        auto* c = ball->GetComponent<BallCtrl>();
        const int power = c ? c->BallPowerData : 1;
        std::string sprite = ani ? ani->sugarBall : std::string();
        // Integer division picks the merged picture: power 2 gives index 0, power 4 gives 1 and
        // power 8 gives 2. A power of 1, or an index beyond the end of BallSprite, keeps the plain
        // ball's picture.
        if (power > 1 && ui && static_cast<size_t>(power / 4) < ui->BallSprite.size())
            sprite = ui->BallSprite[static_cast<size_t>(power / 4)];
        Dress(ball.get(), sprite, a_vecPos);
    }
}

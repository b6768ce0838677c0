/*
 * Keeps the list of the player's balls and takes a volley from aim to launch. GetTouchAngle turns
 * a touch into an angle on the launch ball and draws the guide. FireBall freezes that direction
 * and stores the launch as a callback, so it must come before Random_2Mode, which runs the
 * callback at once or after the chameleons finish. FireRoutine then releases the balls in list
 * order. initGame resets speed, aim and power for the next volley, and CheckBallCount merges weak
 * balls into stronger ones.
 */
#include "play/BallMgr.h"

#include <cmath>

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/CharMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "play/BallCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/PlaySave.h"
#include "play/UIMgr.h"

namespace {
eng::GameObject* FindObj(std::string_view name) {
    return eng::GameObject::Find(name);
}
eng::Vector3 ScreenToWorld(eng::Vector2 screen) {
    eng::Camera* cam = eng::Camera::main();
    // Without a camera the screen point is only shifted, so that (360, 640) becomes the origin.
    if (!cam) return {screen.x - 360.f, screen.y - 640.f, 0};
    eng::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}
}  // namespace

void BallMgr::init() {
    minAngle = 10;
    maxAngle = 170;
    // An empty callback, so the end of a volley can be signalled before anyone has set a real one.
    ActFinishFireBall = [] {};
    if (eng::GameObject* b = FindObj(PlayNames::kBottomWall)) vecBottomWall = b->transform()->position();
    if (eng::GameObject* t = FindObj(PlayNames::kTopWall)) vecTopWall = t->transform()->position();
    ListDot.clear();
    for (int i = 0; i < kDotCount; ++i) {
        eng::GameObject* dot = eng::Resources::Instantiate(objDot, transform());
        // A failed copy ends the loop; the guide then has fewer dots, which DrawGuide handles by
        // walking the list.
        if (!dot) break;
        dot->SetActive(false);
        ListDot.emplace_back(dot);
    }
    speed = kSpeedNormal;
}

// ---------------------------------------------------------------- the list

eng::GameObject* BallMgr::MakeBall(eng::Vector3 position) {
    eng::GameObject* ball = ComMethod::CreatePrefab(std::string(PlayNames::kBall), position);
    if (!ball) return nullptr;
    CreateBall(ball, 1);
    if (eng::GameObject* all = FindObj(PlayNames::kAllBall)) ball->transform()->SetParent(all->transform());
    // CreateBall has already added the ball, so the first one is named "1", not "0".
    ball->set_name(std::to_string(listBall_.size()));
    ball->transform()->set_localRotationZ(0);
    return ball;
}

void BallMgr::CreateBall(eng::GameObject* ball, int power) {
    SetBallPower(ball, power);
    // Only the launch ball stays visible between volleys; the others wait hidden until FireRoutine
    // activates them.
    if (ball != GameMgr::Instance()->ObjFirstDownBall()) ball->SetActive(false);
    listBall_.emplace_back(ball);
}

// Sets both values: BallPower may change during a turn, while BallPowerData is what initBallPower
// restores.
void BallMgr::SetBallPower(eng::GameObject* ball, int power) {
    if (auto* c = ball->GetComponent<BallCtrl>()) {
        c->BallPower = power;
        c->BallPowerData = power;
    }
}

void BallMgr::SetBallPicture(eng::GameObject* ball, const std::string& sprite) {
    if (auto* c = ball->GetComponent<BallCtrl>()) c->strSprite = sprite;
    // An empty name leaves the renderer's picture as it is.
    if (auto* look = ball->GetComponent<eng::SpriteRenderer>(); look && !sprite.empty())
        look->set_sprite(sprite);
}

std::string BallMgr::MergedPicture(int level) const {
    UIMgr* ui = GameMgr::Instance()->UIMgr();
    // Levels 1 and 2 give index 0, level 4 gives 1 and level 8 gives 2. An index past the list
    // gives an empty name, which SetBallPicture ignores.
    size_t index = static_cast<size_t>(level / 4);
    return ui && index < ui->BallSprite.size() ? ui->BallSprite[index] : std::string{};
}

// Takes balls from the end of the list, the newest first, and stops early when it runs empty.
void BallMgr::RemoveLast(int count) {
    for (int i = 0; i < count && !listBall_.empty(); ++i) {
        if (eng::GameObject* b = listBall_.back().get()) {
            b->transform()->SetParent(nullptr);
            eng::Destroy(b);
        }
        listBall_.pop_back();
    }
}

void BallMgr::CheckBallCount() {
    // At level 1 nothing merges until the list is full. Once the level has risen, each check
    // merges the single-power balls again.
    if (BallPowerLevel != 1 || static_cast<int>(listBall_.size()) >= BallMaximum) UpgradeLevel();
}

// Replaces balls of power 1 by fewer balls of power BallPowerLevel. At level 2 with 5 ones, the 5
// are removed, 2 balls of power 2 are made and 1 single is put back; the next pass finds 1, fewer
// than 2, and returns. CheckBallCount enters at level 1 only with a full list, so the rebuild
// reaches BallMaximum and raises the level.
void BallMgr::UpgradeLevel() {
    GameMgr* g = GameMgr::Instance();
    // Read before any removal, because the launch ball itself may be among the balls destroyed.
    eng::Vector3 at = g->ObjFirstDownBall() ? g->ObjFirstDownBall()->transform()->position()
                                            : eng::Vector3{0, g->fBallPosY, 0};
    for (;;) {
        // Counted by each ball's own power: this turn's damage may still be doubled by a power box.
        int ones = 0;
        for (auto& b : listBall_)
            if (auto* c = b ? b->GetComponent<BallCtrl>() : nullptr; c && c->BallPowerData == 1) ++ones;
        if (ones < BallPowerLevel) return;
        // Counts on the balls of power 1 standing at the end of the list, behind the merged ones.
        RemoveLast(ones);
        int L = BallPowerLevel;
        int q = ones / L;
        int r = ones % L;
        std::string picture = MergedPicture(L);
        for (int i = 0; i < q; ++i) {
            eng::GameObject* ball = MakeBall(at);
            // MakeBall already gives power 1, so only higher levels need a new power and picture.
            if (ball && L > 1) {
                SetBallPower(ball, L);
                SetBallPicture(ball, picture);
            }
            ones -= L;
            // A full list doubles the level, from 1 to 2, 4 and finally 8, where doubling stops.
            // 60 balls are dropped from the end, and up to 60 at the front take the new power and
            // picture.
            if (static_cast<int>(listBall_.size()) >= BallMaximum && BallPowerLevel <= 7) {
                BallPowerLevel *= 2;
                RemoveLast(60);
                std::string upgraded = MergedPicture(BallPowerLevel);
                for (size_t k = 0; k < 60 && k < listBall_.size(); ++k) {
                    if (!listBall_[k]) continue;
                    SetBallPower(listBall_[k].get(), BallPowerLevel);
                    SetBallPicture(listBall_[k].get(), upgraded);
                }
                // What was not merged yet is put back as singles. With L at 2 and 5 ones, filling
                // up after the first new ball leaves 3, which the next pass weighs against level
                // 4.
                r = ones;
                break;
            }
        }
        for (int i = 0; i < r; ++i)
            MakeBall(at);
        // The old launch ball may be gone, so the first of the list takes its place and is shown,
        // since CreateBall may have hidden it.
        if (!listBall_.empty() && listBall_.front()) {
            g->set_ObjFirstDownBall(listBall_.front().get());
            listBall_.front()->SetActive(true);
        }
    }
}

void BallMgr::initGame() {
    // Each volley aims afresh: a landed launch ball has lost its turn, so the last angle must apply again.
    beforeAngle = 0;
    // A speed-up still walking the list would otherwise push balls of the next volley.
    if (BallSpeedCoroutine.running()) StopCoroutine(BallSpeedCoroutine);
    speed = kSpeedNormal;
    MoveFirstDownBall();
    initBallPower();
}

// The launch ball stays where it is; all the others are gathered at its position.
void BallMgr::MoveFirstDownBall() {
    eng::GameObject* launch = GameMgr::Instance()->ObjFirstDownBall();
    if (!launch) return;
    eng::Vector3 at = launch->transform()->position();
    for (auto& b : listBall_)
        if (b && b.get() != launch) b->transform()->set_position(at);
}

void BallMgr::initBallPower() {
    // Drops changes that held for one turn: a ball of own power 1 raised to 2 deals 1 again.
    for (auto& b : listBall_)
        if (auto* c = b ? b->GetComponent<BallCtrl>() : nullptr) c->BallPower = c->BallPowerData;
}

void BallMgr::initOneBallPosition(eng::GameObject* ball) {
    if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
        // Taken out of the simulation before it is placed, so leftover motion does not carry it
        // off.
        rb->set_isKinematic(true);
        rb->Sleep();
    }
    ball->transform()->set_position({0, GameMgr::Instance()->fBallPosY, 0});
}

void BallMgr::RestartBallMgr() {
    for (auto& b : listBall_)
        if (b) {
            b->transform()->SetParent(nullptr);
            eng::Destroy(b.get());
        }
    listBall_.clear();
}

// ---------------------------------------------------------------- aim

float BallMgr::ClampAngle(float a, float minA, float maxA) {
    // Expects degrees from -180 to 180. With limits of 10 and 170, 5 becomes 10 and 175 becomes
    // 170. Downward angles snap to the nearer side: -30 gives 10 and -120 gives 170.
    if (a >= 0 && a <= minA)
        a = minA;
    else if (a <= 180 && a >= maxA)
        a = maxA;
    if (a >= -90 && a < 0)
        a = minA;
    else if (a >= -180 && a < -90)
        a = maxA;
    return a;
}

void BallMgr::GetTouchAngle(eng::Vector2 screenPoint) {
    GameMgr* g = GameMgr::Instance();
    if (g->GameMode()) g->GameMode()->SkillTouchBlock(true);
    eng::GameObject* launch = g->ObjFirstDownBall();
    if (!launch) return;
    eng::Vector3 world = ScreenToWorld(screenPoint);
    eng::Vector3 from = launch->transform()->position();
    // The factor converts the radians of atan2 to degrees.
    float a = std::atan2(world.y - from.y, world.x - from.x) * 57.29578f;
    TouchAngle = a;
    a = ClampAngle(a, minAngle, maxAngle);
    TouchAngle = a;
    // Dragging beyond a limit keeps giving the same clamped angle, so nothing is redrawn. With
    // limits of 10 and 170 the result is never 0, the value initGame sets, so the first touch of a
    // volley always applies.
    if (a == beforeAngle) return;
    beforeAngle = a;
    launch->transform()->set_rotationZ(a);
    DrawGuide();
}

bool BallMgr::CheckAngle() const {
    eng::GameObject* launch = GameMgr::Instance()->ObjFirstDownBall();
    float z = launch ? launch->transform()->rotationZ() : 0.f;
    // Brings the angle into 0 to 360, so -30 becomes 330. Only an unturned or missing launch ball
    // ends at 0 and answers false.
    z = std::fmod(z, 360.f);
    if (z < 0) z += 360.f;
    eng::Debug::Log("AngleZ = " + std::to_string(z));
    return z > 0;
}

void BallMgr::DrawGuide() {
    eng::GameObject* launch = GameMgr::Instance()->ObjFirstDownBall();
    if (!launch) return;
    eng::Vector3 p = launch->transform()->position();
    // The turned ball's right axis is the aim direction, so the first dot stands one gap away from
    // the ball, the second two, and so on.
    vecGuide = launch->transform()->right() * kDotGap;
    for (auto& dot : ListDot) {
        if (!dot) continue;
        p = p + vecGuide;
        dot->transform()->set_position(p);
        dot->SetActive(true);
    }
}

void BallMgr::DisableDrawGuide() {
    for (auto& dot : ListDot)
        if (dot) dot->SetActive(false);
}

void BallMgr::SetActiveArrow(bool on) {
    // Only switching off has an effect; the dots are shown by DrawGuide.
    if (!on) DisableDrawGuide();
}

// ---------------------------------------------------------------- volley

void BallMgr::FireBall() {
    eng::Debug::Log("FireBall");
    eng::GameObject* launch = GameMgr::Instance()->ObjFirstDownBall();
    // Copied now, so the whole volley shares one direction even when the launch ball has flown off
    // and turned.
    qtFireRotate = launch ? launch->transform()->localRotationZ() : 0.f;
    vecFireRight = launch ? launch->transform()->right() : eng::Vector3::right();
    ActafterRandom_2 = [this] {
        SetActiveArrow(false);
        FireCoroutine = StartCoroutine(FireRoutine());
    };
}

void BallMgr::Random_2Mode() {
    // Other stages launch at once. In this one each chameleon is told to change first, and the
    // launch waits for them.
    if (PlaySave::StartStage() != "Random_2") {
        ActAfterRandomMode2();
        return;
    }
    if (BlockMgr* board = GameMgr::Instance()->BlockMgr())
        for (auto& row : board->BlockParent)
            if (row)
                for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                    c->DoChameleon(row.get());
    StartCoroutine(WaitChameleons());
}

// Looks through the board again each frame until no chameleon reports unfinished. Without a board
// or chameleons it goes on in the same frame.
eng::Routine BallMgr::WaitChameleons() {
    for (;;) {
        bool waiting = false;
        if (BlockMgr* board = GameMgr::Instance()->BlockMgr())
            for (auto& row : board->BlockParent)
                if (row)
                    for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                        waiting = waiting || !c->isCreateFinish;
        if (!waiting) break;
        co_await eng::NextFrame{};
    }
    ActAfterRandomMode2();
}

void BallMgr::ActAfterRandomMode2() {
    if (ActafterRandom_2) ActafterRandom_2();
}

// Releases at most one ball per frame. The first goes at once, and each later one when the ball
// before it is at least kLaunchGap away from it.
eng::Routine BallMgr::FireRoutine() {
    for (;;) {
        if (nFireCount >= static_cast<int>(listBall_.size())) {
            // Reset before the callback, so a volley started from there begins at the first ball.
            nFireCount = 0;
            if (ActFinishFireBall) ActFinishFireBall();
            co_return;
        }
        bool gap = nFireCount == 0;
        if (!gap) {
            ObjFireCurrent = listBall_[static_cast<size_t>(nFireCount)];
            ObjFirePre = listBall_[static_cast<size_t>(nFireCount - 1)];
            // A missing ball counts as far enough away, so a gap in the list cannot stall the
            // volley.
            gap = !ObjFireCurrent || !ObjFirePre ||
                  eng::Vector3::Distance(ObjFireCurrent->transform()->position(),
                                         ObjFirePre->transform()->position()) >= kLaunchGap;
        }
        if (gap) {
            eng::GameObject* ball = listBall_[static_cast<size_t>(nFireCount)].get();
            if (ball) {
                GameMgr* g = GameMgr::Instance();
                ball->SetActive(true);
                if (eng::GameObject* all = FindObj(PlayNames::kAllBall))
                    ball->transform()->SetParent(all->transform());
                auto* c = ball->GetComponent<BallCtrl>();
                if (g->UIMgr() && c) g->UIMgr()->SetLabelBallPower(std::to_string(c->BallPower));
                ball->transform()->set_localRotationZ(qtFireRotate);
                // Holds for the remaining balls too, as speed stays raised until initGame sets it
                // back.
                if (g->GameMode() && g->GameMode()->isBallSpeedUpState()) speed = kSpeedUp;
                if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
                    // Ends the kinematic state that initOneBallPosition sets, before the push is
                    // applied.
                    rb->set_isKinematic(false);
                    rb->AddForce(eng::Vector2{vecFireRight.x, vecFireRight.y} * speed);
                }
            }
            ++nFireCount;
        }
        co_await eng::NextFrame{};
    }
}

void BallMgr::StopFireBall() {
    // The next FireRoutine starts from this count, so a stopped volley must not leave it halfway.
    nFireCount = 0;
    if (FireCoroutine.running()) StopCoroutine(FireCoroutine);
}

void BallMgr::BallSpeedUp() {
    // The handle is kept so that initGame can stop the routine.
    BallSpeedCoroutine = StartCoroutine(SpeedUpRoutine());
}

eng::Routine BallMgr::SpeedUpRoutine() {
    // Handles one ball per frame and reads the size anew each time, so the list may shrink in
    // between.
    for (size_t i = 0; i < listBall_.size(); ++i) {
        if (eng::GameObject* ball = listBall_[i].get())
            if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
                eng::Vector2 v = rb->velocity();
                float m = v.magnitude();
                // Balls at rest are left out, as they have no direction to push along; faster ones
                // need no push.
                if (m > 0 && m <= kSlowSpeed) rb->AddForce(v.normalized() * kSlowPush);
            }
        co_await eng::NextFrame{};
    }
}

// ---------------------------------------------------------------- release tests

bool BallMgr::isSkillTouch(eng::Vector2 screenPoint) {
    posTemp = {screenPoint.x, screenPoint.y, 0};
    TouchPosTemp = ScreenToWorld(screenPoint);
    // The touch must lie 5 units or more beyond a wall's position: with the bottom wall at -400, y
    // must be -405 or lower.
    isBottom = TouchPosTemp.y <= vecBottomWall.y - 5;
    isTop = TouchPosTemp.y >= vecTopWall.y + 5;
    isCollectTouch = isBottom || isTop;
    eng::Debug::Log(isCollectTouch ? "Logic Skill true" : "Logic Skill false");
    return isCollectTouch;
}

bool BallMgr::isSkillTouch() {
    eng::Vector3 m = eng::Input::mousePosition();
    // The first finger takes precedence; without a touch the mouse position is used.
    eng::Vector2 p = eng::Input::touchCount() > 0 ? eng::Input::GetTouch(0).position : eng::Vector2{m.x, m.y};
    TouchPosTemp = ScreenToWorld(p);
    isBottom = TouchPosTemp.y <= vecBottomWall.y - 5;
    isTop = TouchPosTemp.y >= vecTopWall.y + 5;
    isCollectTouch = isBottom || isTop;
    return isCollectTouch;
}

bool BallMgr::isUseSkill() const {
    CharMgr* chars = GameMgr::Instance()->CharMgr();
    if (!chars) return false;
    auto list = chars->GetCharacter();
    for (size_t i = 0; i < list.size(); ++i) {
        // A character without a skill counts as not using one. The first active skill ends the
        // search.
        bool use = list[i]->skill && list[i]->skill->bSkillCurrentUse();
        eng::Debug::Log("char = " + std::to_string(i) + " buse = " + (use ? "True" : "False"));
        if (use) return true;
    }
    return false;
}

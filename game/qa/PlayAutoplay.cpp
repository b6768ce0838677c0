#include "qa/PlayAutoplay.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/TouchBlockCtrl.h"
#include "characters/CandyCornSkill.h"
#include "characters/CandyCornTouch.h"
#include "characters/CharMgr.h"
#include "characters/EggTarteSkill.h"
#include "characters/GameModeEggTarte.h"
#include "characters/PretzelSkill.h"
#include "characters/PuddingBlockCtrl.h"
#include "characters/PuddingMgr.h"
#include "characters/TouchBlockSkill.h"
#include "common/PlayNames.h"
#include "data/DataMgr.h"
#include "data/StageData.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "play/AdsIngame.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"
#include "save/UserData.h"

namespace {
constexpr long long kFinger = 4242;
struct State {
    bool pressed = false;
    eng::Vector2 point;
    // The game being played, its start turn and the last turn seen, and the turns of the games before it.
    eng::Ref<GameMgr> game;
    int firstTurn = -1;
    int lastTurn = 0;
    int playedBefore = 0;
    int volleys = 0;
    // Game time the aim has been closed with the return button offered: a ball that bounces on and on
    // (nearly flat, between the top wall and the rows) is called back as a player would.
    float recallWait = 0;
    int offerFrames = 0;  // frames the continue offer has been up
    int continues = 0;    // continue pushes seen
    bool pushSeen = false;
    // The one-time rescues that began, and whether one runs now.
    int rescues = 0;
    bool rescuing = false;
    // Block kinds placed, and broken or paid out, over every game of the run.
    std::array<bool, PoolMgr::kBlockTypeCount> made{};
    std::array<bool, PoolMgr::kBlockTypeCount> broke{};
    // A skill prompt's tap in progress.
    bool promptPressed = false;
    // The egg tart's basket held and dragged, and the finger's world x.
    bool dragging = false;
    float dragX = 0;
    // Skill uses by skill class, in the order the classes were first seen.
    struct SkillClass {
        std::string name;
        int uses = 0;
        // A use that did not give the aim back within kUseSeconds.
        bool stuck = false;
    };
    std::vector<SkillClass> skillClasses;
    struct Use {
        eng::Ref<Skill> skill;
        size_t cls = 0;
        bool inUse = false;
        // From the tap until the skill has ended and the aim is open again.
        bool open = false;
        float since = 0;
    };
    std::vector<Use> watched;
    // A held touch that drags sideways: frames left, and where it went down.
    int dragFrames = 0;
    int dragLength = 0;
    eng::Vector2 dragFrom;
};
// How long a drag is held, and how far it swings each way, in screen units.
constexpr int kDragFrames = 90;
constexpr float kDragSwing = 220.f;
// The longest a use may take, in game seconds, before the aim must be open again.
constexpr float kUseSeconds = 30;
constexpr float kLongVolleySeconds = 20;
// Kind numbers in rising order, comma-separated.
std::string Kinds(const std::array<bool, PoolMgr::kBlockTypeCount>& set) {
    std::string out;
    for (size_t k = 0; k < set.size(); ++k)
        if (set[k]) out += (out.empty() ? "" : ",") + std::to_string(k);
    return out;
}

// The turns the current game has played so far: none before its start turn has begun.
int TurnsOfTheGame(const State& s) {
    return s.firstTurn < 0 ? 0 : std::max(0, s.lastTurn - s.firstTurn + 1);
}

// The current engine's run: a new engine starts counting afresh.
State& S() {
    return eng::Engine::Get().Local<State>();
}
GameMgr* PlayGame() {
    if (!eng::Engine::Exists()) return nullptr;
    const std::string& scene = eng::Engine::Get().activeScene().name();
    if (scene != "Play" && scene != "Tutorial") return nullptr;
    eng::GameObject* obj = eng::GameObject::Find(PlayNames::kGameMgr);
    return obj ? obj->GetComponent<GameMgr>() : nullptr;
}
// Where a touch on the object lands on the screen, through the camera that takes its layer's touches.
bool ScreenPoint(eng::GameObject* go, eng::Vector2& out) {
    eng::Vector3 world = go->transform()->position();
    if (eng::UICamera* uc = eng::UICamera::FindCameraForLayer(go->layer())) {
        out = uc->WorldToScreen(world);
        return true;
    }
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::Vector3 s = cam->WorldToScreenPoint(world);
        out = {s.x, s.y};
        return true;
    }
    return false;
}

// Takes the continue offer a second into its countdown, as a player would; true while it is up.
bool WatchTheOffer(GameMgr& g, State& s) {
    auto* watch = eng::GameObject::Find(PlayNames::kAdsIngame);
    auto* ads = watch ? watch->GetComponent<AdsIngame>() : nullptr;
    if (ads && ads->pushing() != s.pushSeen) {
        s.pushSeen = ads->pushing();
        if (s.pushSeen) ++s.continues;
    }
    UIMgr* ui = g.UIMgr();
    if (!ui || !ui->ObjAdsPopUp || !ui->ObjAdsPopUp->activeInHierarchy()) {
        s.offerFrames = 0;
        return false;
    }
    if (++s.offerFrames == 60 && ads) ads->ShowRewardedAd();
    return true;
}

std::string ClassName(const Skill& skill) {
    const char* raw = typeid(skill).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

bool AimOpen(GameMgr& g) {
    UIMgr* ui = g.UIMgr();
    return ui && ui->objTouchControl && ui->objTouchControl->activeInHierarchy();
}

// Follows every deck skill's uses: a use is over once the skill has ended and the aim is open again (or
// the game is over).
void WatchSkills(GameMgr& g, State& s) {
    CharMgr* chars = g.CharMgr();
    if (!chars) return;
    const float now = eng::Time::time();
    const bool over = g.ObjGameOver && g.ObjGameOver->activeInHierarchy();
    for (Character* c : chars->GetCharacter()) {
        Skill* k = c->skill.get();
        if (!k) continue;
        bool known = false;
        for (const State::Use& u : s.watched)
            known = known || u.skill.get() == k;
        if (known) continue;
        const std::string name = ClassName(*k);
        size_t cls = 0;
        while (cls < s.skillClasses.size() && s.skillClasses[cls].name != name)
            ++cls;
        if (cls == s.skillClasses.size()) s.skillClasses.push_back({name});
        State::Use use;
        use.skill = k;
        use.cls = cls;
        s.watched.push_back(use);
    }
    for (State::Use& u : s.watched) {
        if (!u.skill) continue;
        const bool inUse = u.skill->bSkillCurrentUse();
        if (inUse && !u.inUse) {
            ++s.skillClasses[u.cls].uses;
            u.open = true;
            u.since = now;
        }
        u.inUse = inUse;
        if (!u.open) continue;
        if (!inUse && (AimOpen(g) || over)) {
            u.open = false;
        } else if (now - u.since > kUseSeconds) {
            s.skillClasses[u.cls].stuck = true;
            u.open = false;
        }
    }
    std::erase_if(s.watched, [](const State::Use& u) { return !u.skill; });
}

// The return button, once a volley has kept the aim closed for kLongVolleySeconds with the button offered.
eng::GameObject* LongVolleyRecall(GameMgr& g, State& s) {
    UIMgr* ui = g.UIMgr();
    eng::GameObject* button = ui ? ui->objReturnButton.get() : nullptr;
    auto* b = button ? button->GetComponent<eng::UIButton>() : nullptr;
    if (AimOpen(g) || !b || !b->isEnabled() || !button->activeInHierarchy()) {
        s.recallWait = 0;
        return nullptr;
    }
    s.recallWait += eng::Time::deltaTime();
    if (s.recallWait < kLongVolleySeconds) return nullptr;
    s.recallWait = 0;
    return button;
}

// A ready deck character that takes taps, while the skill buttons are uncovered and the aim is open.
eng::GameObject* ReadyCharacter(GameMgr& g) {
    CharMgr* chars = g.CharMgr();
    eng::GameObject* blocker = g.ObjSkillBlock();
    if (!chars || (blocker && blocker->activeInHierarchy()) || !AimOpen(g)) return nullptr;
    for (Character* c : chars->GetCharacter()) {
        Skill* k = c->skill.get();
        if (!k || k->bOnce || k->SkillTurn != 0 || k->bSkillCurrentUse()) continue;
        auto* button = c->gameObject()->GetComponent<eng::UIButton>();
        if (!button || !button->enabled()) continue;
        return c->gameObject();
    }
    return nullptr;
}

// While the egg tart's basket may be dragged, a held finger moves it under the lowest falling ball.
bool DragEggBasket(GameMgr& g, State& s) {
    auto* mode = dynamic_cast<GameModeEggTarte*>(g.GameMode());
    eng::GameObject* basket = mode && mode->MySkill ? mode->MySkill->objBasket.get() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    if (!mode || !mode->bEggBasketTouch || !basket || !cam) {
        if (!s.dragging) return false;
        eng::Input::FeedTouchUp(kFinger, s.point);
        s.dragging = false;
        return true;
    }
    constexpr float kStep = 25.f;
    const float bx = basket->transform()->position().x;
    float target = bx, lowest = 1e9f;
    if (BallMgr* balls = g.BallMgr())
        for (auto& b : balls->ListBall()) {
            auto* rb = b && b->activeInHierarchy() ? b->GetComponent<eng::Rigidbody2D>() : nullptr;
            if (!rb || rb->isKinematic() || rb->velocity().y >= 0) continue;
            const eng::Vector3 p = b->transform()->position();
            if (p.y < lowest) {
                lowest = p.y;
                target = p.x;
            }
        }
    auto screen = [cam](float x) {
        eng::Vector3 p = cam->WorldToScreenPoint({x, 0, 0});
        return eng::Vector2{p.x, p.y};
    };
    if (!s.dragging) {
        s.dragX = bx;
        s.point = screen(s.dragX);
        eng::Input::FeedTouchDown(kFinger, s.point);
        s.dragging = true;
        return true;
    }
    s.dragX += std::clamp(target - bx, -kStep, kStep);
    s.point = screen(s.dragX);
    eng::Input::FeedTouchMove(kFinger, s.point);
    return true;
}

// A target the touch skill in use waits on: a free cell of the biscuit or candy grid, or a block the
// candy corn can still destroy; drawn at random, as a player would choose.
eng::GameObject* TouchSkillTarget(GameMgr& g) {
    CharMgr* chars = g.CharMgr();
    if (!chars) return nullptr;
    std::vector<eng::GameObject*> targets;
    for (Character* c : chars->GetCharacter()) {
        Skill* k = c->skill.get();
        if (!k || !k->bSkillCurrentUse()) continue;
        if (auto* grid = dynamic_cast<TouchBlockSkill*>(k)) {
            for (auto& row : grid->TempParent)
                if (row)
                    for (TouchBlockCtrl* t : row->GetComponentsInChildren<TouchBlockCtrl>())
                        if (auto* box = t->GetComponent<eng::BoxCollider>(); box && box->enabled())
                            targets.push_back(t->gameObject());
        } else if (auto* corn = dynamic_cast<CandyCornSkill*>(k);
                   corn && CandyCornTouch::CandyCornTouchCount < corn->nTouchCount && g.BlockMgr()) {
            for (auto& row : g.BlockMgr()->BlockParent)
                if (row)
                    for (CandyCornTouch* t : row->gameObject()->GetComponentsInChildren<CandyCornTouch>())
                        targets.push_back(t->gameObject());
        }
    }
    if (targets.empty()) return nullptr;
    return targets[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(targets.size())))];
}

// What a skill waiting for a tap offers: the first pudding spot still open, the preview's cancel, a cell
// of a touch grid or a block for the candy corn.
eng::GameObject* PromptTarget() {
    if (GameMgr* g = PlayGame();
        g && g->UIMgr() && g->UIMgr()->BrownieCancel && g->UIMgr()->BrownieCancel->activeInHierarchy())
        return g->UIMgr()->BrownieCancel.get();
    if (GameMgr* g = PlayGame())
        if (eng::GameObject* target = TouchSkillTarget(*g)) return target;
    if (eng::GameObject* row = eng::GameObject::Find(PlayNames::kPuddingTouchBlock))
        if (auto* spots = row->GetComponent<PuddingMgr>())
            for (auto& spot : spots->objPuddingTouchBlock) {
                if (!spot || !spot->activeInHierarchy()) continue;
                auto* box = spot->GetComponent<eng::BoxCollider>();
                auto* ctrl = spot->GetComponent<PuddingBlockCtrl>();
                if (box && box->enabled() && ctrl && !ctrl->bTouch) return spot.get();
            }
    return nullptr;
}
}  // namespace

void PlayAutoplay::Install() {
    eng::HeadlessDriver::SetSummaryProvider(&PlayAutoplay::Summary);
    eng::HeadlessDriver::SetFrameHook(&PlayAutoplay::Tick);
}

void PlayAutoplay::Tick() {
    GameMgr* g = PlayGame();
    if (!g) return;
    State& s = S();
    // Another game scene, or a restart in this one (another start turn, or the turn back below the last
    // seen): a new game, counted from its own start turn.
    if (s.game.get() != g || g->StartGameLevel != s.firstTurn || g->GameLevel < s.lastTurn) {
        s.playedBefore += TurnsOfTheGame(s);
        s.game = g;
    }
    s.firstTurn = g->StartGameLevel;
    s.lastTurn = g->GameLevel;
    bool rescuing = false;
    if (CharMgr* chars = g->CharMgr())
        for (Character* c : chars->GetCharacter())
            if (auto* p = c->skill ? c->skill->GetComponent<PretzelSkill>() : nullptr)
                rescuing = rescuing || p->bSkillCurrentUse();
    if (rescuing && !s.rescuing) ++s.rescues;
    s.rescuing = rescuing;
    if (BlockMgr* board = g->BlockMgr())
        for (size_t k = 0; k < s.made.size(); ++k) {
            s.made[k] = s.made[k] || board->madeKinds[k];
            s.broke[k] = s.broke[k] || board->brokeKinds[k];
        }
    WatchSkills(*g, s);
    if (!eng::Engine::Get().config().autoplay) return;
    if (WatchTheOffer(*g, s)) return;
    if (s.promptPressed) {
        eng::Input::FeedTouchUp(kFinger, s.point);
        s.promptPressed = false;
        return;
    }
    if (eng::GameObject* target = PromptTarget()) {
        if (ScreenPoint(target, s.point)) {
            eng::Input::FeedTouchDown(kFinger, s.point);
            s.promptPressed = true;
        }
        return;
    }
    if (s.dragFrames > 0) {
        if (--s.dragFrames == 0) {
            eng::Input::FeedTouchUp(kFinger, s.point);
            ++s.volleys;
            return;
        }
        const float phase =
            static_cast<float>(s.dragLength - s.dragFrames) / static_cast<float>(s.dragLength);
        s.point = {s.dragFrom.x + kDragSwing * std::sin(phase * 2 * eng::Mathf::PI), s.dragFrom.y};
        eng::Input::FeedTouchMove(kFinger, s.point);
        return;
    }
    if (s.pressed) {
        eng::Input::FeedTouchUp(kFinger, s.point);
        s.pressed = false;
        ++s.volleys;
        return;
    }
    if (eng::GameObject* recall = LongVolleyRecall(*g, s)) {
        // The basket's finger lets go first.
        if (s.dragging) {
            eng::Input::FeedTouchUp(kFinger, s.point);
            s.dragging = false;
            return;
        }
        if (ScreenPoint(recall, s.point)) {
            eng::Input::FeedTouchDown(kFinger, s.point);
            s.promptPressed = true;
        }
        return;
    }
    if (DragEggBasket(*g, s)) return;
    if (eng::GameObject* ready = ReadyCharacter(*g)) {
        if (ScreenPoint(ready, s.point)) {
            eng::Input::FeedTouchDown(kFinger, s.point);
            s.promptPressed = true;
            return;
        }
    }
    UIMgr* ui = g->UIMgr();
    eng::GameObject* launch = g->ObjFirstDownBall();
    if (!ui || !ui->objTouchControl || !ui->objTouchControl->activeInHierarchy() || !launch) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    float angle = eng::Random::Range(15.f, 165.f) * eng::Mathf::Deg2Rad;
    eng::Vector3 at =
        launch->transform()->position() + eng::Vector3{std::cos(angle), std::sin(angle), 0} * 300.f;
    eng::Vector3 screen = cam->WorldToScreenPoint(at);
    s.point = {screen.x, screen.y};
    eng::Input::FeedTouchDown(kFinger, s.point);
    // The macaron fires at the touch and follows the finger while it is held.
    if (g->GameMode() && g->GameMode()->ModeKind() == GameMgr::ModeName::Macaron) {
        s.dragFrom = s.point;
        s.dragFrames = s.dragLength = kDragFrames;
        return;
    }
    s.pressed = true;
}

int PlayAutoplay::continues() {
    return S().continues;
}

std::string PlayAutoplay::Summary() {
    GameMgr* g = PlayGame();
    if (!g) return "turn=0 balls=0 score=0";
    int balls = 0;
    if (BallMgr* b = g->BallMgr())
        for (auto& ball : b->ListBall())
            if (auto* c = ball ? ball->GetComponent<BallCtrl>() : nullptr) balls += c->BallPowerData;
    const State& s = S();
    const int played = s.playedBefore + TurnsOfTheGame(s);
    return "turn=" + std::to_string(g->GameLevel) + " balls=" + std::to_string(balls) +
           " score=" + std::to_string(g->GameLevel) + " turns_played=" + std::to_string(played) +
           " volleys=" + std::to_string(s.volleys);
}

std::string PlayAutoplay::KindsSummary() {
    const State& s = S();
    // Words added after the first summary words stay at the line's end, in the order they came.
    return "rescue=" + std::to_string(s.rescues) + " made=" + Kinds(s.made) + " broke=" + Kinds(s.broke);
}

std::string PlayAutoplay::SkillsSummary() {
    std::string out;
    for (const State::SkillClass& c : S().skillClasses)
        if (c.uses > 0 && !c.stuck) out += (out.empty() ? "" : ",") + c.name;
    return "skills=" + out;
}

bool PlayAutoplay::ChooseStage(const std::string& name) {
    DataMgr* data = eng::FindObjectOfType<DataMgr>(true);
    if (!data) data = DataMgr::CreateWithReaders();
    if (!data->DataStage || (data->DataStage->dicData.Count() == 0 && !data->LoadData())) return false;
    if (!data->DataStage->dicData.ContainsKey(name)) return false;
    eng::PrefsBatch batch;
    UserData::set_StartStage(name);
    UserData::Instance()->Turn_1_UserData();
    return batch.Commit();
}

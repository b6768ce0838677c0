#include "qa/FrontendAutoplay.h"

#include <algorithm>

#include "common/CollectionNames.h"
#include "common/LoginNames.h"
#include "common/MainNames.h"
#include "common/MessageNames.h"
#include "common/SceneNames.h"
#include "common/StoreNames.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UINames.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "qa/PlayAutoplay.h"
#include "rewards/BoxOpenBase.h"
#include "rewards/RewardScrollItem.h"
#include "save/UserData.h"
#include "screens/CollectionCharItem.h"
#include "screens/CollectionMgr.h"
#include "screens/CollectionScrollMgr.h"
#include "screens/Login.h"
#include "screens/Main.h"
#include "screens/StageScrollItem.h"
#include "screens/Tutorial.h"

namespace {
constexpr long long kFinger = 5151;
// Frames between two taps: slower than any fade, so that every tap meets a settled screen.
constexpr int kPause = 40;
// A list drag: its moves, one a frame, and how far the finger goes. The list glides on after the finger
// lifts, so one drag carries it further than this; short drags never carry a row past the list's window.
constexpr int kDragSteps = 6;
constexpr float kDragLength = 100;
// The drags one opening of a reward list may take.
constexpr int kListDrags = 80;

// The road keeps the scenes up to the first game, at most this many; after them it only counts.
constexpr size_t kRoadKept = 32;

struct State {
    // The road's first scenes, and every scene entered.
    std::vector<std::string> path;
    bool roadClosed = false;
    size_t scenes = 0;
    int games = 0;
    int returns = 0;
    bool inGame = false;
    int wait = kPause;
    bool pressed = false;
    eng::Vector2 point;
    // The moves of a drag still to come; the finger lifts at the last.
    std::vector<eng::Vector2> drag;
    int listDrags = 0;
    // The furthest tutorial step reached (12: the tutorial's end).
    int tutorial = 0;
    int storeVisits = 0;
    size_t storeStep = 0;
    int storeTries = 0;
    // Openings of each reward list (level, total) in this visit of the main screen.
    int listOpens[2] = {0, 0};
    // The screens looked into before the first game, in order (kVisits), and tries at the current one.
    size_t visit = 0;
    int visitTries = 0;
    bool rowTapped = false;
    size_t optionStep = 0;
    int optionTries = 0;
    int collectionVisits = 0;
    int collectionStep = 0;
    int collectionTries = 0;
    int edits = 0;
};

// Before the first game the driver looks into each screen once, in this order: the scene it leads to and
// the main screen's control that opens it. A screen that is not built is passed over.
struct Visit {
    const char* scene;
    std::string_view control;
};
// The options are a panel of the main screen; their visit ends in the credits.
constexpr Visit kVisits[] = {{"Stage", MessageNames::kGoGameModeScene},
                             {"Collection", MessageNames::kGoCharacterScene},
                             {"Credit", MessageNames::kMainSetting},
                             {"Store", MessageNames::kGoBakeryScene}};
constexpr size_t kVisitCount = sizeof(kVisits) / sizeof(kVisits[0]);
constexpr int kVisitTries = 20;
// The current engine's road: a new engine starts it afresh.
State& S() {
    return eng::Engine::Get().Local<State>();
}
struct Hooks {
    bool added = false;
};

bool Autoplay() {
    return eng::Engine::Exists() && eng::Engine::Get().config().autoplay;
}

template <class T>
T* OnObject(std::string_view name) {
    eng::GameObject* g = eng::GameObject::Find(name);
    return g ? g->GetComponent<T>() : nullptr;
}

bool ScreenPoint(eng::GameObject* go, eng::Vector2& out) {
    eng::Vector3 world = go->transform()->position();
    if (auto* col = go->GetComponent<eng::BoxCollider>()) {
        eng::Vector2 c = col->localRect().center();
        world = go->transform()->TransformPoint({c.x, c.y, 0});
    }
    if (eng::UICamera* uc = eng::UICamera::FindCameraForLayer(go->layer())) {
        out = uc->WorldToScreen(world);
        return true;
    }
    if (eng::Camera* cam = eng::Camera::FindCameraForLayer(go->layer())) {
        eng::Vector3 s = cam->WorldToScreenPoint(world);
        out = {s.x, s.y};
        return true;
    }
    return false;
}

// Presses the control; it is released on the next frame.
bool Press(eng::GameObject* go) {
    State& s = S();
    if (!go || !ScreenPoint(go, s.point)) return false;
    eng::Input::FeedTouchDown(kFinger, s.point);
    s.pressed = true;
    s.wait = kPause;
    return true;
}

// Puts a finger down at `from` and moves it by `by` over the next frames, as a player drags a list.
void Drag(eng::Vector2 from, eng::Vector2 by) {
    State& s = S();
    eng::Input::FeedTouchDown(kFinger, from);
    s.drag.clear();
    for (int i = 1; i <= kDragSteps; ++i)
        s.drag.push_back(from + by * (static_cast<float>(i) / kDragSteps));
    s.point = s.drag.back();
    s.wait = kPause;
}

void OnLoaded(const std::string& name) {
    State& s = S();
    ++s.scenes;
    if (!s.roadClosed && s.path.size() < kRoadKept) s.path.push_back(name);
    s.roadClosed = s.roadClosed || name == "Play";
    s.wait = kPause;
    if (name == "Play") {
        ++s.games;
        s.inGame = true;
    }
    if (s.visit < kVisitCount && name == kVisits[s.visit].scene) {
        ++s.visit;
        s.visitTries = 0;
    }
    if (name == "Collection") {
        ++s.collectionVisits;
        s.collectionStep = 0;
        s.collectionTries = 0;
    } else if (name == "Stage") {
        s.rowTapped = false;
    } else if (name == "Store") {
        ++s.storeVisits;
        s.storeStep = 0;
        s.storeTries = 0;
    }
    if (name == "Main") s.listOpens[0] = s.listOpens[1] = 0;
    if (name == "Main" && s.inGame) {
        ++s.returns;
        s.inGame = false;
    }
}

void DriveLogin() {
    Login* login = OnObject<Login>(LoginNames::kLoginScript);
    if (!login) return;
    switch (login->state()) {
        case Login::State::Ready:
            Press(FrontendAutoplay::FindControl(MessageNames::kGoMainScene));
            return;
        case Login::State::Story1:
            Press(FrontendAutoplay::FindControl(MessageNames::kPushStory1));
            return;
        case Login::State::Story2:
            Press(FrontendAutoplay::FindControl(MessageNames::kPushStory2));
            return;
        case Login::State::Story3:
            Press(FrontendAutoplay::FindControl(MessageNames::kPushStory3));
            return;
        default:
            return;
    }
}

// Whatever box opener is up: its level-up pop-up's OK, else the touch that reveals the next result.
bool DriveBoxOpening() {
    const bool store = eng::SceneManager::GetActiveScene().name() == "Store";
    for (std::string_view m :
         {store ? MessageNames::kOkButton : MessageNames::kInGameOkButton, MessageNames::kSetBoxAnimation})
        if (Press(FrontendAutoplay::FindControl(m))) return true;
    return false;
}

// An open reward list whose claimable rows all lie out of reach: a short drag from the list's middle towards
// the first of them, once the list has come to rest. False when the list holds no such row, or the drags
// of this opening are spent.
bool ScrollToClaimable(eng::GameObject& pop) {
    State& s = S();
    eng::Transform* list = pop.transform()->Find(eng::UINames::kScrollView);
    auto* panel = list ? list->gameObject()->GetComponent<eng::UIPanel>() : nullptr;
    auto* scroll = list ? list->gameObject()->GetComponent<eng::UIScrollView>() : nullptr;
    eng::UICamera* uc = eng::UICamera::FindCameraForLayer(pop.layer());
    if (!panel || !scroll || !uc) return false;
    // Where a gliding or springing list ends is known only once it rests.
    auto* spring = list->gameObject()->GetComponent<eng::SpringPanel>();
    if (scroll->currentMomentum().magnitude() > 0.5f || (spring && spring->enabled())) return true;
    if (s.listDrags >= kListDrags) return false;
    for (RewardScrollItem* row : pop.GetComponentsInChildren<RewardScrollItem>(false)) {
        eng::GameObject* touch = row->objGetTouch.get();
        if (!touch || !touch->activeInHierarchy()) continue;
        const eng::Vector2 middle = panel->worldClipRect().center();
        // A row below the middle comes up under a finger moving up, and the other way.
        const float by = touch->transform()->position().y < middle.y ? kDragLength : -kDragLength;
        const eng::Vector2 from = uc->WorldToScreen({middle.x, middle.y, 0});
        const eng::Vector2 to = uc->WorldToScreen({middle.x, middle.y + by, 0});
        // The finger goes down only where the list takes the drag.
        eng::GameObject* under = eng::UICamera::HitTest(from);
        if (!under || !under->GetComponent<eng::UIDragScrollView>()) return false;
        ++s.listDrags;
        Drag(from, to - from);
        return true;
    }
    return false;
}

// The reward lists: an open list claims its next claimable row, dragging the list towards it while none is
// in reach, and closes when none is left; a lit alarm opens its list (twice a visit at most, should a row
// stay out of reach). A hand-out is seen through: its boxes revealed, its amounts' messages touched.
bool DriveRewards(Main& main) {
    State& s = S();
    if (DriveBoxOpening()) return true;
    for (std::string_view m : {MessageNames::kGetGold, MessageNames::kGetCash})
        if (Press(FrontendAutoplay::FindControl(m))) return true;
    if (RewardScrollItem::HandOutRunning()) return true;
    for (auto [pop, close] : {std::pair{main.UserRewardPopUp.get(), MessageNames::kCloseUserRewardPopUp},
                              std::pair{main.TotalRewardPopUp.get(), MessageNames::kCloseTotalPopUp}}) {
        if (!pop || !pop->activeInHierarchy()) continue;
        if (Press(FrontendAutoplay::FindControl(MessageNames::kChangeGet))) return true;
        if (ScrollToClaimable(*pop)) return true;
        if (Press(FrontendAutoplay::FindControl(close))) return true;
        return true;
    }
    const std::pair<eng::GameObject*, std::string_view> alarms[] = {
        {main.UserLevelAlram.get(), MessageNames::kActiveUserRewardPopUp},
        {main.TotalLevelAlram.get(), MessageNames::kActiveTotalRewardPopUp}};
    for (int i = 0; i < 2; ++i) {
        auto [alarm, open] = alarms[i];
        if (s.listOpens[i] < 2 && alarm && alarm->activeInHierarchy() &&
            Press(FrontendAutoplay::FindControl(open))) {
            ++s.listOpens[i];
            s.listDrags = 0;
            return true;
        }
    }
    return false;
}

// A toggle that a finger can reach, by its object's name.
eng::GameObject* FindToggle(std::string_view name) {
    for (eng::UIToggle* t : eng::FindObjectsOfType<eng::UIToggle>(false)) {
        eng::GameObject* go = t->gameObject();
        eng::Vector2 at;
        if (go->name() == name && t->isActiveAndEnabled() && ScreenPoint(go, at) &&
            eng::UICamera::HitTest(at) == go)
            return go;
    }
    return nullptr;
}

// The options: the help tab, the story's pages to their end, back to the menu, and into the credits. A step
// whose control does not come is passed over; past the last, the panel is closed.
void DriveOptions() {
    State& s = S();
    static const std::string steps[] = {
        std::string(MessageNames::kPushTutorial), std::string(MessageNames::kBtnIntro),
        std::string(MessageNames::kBtnStory1),    std::string(MessageNames::kBtnStory2),
        std::string(MessageNames::kBtnStory3),    MainNames::OptionTab(1),
        std::string(MessageNames::kPushCredit)};
    constexpr size_t kSteps = sizeof(steps) / sizeof(steps[0]);
    if (s.optionStep >= kSteps) {
        Press(FrontendAutoplay::FindControl(MessageNames::kCloseOption));
        return;
    }
    eng::GameObject* control = FrontendAutoplay::FindControl(steps[s.optionStep]);
    if (!control) control = FindToggle(steps[s.optionStep]);
    if (Press(control) || ++s.optionTries > 6) {
        ++s.optionStep;
        s.optionTries = 0;
    }
}

void DriveMain() {
    Main* main = OnObject<Main>(MainNames::kMainMgr);
    if (!main || main->leaving()) return;
    if (eng::GameObject* pop = FrontendAutoplay::FindControl(MessageNames::kTouchPopUp)) {
        Press(pop);
        return;
    }
    if (DriveRewards(*main)) return;
    State& s = S();
    if (main->objOptionButton && main->objOptionButton->activeInHierarchy()) {
        DriveOptions();
        return;
    }
    // Once each, before the first game: a look into the other screens.
    while (s.games == 0 && s.visit < kVisitCount) {
        const Visit& v = kVisits[s.visit];
        // A control not found yet may still lie under the fade-in.
        if (eng::SceneManager::IsRegistered(v.scene) && s.visitTries++ < kVisitTries) {
            Press(FrontendAutoplay::FindControl(v.control));
            return;
        }
        ++s.visit;
        s.visitTries = 0;
    }
    if (eng::GameObject* b = FrontendAutoplay::FindControl(MessageNames::kGoPlayScene)) {
        Press(b);
        return;
    }
    Press(FrontendAutoplay::FindControl(MessageNames::kGoPlaySceneNone));
}

// The store visit: the advert, the first bundle, the first jellybean house, the first exchange, then home.
// Each answer is the local services' (scripted by the run's flags, else the default).
void DriveStore() {
    State& s = S();
    // What a grant shows is acknowledged first.
    for (std::string_view ok : {MessageNames::kGetJellyBean, MessageNames::kGetCharacter})
        if (Press(FrontendAutoplay::FindControl(ok))) return;
    if (DriveBoxOpening()) return;
    if (eng::GameObject* block = eng::GameObject::Find(StoreNames::kAdsTouchBlock);
        block && block->activeInHierarchy())
        return;
    static const std::string steps[] = {
        std::string(MessageNames::kShowRewardedAd),    MessageNames::BuyProduct(1),
        std::string(MessageNames::kClickCash1),        std::string(MessageNames::kBuyButton),
        std::string(MessageNames::kClosePreviewPopUp), MessageNames::ClickCoin(1),
        std::string(MessageNames::kStoreOk),           std::string(MessageNames::kStoreCancel),
        std::string(MessageNames::kGoMainScene)};
    constexpr size_t kSteps = sizeof(steps) / sizeof(steps[0]);
    if (s.storeStep >= kSteps) return;
    if (Press(FrontendAutoplay::FindControl(steps[s.storeStep])) || ++s.storeTries > 6) {
        // A control that is not there (a pop-up that closed by itself) is passed over.
        ++s.storeStep;
        s.storeTries = 0;
    }
}

// The mode list: the row of the mode already chosen (so that the mode stays), then home.
void DriveStage() {
    State& s = S();
    if (!s.rowTapped) {
        s.rowTapped = true;
        for (StageScrollItem* row : eng::FindObjectsOfType<StageScrollItem>(false))
            if (row->strStageName == UserData::StartStage() && Press(row->gameObject())) return;
    }
    Press(FrontendAutoplay::FindControl(MessageNames::kBackMainScene));
}

// Where a finger would touch: an active object with a touch area that nothing covers.
bool Reachable(eng::GameObject* go) {
    eng::Vector2 at;
    return go && go->activeInHierarchy() && ScreenPoint(go, at) && eng::UICamera::HitTest(at) == go;
}

// The first visit: the tutorial's panels, one edit (an owned list character into the open slot 0), one
// information pop-up opened and closed, then home. Later visits go straight home.
void DriveCollection() {
    State& s = S();
    CollectionMgr* mgr = OnObject<CollectionMgr>(CollectionMgr::kObjectName);
    if (!mgr) return;
    if (mgr->objTutoTouchBlock && mgr->objTutoTouchBlock->activeSelf()) {
        Press(FrontendAutoplay::FindControl(MessageNames::kButtonClick));
        return;
    }
    if (mgr->objTouchBlock && mgr->objTouchBlock->activeSelf()) return;
    if (s.collectionVisits > 1 && s.collectionStep < 4) s.collectionStep = 4;
    auto next = [&s](bool done) {
        // A step that cannot be done (nothing owned, no open slot) is passed over.
        if (done || ++s.collectionTries > 6) {
            ++s.collectionStep;
            s.collectionTries = 0;
        }
    };
    switch (s.collectionStep) {
        case 0: {
            CollectionCharItem* owned = nullptr;
            if (mgr->collCollectionMgr)
                for (CollectionCharItem* item : mgr->collCollectionMgr->Items())
                    if (!owned && item->userChar() &&
                        UserData::Instance()->isGetCharacters(item->userChar()->char_id()))
                        owned = item;
            eng::GameObject* touch = owned ? owned->objScrollTouchInfo.get() : nullptr;
            next(Reachable(touch) && Press(touch));
            return;
        }
        case 1: {
            const auto slots = mgr->getCharObject();
            eng::Transform* empty = slots.empty() || !slots[0]
                                        ? nullptr
                                        : slots[0]->transform()->Find(CollectionNames::kEmptyTouchBG);
            const bool pressed = empty && Reachable(empty->gameObject()) && Press(empty->gameObject());
            if (pressed) ++s.edits;
            next(pressed);
            return;
        }
        case 2:
            next(Press(FrontendAutoplay::FindControl(MessageNames::kShowInfoPopUp)));
            return;
        case 3:
            next(Press(FrontendAutoplay::FindControl(MessageNames::kCloseInfoPopUp)));
            return;
        default:
            Press(FrontendAutoplay::FindControl(SceneNames::kCloseButton));
            return;
    }
}

void DriveGameEnd() {
    // An info box first: the game holds until it is closed.
    if (Press(FrontendAutoplay::FindControl(MessageNames::kButtonClick))) return;
    // A prize box's reveals, one touch each, and its level-up pop-ups.
    if (DriveBoxOpening()) return;
    for (const std::string& m : FrontendAutoplay::endHandlers())
        if (Press(FrontendAutoplay::FindControl(m))) return;
}

// The tutorial: each guide's button as it comes, the character while the hand points at it, and the results
// as after any game.
void DriveTutorial() {
    Tutorial* t = OnObject<Tutorial>(SceneNames::kTutorial);
    if (!t) return;
    State& s = S();
    s.tutorial = std::max(s.tutorial, static_cast<int>(t->TutoState));
    for (std::string_view m :
         {MessageNames::kPushButtonIntro, MessageNames::kPushButtonTouch, MessageNames::kPushButtonMap,
          MessageNames::kPushButtonSkill, MessageNames::kPushButtonSkip, MessageNames::kPushButtonGameOver,
          MessageNames::kPushButtonTutorialEnd})
        if (Press(FrontendAutoplay::FindControl(m))) return;
    if (t->objSkillHand && t->objSkillHand->activeSelf() &&
        Press(FrontendAutoplay::FindControl(MessageNames::kActiveSkill)))
        return;
    DriveGameEnd();
}
}  // namespace

const std::vector<std::string>& FrontendAutoplay::endHandlers() {
    // Pop-ups of the results chain first, then home.
    static const std::vector<std::string> names = {
        std::string(MessageNames::kOkButton),    "OKButton",  "Touch", "CharUnlockPopUp",
        std::string(MessageNames::kGoMainScene), "HomeButton"};
    return names;
}

eng::GameObject* FrontendAutoplay::FindControl(std::string_view method) {
    for (eng::UIButton* b : eng::FindObjectsOfType<eng::UIButton>(false)) {
        if (!b->isActiveAndEnabled() || !b->isEnabled()) continue;
        bool bound = b->gameObject()->name() == method;
        for (const auto& d : b->onClick)
            bound = bound || d.methodName() == method;
        if (!bound) continue;
        eng::GameObject* go = b->gameObject();
        auto* col = go->GetComponent<eng::BoxCollider>();
        if (!col || !col->enabled()) continue;
        // Only a control that a finger would reach: nothing lies over it.
        eng::Vector2 at;
        if (!ScreenPoint(go, at) || eng::UICamera::HitTest(at) != go) continue;
        return go;
    }
    return nullptr;
}

void FrontendAutoplay::Install() {
    if (!eng::Engine::Exists()) return;
    Reset();
    eng::SceneManager::AddLoadedListener(&OnLoaded);
    bool& hooked = eng::Engine::Get().Local<Hooks>().added;
    if (hooked) return;
    hooked = true;
    eng::HeadlessDriver::AddFrameHook(&FrontendAutoplay::Tick);
    eng::HeadlessDriver::AddSummaryPart(&FrontendAutoplay::Summary);
}

void FrontendAutoplay::Reset() {
    S() = State{};
}

void FrontendAutoplay::Tick() {
    if (!Autoplay()) return;
    State& s = S();
    if (!s.drag.empty()) {
        eng::Input::FeedTouchMove(kFinger, s.drag.front());
        s.drag.erase(s.drag.begin());
        s.pressed = s.drag.empty();
        return;
    }
    if (s.pressed) {
        eng::Input::FeedTouchUp(kFinger, s.point);
        s.pressed = false;
        return;
    }
    if (eng::Engine::Get().loadPending() || --s.wait > 0) return;
    s.wait = kPause / 4;
    const std::string& scene = eng::SceneManager::GetActiveScene().name();
    if (scene == "Login")
        DriveLogin();
    else if (scene == "Main")
        DriveMain();
    else if (scene == "Play")
        DriveGameEnd();
    else if (scene == "Tutorial")
        DriveTutorial();
    else if (scene == "Store")
        DriveStore();
    else if (scene == "Stage")
        DriveStage();
    else if (scene == "Credit")
        Press(FrontendAutoplay::FindControl(MessageNames::kGoMainScene));
    else if (scene == "Collection")
        DriveCollection();
}

std::string FrontendAutoplay::RewardSummary() {
    return "boxes=" + std::to_string(BoxOpenBase::BoxesOpened()) +
           " claims=" + std::to_string(RewardScrollItem::Claims());
}

std::string FrontendAutoplay::Summary() {
    const State& s = S();
    std::string road;
    for (const std::string& p : s.path)
        road += (road.empty() ? "" : ">") + p;
    // A long run's line stays short: the scenes after the first ones are only counted.
    if (s.scenes > s.path.size()) road += ">..." + std::to_string(s.scenes);
    return "games=" + std::to_string(s.games) + " home=" + std::to_string(s.returns) + " road=" + road +
           " store=" + std::to_string(s.storeVisits) +
           " continues=" + std::to_string(PlayAutoplay::continues()) +
           " tutorial=" + std::to_string(s.tutorial);
}

std::string FrontendAutoplay::EditsSummary() {
    return "edits=" + std::to_string(S().edits);
}

int FrontendAutoplay::edits() {
    return S().edits;
}

const std::vector<std::string>& FrontendAutoplay::path() {
    return S().path;
}
size_t FrontendAutoplay::scenes() {
    return S().scenes;
}
int FrontendAutoplay::games() {
    return S().games;
}
int FrontendAutoplay::returns() {
    return S().returns;
}

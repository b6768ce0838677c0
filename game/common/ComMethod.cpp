/*
 * Builds objects from templates, formats numbers and prices, draws weighted picks, starts skeleton
 * animations and reads totals, taking its input from the arguments, the save data, the loaded
 * tables and the objects of the current scene. A template that can't be instantiated gives null,
 * and an absent board or level table gives zero, so callers check what they get back. The deck
 * getters hand out references into the save data itself, so a caller's edit changes the player's
 * deck directly.
 */
#include "common/ComMethod.h"

#include <charconv>
#include <cmath>

#include "common/BoardReadout.h"
#include "common/LanguageMgr.h"
#include "common/PopUp.h"
#include "data/CharNeedLVData.h"
#include "data/DataMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/UINames.h"
#include "save/UserData.h"

ComMethod* ComMethod::Instance() {
    return eng::SingletonInstance<ComMethod>("ComMethod", false);
}

eng::GameObject* ComMethod::CreatePrefab(const eng::Prefab& prefab, eng::Vector3 localPosition) {
    eng::GameObject* g = eng::Resources::Instantiate(prefab);
    if (g) g->transform()->set_localPosition(localPosition);
    return g;
}

// Unlike the overload taking a prefab, this one renames the new object to its path, so a later
// search by that path can find it.
eng::GameObject* ComMethod::CreatePrefab(const std::string& path, eng::Vector3 localPosition) {
    eng::GameObject* g = eng::Resources::Instantiate(path);
    if (!g) return nullptr;
    g->set_name(path);
    g->transform()->set_localPosition(localPosition);
    return g;
}

// Places the object in world space, where CreatePrefab sets a position relative to the parent.
eng::GameObject* ComMethod::CreatePrefabPosition(const std::string& path, const std::string& name,
                                                 eng::Vector3 position) {
    eng::GameObject* g = eng::Resources::Instantiate(path);
    if (!g) return nullptr;
    g->set_name(name);
    g->transform()->set_position(position);
    return g;
}

eng::GameObject* ComMethod::CreatePrefabPosition(const std::string& path, eng::Vector3 position) {
    return CreatePrefabPosition(path, path, position);
}

void ComMethod::CreateBasePopUp(const std::string& message) {
    eng::GameObject* g = eng::Resources::Instantiate("UIMessagePopUp");
    if (!g) return;
    g->set_name("UIMessagePopUp");
    g->transform()->set_localPosition({0, 0, 0});
    g->transform()->set_localScale({1, 1, 1});
    // A template without a PopUp component still appears, but with its own text instead of the
    // message.
    if (auto* p = g->GetComponent<PopUp>()) p->SetMessageLabel(message);
}

void ComMethod::MakeCommingSoonPopUp() {
    CreateBasePopUp("Comming soon");
}

// With weights {50, 30, 20} and total 100, a draw of 60 passes the first sum (50) and stops at the
// second (80), giving index 1. A zero weight is never picked, because it leaves the sum below the
// draw. If total exceeds the sum of the weights, the surplus is the chance of -1.
int32_t ComMethod::CalcPercent(const std::vector<int32_t>& weights, int32_t total) {
    // Nothing to pick from: answer at once rather than asking the source for an empty range.
    if (total <= 0) return -1;
    // The upper bound is exclusive, hence the + 1 that lets total itself be drawn.
    int32_t r = eng::Random::Range(1, total + 1);
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ComMethod::CalcSkillPercent(float skillValue, int32_t amount) {
    // The value as the table writes it (12.345, not the float's 12.3449998), in double precision, rounded
    // to two decimals from its exact value (so 12.345 gives 12.35, an exact half such as 0.125 goes to even).
    double v = static_cast<double>(skillValue);
    char text[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float;
    // parsing that text as a double drops the float's binary tail.
    if (auto [end, ec] = std::to_chars(text, text + sizeof text, skillValue); ec == std::errc{})
        std::from_chars(text, end, v);
    double rounded = v;
    if (auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2);
        ec == std::errc{})
        std::from_chars(text, end, rounded);
    // An amount of 200 at 12.345 percent becomes 200 * 12.35 / 100 = 24.7, and the cut toward zero
    // gives 24.
    double result = static_cast<double>(amount) * rounded / 100.0;
    return static_cast<int32_t>(std::trunc(result));
}

// Zero and negative values both read "0", so a loss can't be shown through this.
std::string ComMethod::GetThousandCommaText(int64_t value) {
    if (value <= 0) return "0";
    std::string digits = std::to_string(value);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<size_t>(i)];
        // Counts the digits still to come: for 1234567 it is 6 after the "1" and 3 after the "4",
        // giving "1,234,567". The check for more than zero keeps a comma off the end.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

bool ComMethod::WonPrices() {
    // Exists is asked first so that Get is not reached without an engine; prices are then in
    // dollars.
    return eng::Engine::Exists() && eng::Engine::Get().config().systemLanguage == "Korean";
}

const char* ComMethod::MoneySign() {
    return WonPrices() ? "\xE2\x82\xA9" : "$";
}

// Asks the same question as MoneySign, so sign and amount always agree. The result refers into the
// row, which must outlive its use.
const std::string& ComMethod::MoneyPrice(const InappData::InAppDataClass& row) {
    return WonPrices() ? row.PriceKRW : row.PriceUSD;
}

// Hiding comes first, so passing the same object twice leaves it active.
void ComMethod::ActiveObject(eng::GameObject* hide, eng::GameObject* show) {
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

eng::Vector3 ComMethod::ChangeWidgetPos(eng::GameObject* obj, eng::GameObject* target) {
    if (!obj || !target) return {};
    eng::Camera* from = eng::Camera::FindCameraForLayer(obj->layer());
    eng::Camera* to = eng::Camera::FindCameraForLayer(target->layer());
    if (!from || !to) return obj->transform()->position();
    // Viewport coordinates are relative to the screen area of a camera, which makes them the
    // common ground between the two cameras: the first call leaves the source camera's world, the
    // second enters the target's.
    eng::Vector3 p = to->ViewportToWorldPoint(from->WorldToViewportPoint(obj->transform()->position()));
    p.z = 0;
    return p;
}

std::vector<TabUser>& ComMethod::GetCurrentTabCharList() {
    return GetTabCharList(UserData::Instance()->data().UserStartCharListNum);
}

std::vector<TabUser>& ComMethod::GetTabCharList(int32_t deck) {
    UserDataClass& d = UserData::Instance()->data();
    if (deck == 2) return d.TabUserChar2;
    if (deck == 3) return d.TabUserChar3;
    return d.TabUserChar1;
}

void ComMethod::playSkelAni(eng::SkeletonAnimation* skel, const eng::SkeletonDataAsset& data,
                            const std::string& animation, bool loop) {
    if (!skel) return;
    // The data must be in place before Initialize, which builds the skeleton from it, and the
    // animation is set last, on the resulting state.
    skel->set_skeletonDataAsset(data);
    skel->Initialize(true);
    skel->state().SetAnimation(0, animation, loop);
}

std::shared_ptr<eng::TrackEntry> ComMethod::playSkelAni(eng::SkeletonAnimation* skel,
                                                        const std::string& animation, bool loop) {
    if (!skel) return nullptr;
    skel->Initialize(true);
    return skel->state().SetAnimation(0, animation, loop);
}

int32_t ComMethod::GetModeTotalScore() {
    int32_t total = 0;
    for (const auto& mode : UserData::StageMode().listStageMode)
        total += mode.StageBestLevel;
    return total;
}

// Reads the level of the last row, so the table must be kept in ascending order of level. Without
// a table or rows the answer is 0.
int32_t ComMethod::GetCharMaxLevel() {
    CharNeedLVData* t = DataMgr::Instance()->DataCharNeedLV.get();
    if (!t || t->rootData.CharNeedLVDataClass.ListCharNeedLV.empty()) return 0;
    return t->rootData.CharNeedLVDataClass.ListCharNeedLV.back().level;
}

// Coins held now less the gold recorded for the turn the game started from; it goes below zero
// when fewer coins are held than were recorded.
int64_t ComMethod::GetTurnGold() {
    return UserData::Coin() - UserData::Instance()->GetStageGold(UserData::StartStageTurnIDX());
}

eng::GameObject* ComMethod::CreateSkillActPopUp(const std::string& key) {
    const BoardReadout* board = eng::FindObjectOfType<BoardReadout>();
    const eng::Prefab* art = board ? board->SkillActTemplate() : nullptr;
    if (!art) {
        eng::Debug::LogError("CreateSkillActPopUp needs the game scene's interface");
        return nullptr;
    }
    // A key without a text gives an empty announcement rather than no pop-up.
    std::string text = LanguageMgr::Instance()->GetLanguage(key).value_or("");
    // Under the interface root, so that the interface camera draws it.
    eng::GameObject* root = eng::GameObject::Find(eng::UINames::kRoot);
    eng::GameObject* g = eng::Resources::Instantiate(*art, root ? root->transform() : nullptr);
    if (!g) return nullptr;
    g->transform()->set_localPosition({0, -167, 0});
    g->transform()->set_localScale({1, 1, 1});
    // The search includes inactive children, and the text is set before the object is activated,
    // so the label never shows the template's own text.
    if (auto* label = g->GetComponentInChildren<eng::UILabel>(true)) label->set_text(text);
    g->SetActive(true);
    return g;
}

int32_t ComMethod::GetAllBallPower() {
    const BoardReadout* board = eng::FindObjectOfType<BoardReadout>();
    const int32_t sum = board ? board->VolleyBallPower() : 0;
    eng::Debug::Log(" nAllBallPower = " + std::to_string(sum));
    return sum;
}

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/PlayNames.h"
#include "data/InappData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "save/TabUser.h"

// Small operations shared by many screens: templates, game-mode objects, toasts, number formats, sums.
// It keeps no state: every operation is also reachable without the singleton.
class ComMethod : public eng::Component {
  public:
    static ComMethod* Instance();

    static eng::GameObject* CreatePrefab(const eng::Prefab& prefab, eng::Vector3 localPosition);
    static eng::GameObject* CreatePrefab(const std::string& path, eng::Vector3 localPosition);
    static eng::GameObject* CreatePrefabPosition(const std::string& path, const std::string& name,
                                                 eng::Vector3 position);
    static eng::GameObject* CreatePrefabPosition(const std::string& path, eng::Vector3 position);

    // The object of that name (reused with its fields as they are) or a new one under "Scripts".
    template <class T>
    static T* CreateGameMode(const std::string& name) {
        if (eng::GameObject* existing = eng::GameObject::Find(name)) {
            if (T* t = existing->GetComponent<T>()) return t;
            return existing->AddComponent<T>();
        }
        eng::GameObject* scripts = eng::GameObject::Find(PlayNames::kScripts);
        eng::GameObject* g = eng::GameObject::Create(name, scripts ? scripts->transform() : nullptr);
        return g->AddComponent<T>();
    }

    static void CreateBasePopUp(const std::string& message);
    // The skill announcement of the game board, in the saved language; null outside a game scene.
    static eng::GameObject* CreateSkillActPopUp(const std::string& key);
    // The power of every ball of the volley, summed.
    static int32_t GetAllBallPower();
    static void MakeCommingSoonPopUp();

    // Draws r in 1..total and answers the first index whose running sum reaches it; -1 when none does.
    static int32_t CalcPercent(const std::vector<int32_t>& weights, int32_t total);
    static int32_t CalcSkillPercent(float skillValue, int32_t amount);
    static std::string GetThousandCommaText(int64_t value);
    // Store prices follow the phone's language, not the game's: won on a Korean system, else dollars.
    static bool WonPrices();
    // The sign of that money, "₩" or "$" (our fonts draw a backslash as a backslash).
    static const char* MoneySign();
    // The row's price in that money, without the sign.
    static const std::string& MoneyPrice(const InappData::InAppDataClass& row);
    static void ActiveObject(eng::GameObject* hide, eng::GameObject* show);

    // Where `obj` shows to the camera of `target`'s layer, at depth 0.
    static eng::Vector3 ChangeWidgetPos(eng::GameObject* obj, eng::GameObject* target);
    static std::vector<TabUser>& GetCurrentTabCharList();
    // Deck 1 to 3; any other number answers deck 1's list.
    static std::vector<TabUser>& GetTabCharList(int32_t deck);
    static void playSkelAni(eng::SkeletonAnimation* skel, const eng::SkeletonDataAsset& data,
                            const std::string& animation, bool loop);
    static std::shared_ptr<eng::TrackEntry> playSkelAni(eng::SkeletonAnimation* skel,
                                                        const std::string& animation, bool loop);
    static int32_t GetModeTotalScore();
    static int32_t GetCharMaxLevel();
    static int64_t GetTurnGold();
};

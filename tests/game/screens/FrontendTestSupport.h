#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"
#include "screens/Login.h"

namespace fetest {

inline Login* LoginOf(eng::test::Harness& h) {
    eng::GameObject* g = h.Find("LoginScript");
    return g ? g->GetComponent<Login>() : nullptr;
}

// Waits until the cloud calls of the saved state have all come back.
inline bool Settle(eng::test::Harness& h) {
    return h.RunUntil(
        [] {
            return !UserDataCloud::Instance()->uploading() && !UserDataCloud::Instance()->reading() &&
                   eng::ServicesModule::Get().queue().pending() == 0;
        },
        600);
}

// Loads "Login" and waits for the touch prompt.
inline bool StartUp(eng::test::Harness& h) {
    h.LoadScene("Login");
    return h.RunUntil(
        [&h] {
            Login* l = LoginOf(h);
            return l && l->state() == Login::State::Ready;
        },
        600);
}

// A first run through start-up with the tutorial marked done, then settled.
inline void NewPlayer(eng::test::Harness& h) {
    ASSERT_TRUE(StartUp(h));
    TutorialClass t = UserData::Tutorial();
    t.Skip();
    UserData::set_Tutorial(t);
    ASSERT_TRUE(Settle(h));
}

// The game scene is another developer's; a stand-in when it is not linked in.
inline void EnsurePlayScene() {
    if (!eng::SceneManager::IsRegistered("Play")) eng::SceneManager::Register("Play", [] {});
}

}  // namespace fetest

/*
 * Checks the order in which objects, components, templates and scenes come to life and go away. A
 * Recorder component writes its hook calls into a list shared through a global pointer, and the
 * tests compare that list after each action. Some effects are immediate, such as Awake on an
 * active object, while Start, Destroy and scene changes wait for a frame, which is why the tests
 * call Step between checks. Transforms, component searches and singletons are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/res/Resources.h"
#include "engine/test/Harness.h"

using namespace eng;

namespace {

// Points at the running test's list; while it is null, hooks are not recorded.
std::vector<std::string>* g_events = nullptr;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void Note(const char* what) {
        if (g_events) g_events->push_back(id + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Only counted, not noted, so the expected event lists do not depend on how many frames ran.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;
};

// TearDown clears the pointer before the members are destroyed, so hooks that run while the
// harness shuts down write nothing. The harness is declared last and therefore destroyed first.
class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    test::Harness h;
};

TEST_F(CoreTest, HooksFollowActivationAndDestroy) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent; Start waits for the next frame and comes before
    // the first Update.
    EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    h.Step();
    EXPECT_EQ(events.back(), "a:Start");
    EXPECT_EQ(r->updates, 1);

    go->SetActive(false);
    EXPECT_EQ(events.back(), "a:OnDisable");
    h.Step();
    EXPECT_EQ(r->updates, 1);
    go->SetActive(true);
    EXPECT_EQ(events.back(), "a:OnEnable");

    Ref<Recorder> ref(r);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(events.back(), "a:OnDestroy");
    // The object was switched off and on again, yet Start must have run just once.
    int starts = 0;
    for (auto& e : events)
        starts += e == "a:Start";
    EXPECT_EQ(starts, 1);
}

TEST_F(CoreTest, InactiveParentDefersAwakeUntilActive) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The global search passes over inactive objects, while a search from the parent's transform
    // finds them.
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(parent->transform()->Find("C"), child->transform());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    EXPECT_EQ(GameObject::Find("P/C"), child);
}

TEST_F(CoreTest, BuildDefersAwakeUntilTheWholeTemplateExists) {
    // The markers pushed between the AddComponent calls show that no hook runs while the template
    // is being built. On an ordinary active object, Awake would have come before "built-root".
    Resources::RegisterTemplate("Thing", [this](GameObject& root) {
        root.AddComponent<Recorder>("root");
        events.push_back("built-root");
        GameObject* kid = GameObject::Create("Kid", &root);
        kid->AddComponent<Recorder>("kid");
        events.push_back("built-kid");
    });
    GameObject* copy = Resources::Instantiate("Thing");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Thing(Clone)");
    // Once the build is done, the root gets both of its hooks before the child gets any.
    EXPECT_EQ(events, (std::vector<std::string>{"built-root", "built-kid", "root:Awake", "root:OnEnable",
                                                "kid:Awake", "kid:OnEnable"}));
    EXPECT_EQ(Resources::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(h.HasLog("Template not found: Missing"));
}

TEST_F(CoreTest, SceneLoadIsDeferredAndKeepsPersistentObjects) {
    int builds = 0;
    SceneManager::Register("One", [&] {
        ++builds;
        GameObject::Create("InOne")->AddComponent<Recorder>("one");
    });
    SceneManager::Register("Two", [&] { GameObject::Create("InTwo"); });
    // The harness call returns with the scene already built, unlike SceneManager::LoadScene below,
    // which only requests the change.
    h.LoadScene("One");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the scene change.
    Ref<GameObject> k(keeper);

    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");  // not before the frame ends
    EXPECT_NE(GameObject::Find("InOne"), nullptr);
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_EQ(GameObject::Find("InOne"), nullptr);
    EXPECT_TRUE(k);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(events.back(), "one:OnDestroy");

    // An unregistered name leaves the current scene in place and is logged.
    SceneManager::LoadScene("Nowhere");
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_TRUE(h.HasLog("Nowhere"));
}

TEST_F(CoreTest, TransformKeepsWorldPositionWhenAsked) {
    GameObject* a = GameObject::Create("A");
    a->transform()->set_localPosition({100, 50, 0});
    a->transform()->set_localScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    b->transform()->set_position({10, 10, 0});
    // With true the world position is kept: local x becomes (10 - 100) / 2 = -45 under a parent at
    // 100 with scale 2.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().x, -45, 1e-4);
    GameObject* c = GameObject::Create("C");
    c->transform()->set_localPosition({10, 0, 0});
    // With false the local position is kept instead, so world x becomes 100 + 2 * 10 = 120.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_NEAR(c->transform()->position().x, 120, 1e-4);
    // A quarter turn swings the scaled offset (20, 0) to (0, 20), which puts the child at (100,
    // 70).
    a->transform()->set_localRotationZ(90);
    EXPECT_NEAR(c->transform()->position().x, 100, 1e-3);
    EXPECT_NEAR(c->transform()->position().y, 70, 1e-3);
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>().size(), 0u);
}

TEST_F(CoreTest, ComponentsInChildrenFollowActivity) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>("1");
    GameObject* off = GameObject::Create("Off", root);
    off->AddComponent<Recorder>("2");
    off->SetActive(false);
    GameObject* on = GameObject::Create("On", root);
    on->AddComponent<Recorder>("3");
    // The root's own component counts too: "1" and "3" are found and the inactive "2" is left out.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    auto all = root->GetComponentsInChildren<Recorder>(true);
    ASSERT_EQ(all.size(), 3u);
    // With true the inactive object is included, in its place among the children.
    EXPECT_EQ(all[1]->id, "2");
}

}  // namespace

namespace {
struct Solo : eng::Component {};

TEST(SingletonTest, FindsOrCreatesAndForgetsTheDestroyedOne) {
    eng::test::Harness h;
    Solo* a = eng::SingletonInstance<Solo>("Solo", true);
    EXPECT_EQ(a->gameObject()->name(), "Solo");
    EXPECT_EQ(eng::SingletonInstance<Solo>("Solo", true), a);
    eng::Destroy(a->gameObject());
    h.Step();
    // The old pointer is dead by now. The new one is checked only for null, since a new object may
    // be given the same address.
    Solo* b = eng::SingletonInstance<Solo>("Solo", true);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(eng::FindObjectsOfType<Solo>().size(), 1u);
}
}  // namespace

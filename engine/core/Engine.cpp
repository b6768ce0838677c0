/*
 * Runs the game frame by frame and controls when objects are woken, started, updated and
 * destroyed. Frame advances the clock, then drives modules, Start, Update, routines, invokes and
 * LateUpdate in a fixed order, and leaves destruction and scene loading to the end. Hooks can
 * create or destroy things at nearly every step, so the loops walk snapshots with life tokens, or
 * lists by index whose entries are blanked and compacted later. A build bracket holds back Awake
 * until a whole scene exists, and per-component flags keep each hook from being delivered twice.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineState.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;

// A function-local static is constructed on first call, so other static initialisers can register
// resets whatever order they run in.
std::vector<void (*)()>& EndResets() {
    static std::vector<void (*)()> resets;  // filled during static initialisation only
    return resets;
}

// Components of the subtree, parent first, with their tokens so hooks can't leave us dangling.
using Collected = std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>>;
void CollectComponents(GameObject* root, Collected& out) {
    root->VisitHierarchy(true, [&](GameObject* g) {
        for (auto& c : g->components())
            out.emplace_back(c.get(), c->lifeToken());
        return true;
    });
}

// Takes the owner of `obj` out of `list` (empty when the list does not hold it), so that destroying it
// cannot touch the list while it is being changed.
std::unique_ptr<GameObject> TakeOwned(std::vector<std::unique_ptr<GameObject>>& list, GameObject* obj) {
    // The owner is moved out before the erase and returned, so the object's destructor runs in the
    // caller, when the list is already consistent.
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& p) { return p.get() == obj; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> held = std::move(*it);
    list.erase(it);
    return held;
}
}  // namespace

namespace detail {
// Slot numbers are shared by the whole process, while each engine keeps its own locals_ vector
// indexed by them.
std::size_t NextLocalSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
void AddEngineEndReset(void (*reset)()) {
    EndResets().push_back(reset);
}
void RunEngineEndResets() {
    for (auto reset : EndResets())
        reset();
}
}  // namespace detail

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Published before seeding, so code called from here on can already reach this engine through
    // Get().
    g_engine = this;
    if (config_.seeded) Random::InitState(config_.seed);
}

Engine::~Engine() {
    // Tear down scenes while the engine still answers Get(): hooks may reach for it.
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        // The last root is fetched afresh each time because hooks may add or remove roots while
        // one is being destroyed.
        while (!s->roots_.empty())
            DestroyObjectTree(s->roots_.back().get());
    }
    routines_.clear();
    invokes_.clear();
    modules_.clear();
    modulesByType_.clear();
    // Locals go after the modules, whose destructors may still use them, and g_engine is cleared
    // last so that Get() keeps working throughout.
    DestroyLocals();
    detail::RunEngineEndResets();
    g_engine = nullptr;
}

void Engine::DestroyLocals() {
    // Newest first; a destructor that reaches for a local makes a new one, which goes in the same loop.
    while (!localOrder_.empty()) {
        size_t slot = localOrder_.back();
        localOrder_.pop_back();
        // Moving the holder out empties the slot before the destructor runs, so a call to Local()
        // from inside it builds a new instance instead of returning the dying one.
        auto dying = std::move(locals_[slot]);
        dying.reset();
    }
}

void Engine::Fail(const std::string& message) {
    // An empty failure_ means no failure, so an empty message is replaced by a default text to
    // make it count.
    if (failure_.empty()) failure_ = message.empty() ? std::string("fatal error") : message;
    Debug::LogError(message);
}

Engine& Engine::Get() {
    if (!g_engine) {
        std::fputs("eng::Engine::Get() called with no engine\n", stderr);
        std::abort();
    }
    return *g_engine;
}
bool Engine::Exists() {
    return g_engine != nullptr;
}

void Engine::SortModules() {
    // The stable sort keeps modules of equal order in the sequence they were added.
    std::stable_sort(modules_.begin(), modules_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

// ---------------------------------------------------------------- frame

void Engine::Frame(float dt) {
    ++frameCount_;
    // Only the scaled clock is capped, so a long stall can't cause a huge game step; unscaled time
    // still advances by the full dt.
    float capped = std::min(dt, Time::kMaxDeltaTime);
    clock_.unscaledDeltaTime = dt;
    clock_.deltaTime = capped * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += dt;

    // Fixed steps consume scaled time and carry the rest over. From an empty accumulator, 0.05 s
    // with a 0.02 s step gives two steps and leaves 0.01 s for the next frame.
    clock_.fixedAccumulator += clock_.deltaTime;
    // A small epsilon keeps 0.02 steps from drifting a frame late through float rounding.
    while (clock_.fixedAccumulator + 1e-7 >= clock_.fixedDeltaTime) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        for (size_t i = 0; i < modules_.size(); ++i)
            modules_[i]->FixedStep(clock_.fixedDeltaTime);
    }

    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->InputPhase();
    RunStarts();
    // Indexing survives Update adding components, which may reallocate the registry. A newcomer
    // has started_ false, so its first Update comes after RunStarts in a later frame. Destroyed
    // components leave a null.
    for (size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) c->Update();
    }
    RunRoutines();
    RunInvokes();
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->AnimationPhase(clock_.deltaTime, dt);
    for (size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) c->LateUpdate();
    }
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->RenderPhase();
    // Queued destroys are handled after rendering, so an object destroyed in Update still takes
    // part in the rest of this frame's module phases.
    ProcessDestroys();
    if (!pendingLoad_.empty()) {
        std::string name;
        // Cleared before loading, so a hook or builder that requests another scene sets up a load
        // for a later frame instead of having it wiped.
        name.swap(pendingLoad_);
        DoLoad(name);
    }
    // Compaction waits until no loop in this frame is still using registry indices.
    if (registryDirty_) CompactRegistry();
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> batch;
    // Components queued by a Start call land in the emptied list and wait for the next frame.
    batch.swap(pendingStart_);
    std::vector<std::shared_ptr<LifeToken>> tokens;
    tokens.reserve(batch.size());
    // UnregisterComponent can clean pendingStart_ but not this local batch, so tokens show which
    // entries died meanwhile.
    for (Component* c : batch)
        tokens.push_back(c->lifeToken());
    for (size_t i = 0; i < batch.size(); ++i) {
        if (!tokens[i]->alive) continue;
        Component* c = batch[i];
        // A component can be queued twice, for instance when its Awake leads to
        // ComponentEnabledChanged; the second entry stops here.
        if (c->started_) continue;
        if (!c->enabled_ || !c->owner_->activeInHierarchy_) {
            pendingStart_.push_back(c);  // starts when it is first enabled and active
            continue;
        }
        // Set before the hook, so that disabling and enabling itself in Start doesn't queue it
        // again.
        c->started_ = true;
        c->Start();
    }
}

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's
// registryIndex_ changes from 2 to 1.
void Engine::CompactRegistry() {
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        if (!registry_[r]) continue;
        registry_[w] = registry_[r];
        registry_[w]->registryIndex_ = static_cast<int>(w);
        ++w;
    }
    registry_.resize(w);
    registryDirty_ = false;
}

// ---------------------------------------------------------------- lifecycle

void Engine::RegisterComponent(Component* c) {
    c->registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    // The slot is blanked, not erased, because Frame may be walking the registry and later entries
    // must keep their index.
    if (c->registryIndex_ >= 0 && static_cast<size_t>(c->registryIndex_) < registry_.size() &&
        registry_[static_cast<size_t>(c->registryIndex_)] == c) {
        registry_[static_cast<size_t>(c->registryIndex_)] = nullptr;
        registryDirty_ = true;
    }
    c->registryIndex_ = -1;
    auto it = std::find(pendingStart_.begin(), pendingStart_.end(), c);
    if (it != pendingStart_.end()) pendingStart_.erase(it);
}

void Engine::ComponentAdded(Component* c) {
    RegisterComponent(c);
    if (building()) {
        // The owner is recorded once per added component, so it can appear several times; EndBuild
        // skips whatever is already awake.
        builtRoots_.push_back(c->owner_);
        return;
    }
    // On an inactive object Awake is put off until ActivateSubtree reaches the component.
    if (c->owner_->activeInHierarchy_) AwakeComponent(c);
}

void Engine::AwakeComponent(Component* c) {
    if (c->awoken_) return;
    // Marked first, so that activation triggered from inside Awake can't run it a second time.
    c->awoken_ = true;
    auto life = c->lifeToken();
    c->Awake();
    // Awake may have deleted this component or queued it for destruction; the token is tested
    // first because c may no longer be readable.
    if (!life->alive || c->destroying_) return;
    // Awake can already have caused OnEnable by toggling the component, which enabledCalled_
    // reveals.
    if (c->enabled_ && c->owner_->activeInHierarchy_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!life->alive) return;
    }
    // Disabled components are queued too; RunStarts keeps them waiting until they are enabled and
    // active.
    if (!c->started_) pendingStart_.push_back(c);
}

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
    // Builds nest: going from depth 2 to 1 returns here, and only the outermost end wakes the
    // components.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> owners;
    // The depth is already zero, so components that these Awake hooks add are woken at once by
    // ComponentAdded.
    owners.swap(builtRoots_);
    // Awake every component added during the build, in the order they were added.
    Collected comps;
    for (GameObject* g : owners)
        for (auto& c : g->components())
            if (!c->awoken_) comps.emplace_back(c.get(), c->lifeToken());
    for (auto& [c, life] : comps) {
        if (!life->alive || c->awoken_) continue;
        if (c->owner_->activeInHierarchy_) AwakeComponent(c);
    }
}

void Engine::ActivateSubtree(GameObject* obj) {
    // Flags first, then hooks, so that hooks see a consistent hierarchy.
    Collected comps;
    // Set without looking at the parent or activeSelf_, so the caller must have established that
    // this object is really active.
    obj->activeInHierarchy_ = true;
    obj->VisitHierarchy(true, [&](GameObject* g) {
        if (g != obj) {
            bool parentActive = g->transform_.parent_->owner_->activeInHierarchy_;
            // Relies on parents being visited before children. If a child has activeSelf_ false,
            // it and its own children stay inactive even though the root is on.
            g->activeInHierarchy_ = parentActive && g->activeSelf_;
        }
        if (g->activeInHierarchy_)
            for (auto& c : g->components())
                comps.emplace_back(c.get(), c->lifeToken());
        return true;
    });
    for (auto& [c, life] : comps) {
        // An earlier hook may have switched this branch off again, so the flag is read anew.
        if (!life->alive || !c->owner_->activeInHierarchy_) continue;
        if (!c->awoken_) {
            // AwakeComponent delivers OnEnable as well, hence the separate branch for components
            // woken earlier. During a build, EndBuild takes over.
            if (!building()) AwakeComponent(c);
        } else if (c->enabled_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
            // A component that was deactivated before its first Start may still be waiting in the
            // queue, so it is looked up before being added.
            if (life->alive && !c->started_ &&
                std::find(pendingStart_.begin(), pendingStart_.end(), c) == pendingStart_.end())
                pendingStart_.push_back(c);
        }
    }
}

void Engine::DeactivateSubtree(GameObject* obj) {
    Collected comps;
    // Gathered before the flags are cleared, since they tell which components were active;
    // branches that were already off get no second OnDisable.
    obj->VisitHierarchy(true, [&](GameObject* g) {
        if (g->activeInHierarchy_)
            for (auto& c : g->components())
                comps.emplace_back(c.get(), c->lifeToken());
        return true;
    });
    obj->VisitHierarchy(true, [&](GameObject* g) {
        g->activeInHierarchy_ = false;
        return true;
    });
    for (auto& [c, life] : comps) {
        if (!life->alive) continue;
        // Deactivating the object ends its routines but leaves its invokes pending; disabling just
        // the component stops neither.
        StopRoutinesOf(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
}

void Engine::ComponentEnabledChanged(Component* c) {
    // Nothing is delivered under an inactive object; ActivateSubtree reads enabled_ when the
    // object comes back.
    if (!c->owner_->activeInHierarchy_) return;
    if (!c->awoken_) {
        if (!building()) AwakeComponent(c);
        return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_ && std::find(pendingStart_.begin(), pendingStart_.end(), c) == pendingStart_.end())
            pendingStart_.push_back(c);
    } else if (!c->enabled_ && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void Engine::DeferDestroy(GameObject* obj, float delay) {
    if (delay > 0) {
        // The due time is in scaled time, and the object isn't marked as destroying until then. At
        // time 10 a delay of 2 is handled by the first ProcessDestroys at time 12 or later.
        delayedDestroys_.emplace_back(Ref<GameObject>(obj), clock_.time + delay);
        return;
    }
    // The flag keeps a second request from queuing the object again; a zero or negative delay also
    // ends up here.
    if (obj->destroying_) return;
    obj->destroying_ = true;
    destroyQueue_.emplace_back(obj);
}

void Engine::DeferDestroy(Component* c) {
    if (c->destroying_) return;
    c->destroying_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void Engine::DestroyNow(GameObject* obj) {
    DestroyObjectTree(obj);
}

void Engine::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        // The index moves on only when nothing was erased, because an erase shifts the next entry
        // into the current place.
        for (size_t i = 0; i < delayedDestroys_.size();) {
            if (!delayedDestroys_[i].first) {
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            } else if (delayedDestroys_[i].second <= clock_.time) {
                destroyQueue_.push_back(delayedDestroys_[i].first);
                delayedDestroys_[i].first->destroying_ = true;
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    // Hooks may queue more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        // Swapping gives the hooks a fresh queue to append to while this batch is walked; entries
        // whose target has died meanwhile test as empty.
        comps.swap(componentDestroyQueue_);
        for (auto& c : comps)
            if (c) DestroyComponentNow(c.get());
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyQueue_);
        for (auto& o : objs)
            if (o) DestroyObjectTree(o.get());
    }
}

void Engine::StopForDestroy(Component* c) {
    // Set before OnDisable runs, so that StartRoutine refuses any routine the hook tries to start.
    c->destroying_ = true;
    StopRoutinesOf(c);
    CancelInvokes(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void Engine::DestroyComponentNow(Component* c) {
    auto life = c->lifeToken();
    StopForDestroy(c);
    // A component that never had Awake gets no OnDestroy.
    if (c->awoken_ && life->alive) c->OnDestroy();
    // The hooks may have destroyed the component themselves, in which case the rest has already
    // been done.
    if (!life->alive) return;
    // Modules and the registry must drop their pointers before the erase below frees the
    // component.
    for (auto& m : modules_)
        m->OnComponentDestroyed(c);
    UnregisterComponent(c);
    auto& v = c->owner_->components_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == c) {
            v.erase(it);  // deletes it; the token is marked by ~Object
            break;
        }
}

// Works in passes: mark the whole subtree, run the hooks while its memory is still there, tell the
// modules and unregister, and finally release ownership. Each pass rechecks tokens because a hook
// may destroy part of the tree.
void Engine::DestroyObjectTree(GameObject* obj) {
    auto life = obj->lifeToken();
    std::vector<std::pair<GameObject*, std::shared_ptr<LifeToken>>> objs;
    obj->VisitHierarchy(true, [&](GameObject* g) {
        g->destroying_ = true;
        objs.emplace_back(g, g->lifeToken());
        return true;
    });
    for (auto& [g, glife] : objs) {
        if (!glife->alive) continue;
        Collected comps;
        for (auto& c : g->components())
            comps.emplace_back(c.get(), c->lifeToken());
        // All components of one object get OnDisable before any of them gets OnDestroy, so
        // OnDestroy sees its siblings already stopped.
        for (auto& [c, clife] : comps) {
            if (!clife->alive) continue;
            StopForDestroy(c);
        }
        for (auto& [c, clife] : comps)
            if (clife->alive && c->awoken_) c->OnDestroy();
    }
    // A hook already destroyed the root of this tree, so there is no ownership left to release.
    if (!life->alive) return;
    for (auto& [g, glife] : objs) {
        if (!glife->alive) continue;
        for (auto& m : modules_)
            m->OnObjectDestroyed(g);
        for (auto& c : g->components()) {
            for (auto& m : modules_)
                m->OnComponentDestroyed(c.get());
            UnregisterComponent(c.get());
        }
        g->MarkDead();
    }
    // Release ownership: from the parent or the scene's roots.
    if (Transform* p = obj->transform_.parent_) {
        // The parent pointer is saved in p first, because the owner of the child list is still
        // needed after detaching.
        obj->transform_.DetachFromParent();
        TakeOwned(p->owner_->ownedChildren_, obj).reset();
    } else {
        TakeOwned(obj->scene_->roots_, obj).reset();
    }
}

void Engine::MakePersistent(GameObject* obj) {
    // Works on the root, so passing a child makes its entire tree persistent.
    GameObject* root = obj->transform_.root()->owner_;
    if (root->scene_ == persistentScene_.get()) return;
    // Ownership moves before MoveToScene, while root->scene_ still names the scene whose list
    // holds it.
    if (std::unique_ptr<GameObject> held = TakeOwned(root->scene_->roots_, root))
        persistentScene_->roots_.push_back(std::move(held));
    root->MoveToScene(persistentScene_.get());
}

void Engine::AwakeSubtree(GameObject* obj) {
    Collected comps;
    CollectComponents(obj, comps);
    for (auto& [c, life] : comps)
        if (life->alive && !c->awoken_ && c->owner_->activeInHierarchy_) AwakeComponent(c);
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneManager::Builder b) {
    // Registering a name again replaces its builder.
    builders_[name] = std::move(b);
}
bool Engine::IsSceneRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}
std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, b] : builders_)
        out.push_back(n);
    // The builders sit in an unordered map, so sorting gives a repeatable order.
    std::sort(out.begin(), out.end());
    return out;
}

void Engine::RequestLoad(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // Only the latest valid request before the frame ends is carried out; an unknown name leaves
    // an earlier request standing.
    pendingLoad_ = name;
}

void Engine::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    loadedListeners_.push_back(std::move(fn));
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // The old scene is torn down before this returns, so hooks of its objects should use
    // RequestLoad instead.
    DoLoad(name);
}

void Engine::DoLoad(const std::string& name) {
    // Only the active scene is emptied; roots in the persistent scene live on across the load.
    while (!activeScene_->roots_.empty())
        DestroyObjectTree(activeScene_->roots_.back().get());
    // Flushes what the teardown hooks queued before the old Scene object is replaced.
    ProcessDestroys();
    activeScene_ = std::make_unique<Scene>(name);
    // Copied, so the function being run stays intact even if it registers scenes and changes the
    // map.
    auto builder = builders_[name];
    BeginBuild();
    builder();
    EndBuild();
    // At this point active components have had Awake and OnEnable, but not Start, which waits for
    // RunStarts in the next frame.
    for (auto& m : modules_)
        m->OnSceneLoaded(name);
    for (size_t i = 0; i < loadedListeners_.size(); ++i)
        loadedListeners_[i](name);
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, Routine r) {
    if (!r.valid()) return {};
    if (!owner->owner_->activeInHierarchy_ || owner->destroying_) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner->name() +
                          "' is inactive");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->owner = owner;
    s->ownerLife = owner->lifeToken();
    // The state takes over the coroutine frame, which ResumeRoutine or one of the stop methods
    // later destroys.
    s->root = r.release();
    // Listed before its first run, so a StopRoutinesOf call from inside the routine can find it.
    routines_.push_back(s);
    ResumeRoutine(s);
    return RoutineHandle(s);
}

void Engine::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    Routine::Handle leaf = s->Leaf();
    // Clears the finished wait; if the routine doesn't set a new one, RunRoutines treats None as
    // ready to resume.
    leaf.promise().wait.kind = RoutineWait::Kind::None;
    // A coroutine frame must not be destroyed while it executes. While this is set, the stop
    // methods only mark the state dead, and the frame is destroyed below once control returns.
    s->running = true;
    leaf.resume();
    s->running = false;
    if (s->root.done()) s->dead = true;
    if (s->dead && s->root) {
        s->root.destroy();
        s->root = nullptr;
    }
}

void Engine::StopRoutine(const RoutineHandle& h) {
    auto s = h.lock();
    if (!s || s->dead) return;
    s->dead = true;
    if (!s->running && s->root) {
        s->root.destroy();
        s->root = nullptr;
    }
}

void Engine::StopRoutinesOf(Component* owner) {
    // Dead entries stay in the list, because this may be called from within RunRoutines, which
    // removes them at its end.
    for (auto& s : routines_)
        if (s->owner == owner && !s->dead) {
            s->dead = true;
            if (!s->running && s->root) {
                s->root.destroy();
                s->root = nullptr;
            }
        }
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& s : routines_)
        n += !s->dead;
    return n;
}

void Engine::RunRoutines() {
    if (routines_.empty()) return;
    // One-frame waits first, then timed waits and conditions. Routines started now wait for the next frame.
    size_t count = routines_.size();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < count && i < routines_.size(); ++i) {
            // The copy keeps the state alive and valid if the resumed routine starts another one
            // and the vector reallocates.
            std::shared_ptr<RoutineState> s = routines_[i];
            if (s->dead || !s->ownerLife->alive) continue;
            auto& w = s->Leaf().promise().wait;
            bool due = false;
            if (pass == 0) {
                // The frame test keeps a wait from ending in the frame that stamped it: one
                // stamped 7 can end in frame 8 at the earliest. The timed waits below use it too,
                // so even zero seconds take a frame.
                due = w.kind == RoutineWait::Kind::NextFrame && w.frame < frameCount_;
            } else {
                switch (w.kind) {
                    case RoutineWait::Kind::Seconds:
                        due = w.frame < frameCount_ && clock_.time >= w.until;
                        break;
                    case RoutineWait::Kind::SecondsRealtime:
                        due = w.frame < frameCount_ && clock_.unscaledTime >= w.until;
                        break;
                    case RoutineWait::Kind::Until:
                        due = w.frame < frameCount_ && w.predicate && w.predicate();
                        break;
                    case RoutineWait::Kind::None:
                        due = true;
                        break;
                    default:
                        break;
                }
            }
            if (due) ResumeRoutine(s);
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return s->dead || !s->ownerLife->alive; }),
                    routines_.end());
}

void Engine::AddInvoke(Component* owner, std::function<void()> fn, float seconds) {
    // Due times are in scaled time: 2 seconds requested at time 5 gives 7, and the delay doesn't
    // advance while timeScale is 0.
    invokes_.push_back({Ref<Component>(owner), clock_.time + seconds, std::move(fn)});
}

void Engine::CancelInvokes(Component* owner) {
    for (auto& inv : invokes_)
        if (inv.owner.get() == owner) inv.fn = nullptr;
}

void Engine::RunInvokes() {
    if (invokes_.empty()) return;
    // Invokes added by a callback lie beyond this count and wait for a later frame, even with zero
    // seconds.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        // Only the owner's existence matters here; a disabled or inactive component still gets its
        // call.
        if (!invokes_[i].fn || !invokes_[i].owner || invokes_[i].at > clock_.time) continue;
        // Taken out before the call, because the callback may add invokes and reallocate the
        // vector. A moved-from std::function has no specified state, so it is emptied explicitly.
        auto fn = std::move(invokes_[i].fn);
        invokes_[i].fn = nullptr;
        fn();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const Invocation& inv) { return !inv.fn || !inv.owner; }),
                   invokes_.end());
}

}  // namespace eng

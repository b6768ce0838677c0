#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {

class GameObject;
class Component;
struct RoutineState;

// Settings of one run, from the command line or the test harness.
struct EngineConfig {
    std::filesystem::path assetsDir;  // holds JsonData/, art/, audio.json
    std::filesystem::path dataDir;    // saves
    bool headless = true;
    bool inMemoryPrefs = false;
    bool offline = false;  // every games-service call switched off
    bool debug = false;    // developer handlers of the start-up scene
    bool autoplay = false;
    uint64_t seed = 0;
    bool seeded = false;
    std::string systemLanguage = "English";
    LogLevel logLevel = LogLevel::Debug;  // lines below it are dropped
};

// A piece of the engine that takes part in the frame (physics, input, tweens, render, ...).
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void FixedStep(float dt) {}
    virtual void InputPhase() {}
    virtual void AnimationPhase(float dt, float unscaledDt) {}
    virtual void RenderPhase() {}
    // Before an object (and with it its components) is deleted.
    virtual void OnObjectDestroyed(GameObject* obj) {}
    virtual void OnComponentDestroyed(Component* c) {}
    virtual void OnSceneLoaded(const std::string& name) {}
    // Lower first within a phase.
    virtual int order() const { return 0; }
};

// The one engine of the process: scenes, the component registry, routines, time and the frame loop.
class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Get();
    static bool Exists();

    EngineConfig& config() { return config_; }

    // One frame of `dt` seconds (unscaled).
    void Frame(float dt);
    uint64_t frameCount() const { return frameCount_; }

    // A fatal error of the game (a broken data table): the frame loops stop and the process exits
    // non-zero with the message. The first message wins.
    void Fail(const std::string& message);
    const std::string& failure() const { return failure_; }

    template <class T, class... Args>
    T* AddModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = m.get();
        modulesByType_[std::type_index(typeid(T))] = raw;
        modules_.push_back(std::move(m));
        SortModules();
        return raw;
    }
    template <class T>
    T* GetModule() const {
        auto it = modulesByType_.find(std::type_index(typeid(T)));
        return it == modulesByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // This engine's instance of T, made on first use and destroyed with the engine (EngineLocal.h).
    template <class T>
    T& Local() {
        const size_t slot = detail::LocalSlot<T>();
        if (slot < locals_.size() && locals_[slot]) return static_cast<LocalHolder<T>&>(*locals_[slot]).value;
        auto made = std::make_unique<LocalHolder<T>>();  // T's constructor may make other locals
        T& value = made->value;
        if (slot >= locals_.size()) locals_.resize(slot + 1);
        locals_[slot] = std::move(made);
        localOrder_.push_back(slot);
        return value;
    }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    // Every scene object and component creation during a build defers Awake until the build ends.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Time state (read through eng::Time).
    struct Clock {
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        double time = 0, unscaledTime = 0, fixedTime = 0;
        double fixedAccumulator = 0;
        float fixedDeltaTime = 0.02f;
        int targetFrameRate = -1, vSyncCount = 0;
    };
    Clock& clock() { return clock_; }

    // Scene loading (through SceneManager).
    void RegisterScene(const std::string& name, SceneManager::Builder b);
    bool IsSceneRegistered(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    void RequestLoad(const std::string& name);
    bool loadPending() const { return !pendingLoad_.empty(); }
    void AddSceneLoadedListener(std::function<void(const std::string&)> fn);
    // Loads a scene right now (the harness and app use it for the first scene).
    void LoadSceneNow(const std::string& name);

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine r);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutinesOf(Component* owner);
    size_t routineCount() const;
    struct Invocation {
        Ref<Component> owner;
        double at;
        std::function<void()> fn;
    };
    void AddInvoke(Component* owner, std::function<void()> fn, float seconds);
    void CancelInvokes(Component* owner);

    // Object lifetime (through GameObject and the free helpers).
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void DeferDestroy(GameObject* obj, float delay);
    void DeferDestroy(Component* c);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void MakePersistent(GameObject* obj);
    void AwakeSubtree(GameObject* obj);
    void DeactivateSubtree(GameObject* obj);
    void ActivateSubtree(GameObject* obj);
    void ComponentEnabledChanged(Component* c);
    // Calls Awake/OnEnable for a component just added to an active object (not while building).
    void ComponentAdded(Component* c);
    const std::vector<Component*>& components() const { return registry_; }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

  private:
    struct LocalBase {
        virtual ~LocalBase() = default;
    };
    template <class T>
    struct LocalHolder final : LocalBase {
        T value{};
    };
    void DestroyLocals();
    // The first step of every destruction: no routine, invoke or further enable; OnDisable if enabled.
    void StopForDestroy(Component* c);
    void SortModules();
    void RunStarts();
    void RunRoutines();
    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
    void RunInvokes();
    void ProcessDestroys();
    void DoLoad(const std::string& name);
    void DestroyObjectTree(GameObject* obj);
    void CompactRegistry();
    void AwakeComponent(Component* c);

    EngineConfig config_;
    Clock clock_;
    uint64_t frameCount_ = 0;
    std::string failure_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unordered_map<std::string, SceneManager::Builder> builders_;
    std::vector<std::function<void(const std::string&)>> loadedListeners_;
    std::string pendingLoad_;
    int buildDepth_ = 0;
    std::vector<GameObject*> builtRoots_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> modulesByType_;
    std::vector<Component*> registry_;
    bool registryDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Invocation> invokes_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<LocalBase>> locals_;
    std::vector<size_t> localOrder_;
    friend class GameObject;
};

}  // namespace eng

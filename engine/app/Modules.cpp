#include "engine/app/Modules.h"

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderModule.h"
#include "engine/services/ServicesModule.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace eng {

void InstallStandardModules(Engine& engine) {
    // Tests keep preferences in memory; a run writes them through to its data folder.
    if (engine.config().inMemoryPrefs || engine.config().dataDir.empty())
        PlayerPrefs::UseMemory();
    else if (!PlayerPrefs::OpenFile(engine.config().dataDir / "prefs.json"))
        // Going on would start a new player over the one that could not be read.
        engine.Fail(PlayerPrefs::openError());
    InputModule::Install(engine);
    ServicesModule::Install(engine);
    AudioModule::Install(engine);
    TweenManager::Install(engine);
    AnimationModule::Install(engine);
    RenderModule::Install(engine);
    UISystem::Install(engine);
    PhysicsWorld::Install(engine);
}

}  // namespace eng

/*
 * Gives true in an offline build; otherwise reads the run's offline setting, with false while no
 * engine exists.
 */
#include "common/PlayGSSwitch.h"

#include "engine/core/Engine.h"

bool PlayGSSwitch::isJenkins() {
#ifdef MELLOW_OFFLINE_BUILD
    return true;
#else
    return eng::Engine::Exists() && eng::Engine::Get().config().offline;
#endif
}

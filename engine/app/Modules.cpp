#include "engine/app/Modules.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/ServicesModule.h"

namespace eng {

void InstallStandardModules(Engine& engine) {
    InputModule::Install(engine);
    ServicesModule::Install(engine);
}

}  // namespace eng

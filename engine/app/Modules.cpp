#include "engine/app/Modules.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

void InstallStandardModules(Engine& engine) {
    InputModule::Install(engine);
}

}  // namespace eng

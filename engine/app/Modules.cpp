#include "engine/app/Modules.h"

#include "engine/core/Engine.h"

namespace eng {

void InstallStandardModules(Engine& engine) {
    (void)engine;
}

}  // namespace eng

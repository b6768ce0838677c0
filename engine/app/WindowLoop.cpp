#include "engine/app/WindowLoop.h"

#include "engine/core/Debug.h"

namespace eng {

bool WindowLoop::Available() {
    return false;
}

int WindowLoop::Run(Engine&) {
    Debug::LogError("This build has no window support");
    return 1;
}

}  // namespace eng

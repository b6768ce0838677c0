#pragma once

namespace eng {
class Engine;

// Adds every engine module (physics, input, tweens, animation, audio, render, ui, services) to the engine.
// Each module's author adds its install call in Modules.cpp.
void InstallStandardModules(Engine& engine);
}  // namespace eng

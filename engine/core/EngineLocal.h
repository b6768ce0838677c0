#pragma once
#include <cstddef>
#include <type_traits>

// State that would otherwise be a static belongs to the engine.
//
// Nothing mutable may outlive its eng::Engine: a second engine in the same process (every test, one after
// the other, in one binary) must start exactly where the first one started. So the random source, the log
// sinks, the resources, the camera list, the widgets' "current" sender, the headless driver's hooks and the
// QA drivers' counters are plain structs reached through `Engine::Local<T>()`: made in the current engine on
// first use, destroyed with it after its scenes and modules (newest first). T is normally a struct private to
// one source file, so its type is its key and nobody else can reach it.
//
// Where the game's design keeps a class static (a skill's saved position, the power-block list), the static
// stays and one line beside its definition resets it when each engine ends:
//     const eng::ResetWithEngine<Skill::vecActAniBeforePos> kResetActAniPos;
//
// Left process-wide on purpose: immutable tables, the slot numbers below, and counters that only hand out
// unique identities (serials, versions, generations); no behaviour reads their values, only their order.

namespace eng {

namespace detail {
std::size_t NextLocalSlot();
template <class T>
std::size_t LocalSlot() {
    static const std::size_t slot = NextLocalSlot();
    return slot;
}
// Resets run by every engine as it ends, registered once per class static during static initialisation.
void AddEngineEndReset(void (*reset)());
void RunEngineEndResets();
}  // namespace detail

template <auto& Var>
struct ResetWithEngine {
    ResetWithEngine() {
        detail::AddEngineEndReset([] { Var = std::remove_cvref_t<decltype(Var)>{}; });
    }
};

// The same for a static whose start value is not its type's default: each engine ends with Var = Start.
template <auto& Var, const auto& Start>
struct ResetWithEngineTo {
    ResetWithEngineTo() {
        detail::AddEngineEndReset([] { Var = Start; });
    }
};

}  // namespace eng

/*
 * Registers each drawable with the current RenderModule for its lifetime, skipping either step
 * without one.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderModule.h"

namespace eng {

Drawable::Drawable() : serial_(nextSerial_++) {
    if (auto* m = RenderModule::Current()) m->Register(this);
}

Drawable::~Drawable() {
    if (auto* m = RenderModule::Current()) m->Unregister(this);
}

}  // namespace eng

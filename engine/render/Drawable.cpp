#include "engine/render/Drawable.h"

#include "engine/render/RenderModule.h"

namespace eng {

namespace {
uint64_t nextDrawSerial = 1;
}

Drawable::Drawable() : serial_(nextDrawSerial++) {
    if (auto* m = RenderModule::Current()) m->Register(this);
}

Drawable::~Drawable() {
    if (auto* m = RenderModule::Current()) m->Unregister(this);
}

}  // namespace eng

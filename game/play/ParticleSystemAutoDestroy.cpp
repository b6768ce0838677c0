/*
 * Polls the particle system each frame; without one the object stays.
 */
#include "play/ParticleSystemAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemAutoDestroy::Update() {
    if (ps && !ps->IsAlive()) eng::Destroy(gameObject());
}

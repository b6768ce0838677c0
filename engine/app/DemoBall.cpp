/*
 * Moves the ball each frame and reflects it at the box sides.
 */
#include "engine/app/DemoBall.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

void DemoBall::Update() {
    Vector3 p = transform()->localPosition();
    p.x += velocity.x * Time::deltaTime();
    p.y += velocity.y * Time::deltaTime();
    // The clamp puts the ball back inside (x at most 340 - 12 = 328 by default), or the next frame
    // could flip it again.
    if (p.x - radius < boxMin.x || p.x + radius > boxMax.x) {
        velocity.x = -velocity.x;
        p.x = Mathf::Clamp(p.x, boxMin.x + radius, boxMax.x - radius);
    }
    if (p.y - radius < boxMin.y || p.y + radius > boxMax.y) {
        velocity.y = -velocity.y;
        p.y = Mathf::Clamp(p.y, boxMin.y + radius, boxMax.y - radius);
    }
    transform()->set_localPosition(p);
}

}  // namespace eng

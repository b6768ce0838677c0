#pragma once

namespace eng {
class GameObject;
}
class AniMgr;

// The art of the ball skills: the cookie balls, the skill balls' pictures and bursts, and the place inside
// the on-field character where the macaron balls wait.
namespace BallSkillArt {
// `buildBall` builds the player's ball; the cookie balls are made from it.
void RegisterTemplates(void (*buildBall)(eng::GameObject&));
// Points the scene's art manager at the pictures and bursts; call once the on-field character exists.
void Assign(AniMgr& ani);
}  // namespace BallSkillArt

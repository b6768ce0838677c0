#pragma once

class AniMgr;

// The art of the skills that take over a turn's shot: the egg tart's basket, the donut ball, the cream
// puff's explosion and the eclair's chocolate floor, with the ball pictures those skills show.
namespace ShotSkillArt {
void RegisterTemplates();
// Points the scene's art manager at the pictures and the bomb's material.
void Assign(AniMgr& ani);
}  // namespace ShotSkillArt

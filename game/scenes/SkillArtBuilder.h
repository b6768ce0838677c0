#pragma once

class AniMgr;

// The art the board skills create while they run: strawberries, the rescue's figure, the lollipop's
// roulette and explosion, the ice cream's wave.
namespace SkillArtBuilder {
void RegisterTemplates();
// Points the scene's art manager at the templates.
void Assign(AniMgr& ani);
}  // namespace SkillArtBuilder

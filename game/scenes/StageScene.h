#pragma once

// The mode list scene "Stage" and its row templates.
namespace StageScene {
void Register();
void BuildStage();
}  // namespace StageScene

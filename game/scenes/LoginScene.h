#pragma once

// The first scene ("Logo") and the start-up screen ("Login").
namespace LoginScene {
void BuildLogo();
void BuildLogin();
}  // namespace LoginScene

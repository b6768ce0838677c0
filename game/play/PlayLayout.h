#pragma once

// Geometry of the board and the layers of the game scene.
struct PlayLayout {
    static constexpr int kUILayer = 5;
    static constexpr int kBallLayer = 8;
    static constexpr float kHalfWidth = 360.f;  // the board is 720 wide
    static constexpr float kBallRadius = 12.f;
    static constexpr float kLaunchY = -406.f;
    // The bottom wall's top face; a ball resting on the launch line keeps a 3-unit gap above it.
    static constexpr float kBottomWallY = kLaunchY - kBallRadius - 3.f;
    // The top wall's bottom face, just above the top of a new row.
    static constexpr float kTopWallY = 470.f;
};

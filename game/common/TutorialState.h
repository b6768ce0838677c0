#pragma once

// The game tutorial's steps in order; each acts once, when it is the tutorial's current one.
enum class TutorialState {
    intro = 1,
    touch,
    Map,
    Ballthrow,
    Skillready,
    SkillPlay,
    Skip,
    SecondPlay,
    GameOver,
    LastPlay,
    Finish,
    end
};

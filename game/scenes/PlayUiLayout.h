#pragma once
#include "engine/core/Math.h"
#include "scenes/SceneKit.h"

// The game scene's interface layout: where each part stands on the 720 x 1280 screen, the panels' depths,
// the text and button looks. Positions inside a part are relative to its anchor.
namespace PlayUi {

constexpr int kRootDepth = 10;
constexpr int kPrizeDepth = 45;
constexpr int kPauseDepth = 50;
constexpr int kCutInDepth = 60;
constexpr int kAdsDepth = 70;
constexpr int kResultsDepth = 80;
constexpr int kFadeDepth = 100;

constexpr eng::Vector3 kTurnBar{0, 590, 0};
constexpr eng::Vector3 kBestBar{0, 520, 0};
constexpr eng::Vector3 kBallCount{-300, -470, 0};
constexpr eng::Vector3 kBallPower{-300, -510, 0};
constexpr eng::Vector3 kCutIn{0, 100, 0};
constexpr eng::Vector3 kResultsBody{0, 40, 0};
// The continue offer: title, turn reached, watch and its button.
constexpr eng::Vector3 kAdsTitle{0, 330, 0};
constexpr eng::Vector3 kAdsTurn{0, 170, 0};
constexpr int kAdsTurnWidths[] = {120, 180, 240, 300};
constexpr int kAdsTurnHeight = 110;
constexpr eng::Vector3 kAdsWatch{0, -40, 0};
constexpr int kAdsWatchSize = 260, kAdsGaugeSize = 220;
constexpr eng::Vector3 kAdsWatchButton{0, -300, 0};
const kit::ButtonLook kAdsWatchLook{"button", 320, 80, 8, 30, {{0.35f, 0.2f, 0.05f, 1}, false, 300, 8},
                                    false};
// The deck row along the bottom, its four slots and the middle of the skill buttons (the blocker's place).
constexpr eng::Vector3 kDeck{0, -560, 0};
constexpr float kSlotX[] = {-285, -155, -25, 105};
constexpr float kSlotScale = 0.8f;
constexpr eng::Vector3 kCenterChar{-90, 0, 0};
constexpr int kSkillBlockWidth = 540, kSkillBlockHeight = 130, kSkillBlockDepth = 40;

// The corner buttons, clear of the screen's edges; their white captions ringed dark on the bright yellow.
const kit::ButtonLook kHudButton{
    "button", 130, 64, 5, 28, {eng::Color::white(), false, 300, 8}, true, kit::Hex("#7A4E00")};
constexpr eng::Vector3 kReturnButton{250, -560, 0};
// Under the row preview, above the deck.
constexpr eng::Vector3 kBrownieCancel{0, -450, 0};
constexpr eng::Vector3 kOptionButton{280, 590, 0};

inline kit::Ink Hud(eng::Color c = eng::Color::white()) {
    return {c, false, 300, 8};
}
inline kit::Ink PanelInk(eng::Color c = eng::Color::white()) {
    return {c, false, 360, 8};
}
inline kit::ButtonLook PanelButton(int depth) {
    return {"button", 200, 76, depth, 30, PanelInk({0.35f, 0.2f, 0.05f, 1}), false};
}

}  // namespace PlayUi

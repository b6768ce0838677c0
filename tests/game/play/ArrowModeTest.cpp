#include <gtest/gtest.h>

#include "play/GameModeArrow.h"

// Each turn moves an arrow to the next of the eight directions; the 45-degree band is the narrow one.
TEST(ArrowMode, AngleSnapsToItsBand) {
    const std::pair<float, int> cases[] = {
        {0, 0},     {5, 0},     {5.5f, 0},  {43, 45},   {47, 45},   {42, 0},  {48, 0},  {89, 90},
        {135, 135}, {180, 180}, {224, 225}, {270, 270}, {315, 315}, {360, 0}, {321, 0}, {96, 0}};
    for (auto [a, expected] : cases)
        EXPECT_EQ(GameModeArrow::CalcAngle(a), expected) << a;
}

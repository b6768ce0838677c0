#pragma once
#include "engine/core/Component.h"

// The marker of the one character without a skill: no charge, no tap, no effect.
class SmallBallSkill : public eng::Component {};

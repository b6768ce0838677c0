#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AnimationEventData {
    float time = 0;
    std::string name;
};

struct AnimationClipData {
    std::string name;
    float duration = 1;
    bool loop = false;                       // animator clips only
    std::vector<AnimationEventData> events;  // by time
    std::string sprite;  // what the renderer shows while it plays; empty: the owner's default
};

// A skeleton of assets/art/skeletons.json: its animations with durations and timed named events.
struct SkeletonData {
    std::string name;
    std::string sprite;
    std::map<std::string, AnimationClipData> animations;
    const AnimationClipData* FindAnimation(const std::string& n) const {
        auto it = animations.find(n);
        return it == animations.end() ? nullptr : &it->second;
    }
};

// An animator controller of assets/art/animators.json: its clips and which clip each trigger plays.
struct AnimatorData {
    std::string name;
    std::string defaultClip;  // played at start and after a clip that does not loop
    std::map<std::string, AnimationClipData> clips;
    std::map<std::string, std::string> triggers;
};

// What a skeleton component is given: the name of a skeleton in the art manifest.
struct SkeletonDataAsset {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const SkeletonDataAsset&) const = default;
};

}  // namespace eng

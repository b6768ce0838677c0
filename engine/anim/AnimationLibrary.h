#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace eng {

// Both animation manifests. A bad entry is logged with its name and left out (it then plays as a 1 s
// placeholder).
class AnimationLibrary {
  public:
    void LoadSkeletons(const std::string& text, const std::string& source);
    // Adds the skeletons of another manifest to those loaded (a name seen again replaces the older one).
    void AddSkeletons(const std::string& text, const std::string& source);
    void LoadAnimators(const std::string& text, const std::string& source);
    void LoadDir(const std::filesystem::path& artDir);

    std::shared_ptr<const SkeletonData> FindSkeleton(const std::string& name) const;
    std::shared_ptr<const AnimatorData> FindAnimator(const std::string& name) const;

    static constexpr float kPlaceholderLength = 1.f;

  private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::map<std::string, std::shared_ptr<const AnimatorData>> animators_;
};

}  // namespace eng

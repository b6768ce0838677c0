#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class ShowResult { Finished, Skipped, Failed };
std::string_view ToString(ShowResult r);

// The rewarded-video advert service. Each Show answers exactly once, on a later frame.
class Adverts {
  public:
    virtual ~Adverts() = default;
    static Adverts& Instance();

    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> done) = 0;
    virtual bool isShowing() const = 0;
};

}  // namespace eng

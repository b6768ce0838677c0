#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

// Rolls number labels from the number they show to a new one in even steps.
class CashGoldRolling : public eng::Component {
  public:
    std::vector<eng::Ref<eng::UILabel>> m_Label;
    float m_During = 0.5f;

    void InitValue(int position, int64_t value);
    void MoveToTime(int position, int64_t previous, int64_t next);
    void MoveToTime(int position, int64_t amount);
    eng::Routine UpdateMoveToTime(int position, int64_t previous, int64_t next);
    eng::Routine UpdateMoveToTime(int position, int64_t previous, int64_t next,
                                  eng::Ref<eng::UIProgressBar> bar, float nextLevelAmount);
    static double GetMovedValue(double start, double end, double distance);
    static double Abs(double v) { return v < 0 ? -v : v; }
    // The number a label shows (the one it was last given), or what its text reads.
    int64_t ShownValue(int position) const;

  private:
    eng::UILabel* LabelAt(int position) const;
    eng::Routine Roll(int position, int64_t target, eng::Ref<eng::UIProgressBar> bar, float nextLevelAmount);
    void Show(int position, int64_t value, bool plain);
    // Kept beside the labels so that amounts past 2^24 roll exactly.
    std::vector<int64_t> values_;
    std::vector<bool> known_;
};

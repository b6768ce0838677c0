/*
 * Rolls the numbers of a set of labels to new values over the time in m_During. The MoveToTime
 * calls start coroutines that end up in Roll, which takes its start from ShownValue and writes
 * each frame through Show. values_ and known_ share the label position as index and remember the
 * last number written, so a later roll continues from what is displayed.
 */
#include "common/CashGoldRolling.h"

#include <cmath>
#include <string>

#include "common/ComMethod.h"
#include "engine/core/Time.h"

eng::UILabel* CashGoldRolling::LabelAt(int position) const {
    if (position < 0 || position >= static_cast<int>(m_Label.size())) return nullptr;
    return m_Label[static_cast<size_t>(position)].get();
}

void CashGoldRolling::Show(int position, int64_t value, bool plain) {
    if (position < 0) return;
    // Both vectors grow together: position 3 on empty ones makes four slots, with 0 to 2 still
    // marked unknown. The value is remembered even if the position has no label.
    if (values_.size() <= static_cast<size_t>(position)) {
        values_.resize(static_cast<size_t>(position) + 1, 0);
        known_.resize(static_cast<size_t>(position) + 1, false);
    }
    values_[static_cast<size_t>(position)] = value;
    known_[static_cast<size_t>(position)] = true;
    if (auto* l = LabelAt(position))
        l->set_text(plain ? std::to_string(value) : ComMethod::GetThousandCommaText(value));
}

int64_t CashGoldRolling::ShownValue(int position) const {
    auto* l = LabelAt(position);
    if (position >= 0 && static_cast<size_t>(position) < values_.size() &&
        known_[static_cast<size_t>(position)]) {
        // The label may have been written by someone else since.
        int64_t v = values_[static_cast<size_t>(position)];
        // Show writes either form, so a stored 1500 is accepted for both "1500" and "1,500". Any
        // other text is parsed below.
        if (!l || l->text() == std::to_string(v) || l->text() == ComMethod::GetThousandCommaText(v)) return v;
    }
    if (!l) return 0;
    // Read the text: digits with group separators, an optional sign; anything else reads as 0.
    std::string digits;
    bool negative = false;
    for (char c : l->text()) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == '-' && digits.empty())
            negative = true;
        else if (c != ',' && c != ' ')
            return 0;
    }
    // Eighteen digits always fit in int64_t, so stoll cannot overflow here. "-1,250" arrives as
    // 1250 with the sign kept apart.
    if (digits.empty() || digits.size() > 18) return 0;
    int64_t v = std::stoll(digits);
    return negative ? -v : v;
}

void CashGoldRolling::InitValue(int position, int64_t value) {
    Show(position, value, true);
}

// The previous value is not used; the roll starts from the number the label shows.
void CashGoldRolling::MoveToTime(int position, int64_t previous, int64_t next) {
    StartCoroutine(UpdateMoveToTime(position, previous, next));
}

// The amount is relative and may be negative: with 500 shown, -20 rolls to 480. During a running
// roll it is added to the number displayed at that moment.
void CashGoldRolling::MoveToTime(int position, int64_t amount) {
    StartCoroutine(Roll(position, ShownValue(position) + amount, {}, 0));
}

eng::Routine CashGoldRolling::UpdateMoveToTime(int position, int64_t, int64_t next) {
    co_await Roll(position, next, {}, 0);
}

eng::Routine CashGoldRolling::UpdateMoveToTime(int position, int64_t, int64_t next,
                                               eng::Ref<eng::UIProgressBar> bar, float nextLevelAmount) {
    co_await Roll(position, next, bar, nextLevelAmount);
}

double CashGoldRolling::GetMovedValue(double start, double end, double distance) {
    if (start == end) return start;
    // Keeps the last step from overshooting: from 95 to 100 with a distance of 10 the result is
    // 100.
    if (distance > Abs(end - start)) return end;
    return start < end ? start + distance : start - distance;
}

eng::Routine CashGoldRolling::Roll(int position, int64_t target, eng::Ref<eng::UIProgressBar> bar,
                                   float nextLevelAmount) {
    double shown = static_cast<double>(ShownValue(position));
    double goal = static_cast<double>(target);
    double distance = Abs(shown - goal);
    double timeLeft = m_During;
    co_await eng::NextFrame{};
    for (;;) {
        double dt = eng::Time::deltaTime();
        // The distance is fixed at the start, so the speed is even: 100 to 300 with m_During 1
        // moves 20 in a frame of 0.1. A duration of 0 takes the whole gap at once and avoids the
        // division.
        double step = m_During > 0 ? distance * (dt / m_During) : distance;
        shown = GetMovedValue(shown, goal, step);
        Show(position, static_cast<int64_t>(shown), false);
        if (bar && nextLevelAmount > 0) bar->set_value(static_cast<float>(shown) / nextLevelAmount);
        // Tested before the subtraction, so the roll ends on the frame after the time has run out.
        // The last write uses the integer target, not the truncated double.
        if (timeLeft < 0) {
            Show(position, target, false);
            co_return;
        }
        timeLeft -= dt;
        co_await eng::NextFrame{};
    }
}

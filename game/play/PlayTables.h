#pragma once
#include <optional>
#include <string>

// What the game scene reads of the play balance tables (empty until the start-up scene has loaded them).
namespace PlayTables {
// The big hit text for that many hits in a volley, if the hit-text table has a row for it.
std::optional<std::string> HitText(int hits);
// The hit-event animation for that turn and hit count: "eff_1", "eff_2" or none.
std::optional<std::string> HitEvent(int turn, int hits);
// Rows of the sugar-combo text table.
int SugarComboCount();
// Loads the stage's block table for this game ("Tuto" in the tutorial).
void LoadStageTable(const std::string& stage);
}  // namespace PlayTables

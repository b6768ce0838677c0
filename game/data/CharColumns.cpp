/*
 * Translates name keys into level column numbers and sprite names, and column numbers back into
 * column names. The numbers count the fields of cLevelData from 0, leaving out `level`, and a
 * compile-time check ties those fields to the character kinds.
 */
#include "data/CharColumns.h"

#include "data/CharNeedLVData.h"
#include "data/LevelData.h"

namespace {

// Calls visit(name) for the character columns of a level table row (all but its `level`), in file order,
// until it answers false.
template <class Row, class Visit>
constexpr void CharColumnsOf(Visit&& visit) {
    Row::Columns([&](const char* name, auto) {
        const std::string_view n(name);
        // `level` answers true without being visited, so the walk goes on and it takes up no
        // number.
        return n == "level" || visit(n);
    });
}

// Holds when each column belongs to exactly one kind and the total is kCount: 22 kinds less the
// three with an empty levelColumn make 19. Adding a column without its kind, or the reverse, stops
// the build.
template <class Row>
constexpr bool SameAsKinds() {
    int n = 0;
    bool known = true;
    CharColumnsOf<Row>([&](std::string_view name) {
        int owners = 0;
        for (const CharKind& k : CharKinds::kKinds)
            owners += k.levelColumn == name ? 1 : 0;
        known = known && owners == 1;
        ++n;
        return true;
    });
    return known && n == CharColumns::kCount;
}
static_assert(SameAsKinds<cLevelData>() && SameAsKinds<CharNeedLV>(),
              "each character column of the level tables is one character kind's level column");

}  // namespace

// "CharName_Cookie" leads to the column "Cookie", the second one visited, so the answer is 1.
// "CharName_Donut" has an empty levelColumn and gives -1 before any walk.
int CharColumns::IndexOf(std::string_view nameKey) {
    const CharKind* kind = CharKinds::Find(nameKey);
    if (!kind || kind->levelColumn.empty()) return -1;
    int i = 0, found = -1;
    CharColumnsOf<cLevelData>([&](std::string_view name) {
        if (name == kind->levelColumn) found = i;
        ++i;
        return found < 0;
    });
    return found;
}

const char* CharColumns::ColumnName(int column) {
    const char* found = "";
    int i = 0;
    CharColumnsOf<cLevelData>([&](std::string_view name) {
        if (i++ == column) found = name.data();
        // The empty string doubles as "not found yet" and keeps the walk going; a negative or too
        // large number matches nothing and returns it.
        return !*found;
    });
    return found;
}

// The answer is the kind's picture, not its key: "CharName_Donut" gives "doughnut", while
// "CharName_Coin_queen" gives "" because its sprName is false.
std::string CharColumns::SpriteName(const std::optional<std::string>& nameKey) {
    const CharKind* kind = nameKey ? CharKinds::Find(*nameKey) : nullptr;
    return kind && kind->sprName ? std::string(kind->picture) : "";
}

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BoardSkillSupport.h"
#include "common/ComMethod.h"
#include "engine/physics/BoxCollider2D.h"
#include "play/BallMgr.h"

using boardtest::BoardScene;
using boardtest::BT;
using Kind = GameMgr::ModeName;

namespace {

constexpr int kBiscuit = 5;

// A skill mode of any kind, standing in for the skills' own in these frame tests.
class KindMode : public GameModeBase {
  public:
    Kind kind = Kind::None;
    int cleared = 0;
    Kind ModeKind() const override { return kind; }
    void ClearMode() override { ++cleared; }
    void NextTurn() { HandBackNextTurn(); }
    void SameTurn() { HandBackSameTurn(); }
};

KindMode* Enter(BoardScene& s, Kind kind, const char* name = "KindMode") {
    auto* mode = ComMethod::CreateGameMode<KindMode>(name);
    mode->kind = kind;
    s.gm()->ChangeGameMode(mode);
    return mode;
}

size_t Count(const std::vector<std::string>& sounds, const std::string& id) {
    return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), id));
}

// The sounds started since the first `from`.
std::vector<std::string> Since(const BoardScene& s, size_t from) {
    std::vector<std::string> all = s.h.sounds();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

}  // namespace

// While a mode with a kind is current every block hit plays that kind's sound, and after the hand-back
// the block's own sound again.
TEST(SkillModeFrame, TheModeKindPicksTheCollisionSound) {
    struct Case {
        Kind kind;
        const char* sound;
    };
    const Case cases[] = {{Kind::Cookie, "Collision_Cookie"},
                          {Kind::Macaron, "Collision_Macaron"},
                          {Kind::Milktea, "Collision_Milktea"},
                          {Kind::Chocoball, "Collision_Chocoball"},
                          {Kind::Eggtart, "Collision_Eggtart"}};
    for (const Case& c : cases) {
        BoardScene s({kBiscuit});
        s.ClearBoard();
        BlockBaseCtrl* block = s.Place(BT::eBlock, s.Row(5), 3, 50);
        ASSERT_TRUE(block);
        KindMode* mode = Enter(s, c.kind);
        EXPECT_EQ(s.gm()->eModeName, c.kind);
        const size_t before = s.h.sounds().size();
        block->PlaySound();
        const std::vector<std::string> played = Since(s, before);
        EXPECT_EQ(Count(played, c.sound), 1u) << c.sound;
        mode->NextTurn();
        EXPECT_EQ(s.gm()->eModeName, Kind::None);
        ASSERT_TRUE(s.WaitForAim());
        const size_t after = s.h.sounds().size();
        block->PlaySound();
        const std::vector<std::string> own = Since(s, after);
        EXPECT_EQ(Count(own, c.sound), 0u) << c.sound;
        EXPECT_FALSE(own.empty());
    }
}

// The mode object is found again by name, fields as they were, until it is removed.
TEST(SkillModeFrame, ModesAreReusedByName) {
    BoardScene s({kBiscuit});
    KindMode* first = Enter(s, Kind::Cookie, "GameModeCookie");
    first->cleared = 7;
    EXPECT_EQ(first->gameObject()->transform()->parent()->gameObject()->name(), "Scripts");
    EXPECT_EQ(ComMethod::CreateGameMode<KindMode>("GameModeCookie"), first);
    first->SameTurn();
    s.h.Step();
    EXPECT_FALSE(eng::GameObject::Find("GameModeCookie"));
    EXPECT_EQ(ComMethod::CreateGameMode<KindMode>("GameModeCookie")->cleared, 0);
}

// Within the turn: no row comes in, the aim and the skill buttons are back at once.
TEST(SkillModeFrame, SameTurnHandBack) {
    BoardScene s({kBiscuit});
    const int turn = s.gm()->GameLevel;
    KindMode* mode = Enter(s, Kind::None);
    mode->TouchNotPossible();
    mode->SkillTouchBlock(true);
    mode->SameTurn();
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    s.h.RunFor(1);
    EXPECT_EQ(s.gm()->GameLevel, turn);
}

// A restart while a skill mode is current ends the skill in use first: the mode clears its leftovers and
// goes, the bottom wall is back, and the new game starts in the normal mode.
TEST(SkillModeFrame, RestartEndsTheSkillInUse) {
    BoardScene s({kBiscuit});
    Skill* k = s.skill();
    k->MinusSkillTurn(100000);
    k->set_bSkillCurrentUse(true);
    KindMode* mode = Enter(s, Kind::Macaron);
    eng::GameObject::Find("BottomWall")->GetComponent<eng::BoxCollider2D>()->set_enabled(false);
    s.mode()->ReStart();
    EXPECT_EQ(mode->cleared, 1);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_EQ(s.gm()->eModeName, Kind::None);
    EXPECT_FALSE(k->bSkillCurrentUse());
    EXPECT_TRUE(eng::GameObject::Find("BottomWall")->GetComponent<eng::BoxCollider2D>()->enabled());
    s.h.Step();
    EXPECT_FALSE(eng::GameObject::Find("KindMode"));
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->GameLevel, 1);
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
}

/*
 * Drives a tuning panel that shows the running game's values and writes edited ones back. OnEnable
 * fills the fields from the managers and the static block settings. OKButton reads the fields in a
 * fixed order, applies each value as it goes and stops at the first that fails, so earlier ones
 * stay applied. The stage arrows walk through the stage table by nCount and only change the stage
 * field; its block table loads on OK. The sound buttons act at once.
 */
#include "play/TestPage.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "blocks/BlockMgr.h"
#include "blocks/CalcBlock.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/RotationBlockCtrl.h"
#include "data/DataMgr.h"
#include "data/InBlockData.h"
#include "data/StageData.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/PlaySave.h"
#include "play/TestPageCharClass.h"
#include "play/UIMgr.h"

namespace {

constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";

// Removes spaces and tabs at both ends; the result is a view into the caller's text and must not
// outlive it.
std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

void Show(const eng::Ref<eng::UILabel>& label, const eng::Ref<eng::UIInput>& input, const std::string& text) {
    if (label) label->set_text(text);
    if (input) input->set_value(text);
}

// What the player typed: the field's value (its label only shows it).
std::string Typed(const eng::Ref<eng::UIInput>& input) {
    return input ? input->value() : "";
}

// Collects the active blocks below the rows. The search also returns a block component on the row
// object itself, which is left out.
std::vector<BlockBaseCtrl*> BoardBlocks(BlockMgr& board) {
    std::vector<BlockBaseCtrl*> out;
    for (auto& row : board.BlockParent)
        if (row)
            for (BlockBaseCtrl* b : row->gameObject()->GetComponentsInChildren<BlockBaseCtrl>(false))
                if (b->gameObject() != row->gameObject()) out.push_back(b);
    return out;
}

// The label's text is the switch's state: "ON" becomes "OFF" with muted true, and the reverse. For
// a null label or other text it returns false and leaves muted alone, so callers must check the
// result.
bool Flip(eng::UILabel* label, bool& muted) {
    if (!label) return false;
    if (label->text() == kOn) {
        label->set_text(kOff);
        muted = true;
        return true;
    }
    if (label->text() == kOff) {
        label->set_text(kOn);
        muted = false;
        return true;
    }
    return false;
}

}  // namespace

// Accepts a number only if it fills the whole trimmed text: " 12 " gives 12, while "12a", "1.5",
// an empty field and a value too large for int give nothing.
std::optional<int> TestPage::WholeNumber(std::string_view text) {
    text = Trimmed(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> TestPage::Number(std::string_view text) {
    text = Trimmed(text);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so the finite check is what keeps them out.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string TestPage::Text(float value) {
    char buf[32];
    // to_chars without a precision writes the shortest text that reads back as the same float.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

void TestPage::OnEnable() {
    GameMgr* g = GameMgr::Instance();
    Show(labelTurn, InputTurn, std::to_string(g->GameLevel));
    // Adds up ball power, not objects: balls of power 1 and 3 show as 4.
    int balls = 0;
    if (BallMgr* b = g->BallMgr()) {
        for (auto& ball : b->ListBall())
            if (auto* c = ball ? ball->GetComponent<BallCtrl>() : nullptr) balls += c->BallPowerData;
        Show(labelBall, InputBall, std::to_string(balls));
        Show(labelBallSpeed, InputBallSpeed, Text(b->speed * 0.0001f));
        Show(labelGravity, InputGravity, Text(b->GravityScale));
    }
    Show(labelInblockData, InputInblockData, PlaySave::StartStage());
    Show(labelMove, InputMove, Text(MoveBlockBaseCtrl::BaseTime * 100));
    Show(labelGear, InputGear, Text(RotationBlockCtrl::GearSpeed));
    for (auto& row : testChar)
        if (row) row->initUi();
}

// Returns how many of the eight steps were passed before one failed: 0 means the turn was not a
// number, 8 that all went through.
int TestPage::OKButton() {
    GameMgr* g = GameMgr::Instance();
    // Logs the rejected text and returns the given step count, so each check can leave in one
    // line.
    auto stop = [](const char* what, const std::string& text, int applied) {
        eng::Debug::LogWarning(std::string("Tuning panel: ") + what + " \"" + text +
                               "\" is not a number; the values after it are not applied");
        return applied;
    };
    const std::optional<int> turn = WholeNumber(Typed(InputTurn));
    if (!turn) return stop("turn", Typed(InputTurn), 0);
    g->GameLevel = *turn;

    const std::optional<int> balls = WholeNumber(Typed(InputBall));
    if (!balls) return stop("balls", Typed(InputBall), 1);
    SetBalls(*balls);

    BallMgr* ballMgr = g->BallMgr();
    const std::optional<int> speed = WholeNumber(Typed(InputBallSpeed));
    if (!speed) return stop("ball speed", Typed(InputBallSpeed), 2);
    // The field holds the speed in units of 10000, so 5 sets 50000; OnEnable scales it back for
    // display.
    if (ballMgr) ballMgr->speed = static_cast<float>(*speed) * 10000.f;

    const std::optional<float> gravity = Number(Typed(InputGravity));
    if (!gravity) return stop("gravity", Typed(InputGravity), 3);
    if (ballMgr) ballMgr->GravityScale = *gravity;

    if (InBlockData* table = DataMgr::Instance()->DataInblock.get()) {
        // A failed load ends the run without a warning from this method. With no table object at
        // all, this step is skipped and the rest continues.
        if (!table->LoadInblockData(Typed(InputInblockData))) return 4;
        // Initialised again after the new table has loaded.
        if (::CalcBlock* calc = g->CalcBlock()) calc->init();
    }

    BlockMgr* board = g->BlockMgr();
    // Without a block manager the list is empty, and the move and gear values are still checked
    // but change nothing.
    const std::vector<BlockBaseCtrl*> blocks = board ? BoardBlocks(*board) : std::vector<BlockBaseCtrl*>{};
    const std::optional<float> move = Number(Typed(InputMove));
    if (!move) return stop("move", Typed(InputMove), 5);
    for (BlockBaseCtrl* b : blocks)
        if (b->BlockType() == PoolMgr::BlockType::eMove4Block ||
            b->BlockType() == PoolMgr::BlockType::eMove5Block) {
            // BaseTime is static, so one matching block is enough to set it for all. The field is
            // in hundredths: 150 sets 1.5. With no such block on the board the old time stays.
            MoveBlockBaseCtrl::BaseTime = *move * 0.01f;
            break;
        }

    const std::optional<float> gear = Number(Typed(InputGear));
    if (!gear) return stop("gear", Typed(InputGear), 6);
    for (BlockBaseCtrl* b : blocks)
        if (auto* r = b->BlockType() == PoolMgr::BlockType::eRotation ? b->GetComponent<RotationBlockCtrl>()
                                                                      : nullptr) {
            // Set before Spin, so the new spin can start at this speed.
            RotationBlockCtrl::GearSpeed = *gear;
            // One spin at the new speed, not a second one on top of the first.
            eng::Tween::Stop(r->gameObject());
            r->Spin();
        }

    for (auto& row : testChar)
        if (row && !row->CreateChar()) return 7;
    return 8;
}

// Rebuilds the ball set around one kept launch ball, which also gives the position of the new
// ones. Without a ball manager or any ball to keep, nothing changes.
void TestPage::SetBalls(int n) {
    GameMgr* g = GameMgr::Instance();
    BallMgr* b = g->BallMgr();
    if (!b) return;
    eng::GameObject* launch = g->ObjFirstDownBall();
    // Falls back to the first listed ball when no ball is marked as the first one down.
    if (!launch && !b->ListBall().empty()) launch = b->ListBall().front().get();
    if (!launch) return;
    for (auto& ball : b->ListBall())
        if (ball && ball.get() != launch) {
            // Detached first, so the old parent no longer has it as a child.
            ball->transform()->SetParent(nullptr);
            eng::Destroy(ball.get());
        }
    // The list is cut down to the kept ball before new ones are made, so no destroyed ball stays
    // in it.
    b->set_ListBall({eng::Ref<eng::GameObject>(launch)});
    BallMgr::SetBallPower(launch, 1);
    const eng::Vector3 at = launch->transform()->position();
    // Starts at 1 because the launch ball is the first: 5 makes four more, while 1, 0 or a
    // negative number makes none and leaves one ball.
    for (int i = 1; i < n; ++i)
        if (eng::GameObject* ball = b->MakeBall(at))
            if (auto* body = ball->GetComponent<eng::Rigidbody2D>()) body->set_isKinematic(true);
    g->set_PlusBallCount(0);
    if (UIMgr* ui = g->UIMgr()) ui->SetBallLabel();
}

void TestPage::ShowStageRow() {
    StageData* stages = DataMgr::Instance()->DataStage.get();
    if (!stages) return;
    const auto& rows = stages->rootData.StageModeClass.ListStageModeData;
    // An index outside the table leaves the field as it was, which also covers an empty table.
    if (nCount < 0 || nCount >= static_cast<int32_t>(rows.size())) return;
    Show(labelInblockData, InputInblockData, rows[static_cast<size_t>(nCount)].stage_mode);
}

void TestPage::InButtonTouchBack() {
    // Stops at the first row instead of wrapping round.
    if (nCount > 0) --nCount;
    ShowStageRow();
}

void TestPage::InButtonTouchForward() {
    StageData* stages = DataMgr::Instance()->DataStage.get();
    const auto rows =
        stages ? static_cast<int32_t>(stages->rootData.StageModeClass.ListStageModeData.size()) : 0;
    // Stops at the last row. Without a stage table rows is 0, so an index of 0 stays where it is.
    if (nCount < rows - 1) ++nCount;
    ShowStageRow();
}

void TestPage::SetBGMSound() {
    bool muted = false;
    // The music setting changes only if the label really flipped, which keeps the two in step.
    if (Flip(BGMLabel.get(), muted)) eng::AudioController::set_musicMuted(muted);
}

void TestPage::SetBlockHitSound() {
    bool muted = false;
    // SoundMute is a static flag, so one press covers the block class as a whole.
    if (Flip(BlockHitLabel.get(), muted)) BlockBaseCtrl::SoundMute = muted;
}

/*
 * Carries a block from placement through hits to its break and back to the pool. A ball's contact
 * goes through HP_Check and a skill's damage through HitBomb; both lower the hit points and end in
 * BreakIfSpent, which starts the break actions that pay points, shorten skill waits and return the
 * block. The isBreak_ flag gates both paths: placement clears it and the first break sets it, so a
 * block pays once per placement. Subclasses change single steps by overriding the virtual hooks,
 * so the order of the steps matters to them too.
 */
#include "blocks/BlockBaseCtrl.h"

#include <optional>

#include "blocks/BlockKinds.h"
#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "common/TutorialTarget.h"
#include "data/BlockPointData.h"
#include "data/BlockPointTextData.h"
#include "data/DataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "play/BallCtrl.h"
#include "play/CameraShake.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/PlaySave.h"
#include "play/UIMgr.h"
#include "play/WallMgr.h"

using BT = PoolMgr::BlockType;

namespace {
// The pointer is dereferenced as it is, so a GameMgr must exist before block code runs.
GameMgr& Gm() {
    return *GameMgr::Instance();
}

// The modes whose balls make their own hit sound, whatever they hit.
std::optional<SoundMgr::eSound> ModeHitSound(GameMgr::ModeName mode) {
    using S = SoundMgr::eSound;
    switch (mode) {
        case GameMgr::ModeName::Cookie:
            return S::Collision_Cookie;
        case GameMgr::ModeName::Macaron:
            return S::Collision_Macaron;
        case GameMgr::ModeName::Milktea:
            return S::Collision_Milktea;
        case GameMgr::ModeName::Chocoball:
            return S::Collision_Chocoball;
        case GameMgr::ModeName::Eggtart:
            return S::Collision_Eggtart;
        default:
            // No sound of the mode's own: PlaySound then falls back to the sound of the block's
            // kind.
            return std::nullopt;
    }
}

// An item's flight to the bottom wall.
constexpr float kFlightSeconds = 0.5f;

// Visits box, polygon and circle colliders; a block using another collider type would not be
// switched by SetBoxCollider or SetColliderTrigger.
template <class F>
void ForEachCollider(eng::GameObject* obj, F&& f) {
    for (auto* c : obj->GetComponents<eng::BoxCollider2D>())
        f(*c);
    for (auto* c : obj->GetComponents<eng::PolygonCollider2D>())
        f(*c);
    for (auto* c : obj->GetComponents<eng::CircleCollider2D>())
        f(*c);
}
}  // namespace

void BlockBaseCtrl::SetLabel(eng::GameObject* textObj, const std::string& text) {
    // Blocks without a label pass null here, so callers need no check of their own.
    if (!textObj) return;
    if (auto* mesh = textObj->GetComponent<eng::TextMesh>()) mesh->set_text(text);
}

void BlockBaseCtrl::set_BlockHp(int v) {
    // Stores and shows the value only: setting 0 here does not break the block, and a negative
    // value is not clamped.
    blockHp_ = v;
    SetHpText();
}

void BlockBaseCtrl::set_chamelCtrl(ChameleonCtrl* c) {
    chamelCtrl_ = c;
}

void BlockBaseCtrl::Start() {
    animator = GetComponent<eng::Animator>();
    if (animator) {
        // The handlers hold a Ref and test it at each event instead of keeping the bare this
        // pointer.
        eng::Ref<BlockBaseCtrl> self(this);
        animator->SetEventHandler("SkillMarshmallow", [self] {
            if (self) self->SkillMarshmallow();
        });
        animator->SetEventHandler("HideBombHp", [self] {
            if (self) self->HideBombHp();
        });
    }
}

eng::Vector3 BlockBaseCtrl::WorldPos() const {
    return transform()->position();
}

eng::Vector3 BlockBaseCtrl::CellPos(int cell) {
    BlockMgr* board = Gm().BlockMgr();
    if (!board || cell < 0 || cell >= static_cast<int>(board->VecNewBlockPos.size())) return {};
    return board->VecNewBlockPos[static_cast<size_t>(cell)];
}

void BlockBaseCtrl::ShakeCamera() {
    UIMgr* ui = Gm().UIMgr();
    eng::Camera* cam = ui ? ui->GameMainCamera.get() : nullptr;
    if (auto* shake = cam ? cam->gameObject()->GetComponent<CameraShake>() : nullptr) shake->DoCameraShake();
}

// ---------------------------------------------------------------- placement and reset

void BlockBaseCtrl::initPop(eng::Transform* parent, BT kind) {
    // The order is fixed: the first step clears the old state and sets kind and parent, DoinitPop
    // may then rely on them, and the last step sets hit points before it activates the object.
    BeforeinitPop(parent, kind);
    DoinitPop(parent, kind);
    AfterinitPop();
}

void BlockBaseCtrl::initPop(eng::Transform* parent, BT kind, int cell) {
    BeforeinitPop(parent, kind, cell);
    DoinitPop(parent, kind, cell);
    AfterinitPop();
}

void BlockBaseCtrl::BeforeinitPop(eng::Transform* parent, BT kind) {
    isChameleon = false;
    isBreak_ = false;
    set_BlockType(kind);
    transform()->SetParent(parent, true);
    AniMgr* ani = Gm().AniMgr();
    objBlockHitParticle = ani ? ani->objBlockHitParticle : eng::Prefab{};
    initSoundFile();
}

void BlockBaseCtrl::BeforeinitPop(eng::Transform* parent, BT kind, int cell) {
    // The cell is stored before the shorter overload runs, so an override of that one can already
    // read BlockNum.
    set_BlockNum(cell);
    BeforeinitPop(parent, kind);
}

void BlockBaseCtrl::initSoundFile() {
    eSoundName = SoundMgr::eSound::BlockDestroy_1to3;
}

void BlockBaseCtrl::AfterinitPop() {
    // A block is worth 1 point unless the point table has a row under strBlockName.
    blockPoint = 1;
    if (!strBlockName.empty()) {
        DataMgr* data = DataMgr::Instance();
        const PointDataClass* row =
            data && data->DataPointBlock ? data->DataPointBlock->dicData.Find(strBlockName) : nullptr;
        if (row) blockPoint = row->point_block;
    }
    // In the base class the hit points equal the level: a block placed at level 25 takes 25 hits
    // of power 1.
    SetHp(Gm().GameLevel);
    SetbCheckBlock();
    gameObject()->SetActive(true);
    BlockMgr::NoteMade(blockType_);
}

void BlockBaseCtrl::MarkBreak() {
    // Breaking calls this from several steps, BreakIfSpent and both break actions among them; the
    // test reports the break to BlockMgr just once per placement.
    if (!isBreak_) BlockMgr::NoteBroke(blockType_);
    isBreak_ = true;
}

void BlockBaseCtrl::initBlock() {
    if (objTouchBlock) objTouchBlock->SetActive(false);
    HideBombHp();
    // The link to a chameleon belongs to one placement. The break flag is left alone here;
    // BeforeinitPop or ClearBreak resets it.
    chamelCtrl_ = nullptr;
    SetBoxCollider(true);
    initBlockColor();
    initBlockText();
    transform()->set_localScale({1, 1, 1});
}

void BlockBaseCtrl::SetHp(int level) {
    set_BlockHp(level);
}

void BlockBaseCtrl::initBlockColor() {
    eng::Transform* sugar = transform()->Find(PlayNames::kSugar);
    auto* sprite = sugar ? sugar->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    // A block without this child, or whose child has no sprite renderer, keeps its look and scale.
    if (!sprite) return;
    sprite->set_color(BaseColor);
    sugar->set_localScale({1, 1, 1});
}

void BlockBaseCtrl::initBlockText() {
    eng::Transform* hp = transform()->Find(PlayNames::kBlockHp);
    if (auto* mesh = hp ? hp->gameObject()->GetComponent<eng::TextMesh>() : nullptr)
        mesh->set_characterSize(1);
}

void BlockBaseCtrl::SetHpMultiple(float m) {
    // Multiplies the current value, so calls add up: 10 doubled twice becomes 40. A linked
    // chameleon is not updated here.
    blockHp_ = eng::Mathf::SaturatingCast<int>(static_cast<float>(blockHp_) * m);
    SetHpText();
}

void BlockBaseCtrl::SetHpText() {
    SetLabel(objText, std::to_string(blockHp_));
}

void BlockBaseCtrl::StopTween() {
    eng::Tween::Stop(gameObject());
}

// ---------------------------------------------------------------- end line

void BlockBaseCtrl::DoEndLine() {
    // Leaving at the end line is not a break: no points are paid, no skill turns are taken and
    // NoteBroke is not called.
    if (BlockMgr* board = Gm().BlockMgr()) board->PushObjectOne(gameObject());
    if (GameModeBase* mode = Gm().GameMode()) mode->EndLineObject();
}

// ---------------------------------------------------------------- hits

bool BlockBaseCtrl::isBall(eng::GameObject* obj) const {
    return obj && obj->CompareTag(strBallTag);
}

bool BlockBaseCtrl::TutorialSkillReady() const {
    // Every hit asks: the scene's tutorial first, the saved flag (a record read) only in its step.
    const TutorialTarget* t = Gm().SceneTutorial();
    return t && t->Step() == TutorialState::Skillready && !PlaySave::TutorialDone();
}

void BlockBaseCtrl::HP_Check(eng::GameObject* ball) {
    if (!isBall(ball) || isBreak_) return;
    // In this tutorial step one hit breaks the block whatever its hit points, and the usual hit
    // animation and sounds are skipped.
    if (TutorialSkillReady()) {
        SetHp(0);
        SetHpText();
        if (UIMgr* ui = Gm().UIMgr()) ui->setHitNum();
        if (WallMgr* wm = WallMgr::Find(wallMgr_)) wm->init();
        SetBoxCollider(false);
        MarkBreak();
        StartHpZeorAction();
        // This comes on top of the blockPoint that DeleteSkillTurn already took from each skill
        // during the break action.
        if (CharMgr* chars = Gm().CharMgr())
            for (Character* c : chars->GetCharacter())
                if (c->skill) c->skill->MinusSkillTurn(1000);
        return;
    }
    ReduceHp(ball);
    PlayHitAnimation();
    PlaySound();
    BreakIfSpent();
}

void BlockBaseCtrl::ReduceHp(eng::GameObject* ball) {
    auto* b = ball ? ball->GetComponent<BallCtrl>() : nullptr;
    // A ball takes its BallPower, and an object without BallCtrl takes 1. With 3 hit points and
    // power 5 the value becomes -2; it is BreakIfSpent, called later by HP_Check, that sets it to
    // 0.
    blockHp_ -= b ? b->BallPower : 1;
    // The number may read 0 or below for the moment the block breaks.
    SetHpText();
    if (UIMgr* ui = Gm().UIMgr()) ui->setHitNum();
    if (WallMgr* wm = WallMgr::Find(wallMgr_)) wm->init();
    ChameleonHp();
}

void BlockBaseCtrl::PlayHitAnimation() {
    if (animator) animator->SetTrigger("isCrash");
}

void BlockBaseCtrl::PlayShake() {
    if (animator) animator->SetTrigger("doShake");
}

void BlockBaseCtrl::SkillMarshmallow() {
    GameModeBase* mode = Gm().GameMode();
    if (!mode || !mode->TakesItemFlights()) {
        eng::Debug::LogError("error marshmellow");
        return;
    }
    // Balls must not hit the block while it flies.
    SetBoxCollider(false);
    // Without a bottom wall the target is the block's own position, so the tween still runs its
    // time and the mode still gets its report.
    eng::Vector3 to = transform()->position();
    if (eng::GameObject* wall = eng::GameObject::Find(PlayNames::kBottomWall))
        to = wall->transform()->position();
    // The mode or the block may be gone before the flight ends, so the callback holds Refs and
    // tests the mode first.
    eng::Ref<GameModeBase> target(mode);
    eng::Ref<eng::GameObject> self(gameObject());
    eng::Tween::MoveTo(gameObject(), {to.x, to.y}, kFlightSeconds)
        .Ease(eng::Ease::InOutCubic)
        .OnComplete([target, self] {
            if (target) target->FinishMarshmallow(self.get());
        });
}

void BlockBaseCtrl::SetBoxCollider(bool on) {
    ForEachCollider(gameObject(), [on](eng::Collider2D& c) {
        // The base version also makes the colliders solid, whichever way it switches them; a block
        // that must stay a trigger has to override it, as the black hole does.
        c.set_isTrigger(false);
        c.set_enabled(on);
    });
}

void BlockBaseCtrl::SetColliderTrigger(bool on) {
    ForEachCollider(gameObject(), [on](eng::Collider2D& c) { c.set_isTrigger(on); });
}

void BlockBaseCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    HP_Check(collision.gameObject());
}

void BlockBaseCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    // The tag is looked for on the object with the rigidbody, since the collider may sit on a
    // child of the ball.
    eng::Rigidbody2D* body = other.attachedRigidbody();
    HP_Check(body ? body->gameObject() : other.gameObject());
}

void BlockBaseCtrl::HitBombReduceHp(int damage) {
    if (objTextBlockBombHp) {
        // Damage of 12 is shown as -12 until the animation's HideBombHp event or a pool reset
        // clears it.
        SetLabel(objTextBlockBombHp, std::to_string(-damage));
        if (animator) {
            float z = transform()->localRotationZ();
            // A turned block needs the animation made for its angle; a rotation other than exactly
            // 90, 180 or 270 plays the plain one.
            animator->SetTrigger(z == 90.f    ? "DoAniBomb_90"
                                 : z == 180.f ? "DoAniBomb_180"
                                 : z == 270.f ? "DoAniBomb_270"
                                              : "DoAniBomb");
        }
    }
    // Unlike a ball's hit this stops at zero: 5 hit points less 12 damage gives 0.
    blockHp_ = std::max(0, blockHp_ - damage);
    ChameleonHp();
    SetHpText();
}

void BlockBaseCtrl::HideBombHp() {
    if (objTextBlockBombHp) SetLabel(objTextBlockBombHp, "");
}

void BlockBaseCtrl::BreakIfSpent() {
    if (blockHp_ > 0) return;
    blockHp_ = 0;
    // Marked before the break actions run, so a hit that arrives during them is ignored.
    MarkBreak();
    PlayBlockDeleteSound();
    SetBoxCollider(false);
    StartHpZeorAction();
}

void BlockBaseCtrl::HitBomb(int damage) {
    // A block that already broke or paid (a second blast in the same volley) pays nothing more.
    if (isBreak_) return;
    HitBombReduceHp(damage);
    PlaySound();
    BreakIfSpent();
}

bool BlockBaseCtrl::CheckHpZero() {
    // Resets the value to 0 and plays the break sound, but does not mark the break; isHpZero does
    // the same without the sound.
    if (blockHp_ > 0) return false;
    blockHp_ = 0;
    PlayBlockDeleteSound();
    return true;
}

bool BlockBaseCtrl::isHpZero() {
    if (blockHp_ > 0) return false;
    blockHp_ = 0;
    return true;
}

void BlockBaseCtrl::ChameleonHp() {
    // A chameleon shows its own number, so it is kept equal to the block's after each loss.
    if (isChameleon && chamelCtrl_) chamelCtrl_->set_BlockHp(blockHp_);
}

// ---------------------------------------------------------------- breaking

void BlockBaseCtrl::StartHpZeorAction() {
    // Marked again because a subclass may enter here without passing BreakIfSpent; a repeated call
    // changes nothing.
    MarkBreak();
    CreateBlockHitParticle();
    EndHpZeorAction();
}

void BlockBaseCtrl::EndHpZeorAction() {
    MarkBreak();
    PulsBlockPoint();
    DeleteSkillTurn();
    BlockMgr* board = Gm().BlockMgr();
    // The chameleon goes first, while the link is still set: initBlock clears it when the block is
    // reset.
    if (chamelCtrl_ && board) board->PushObjectOne(chamelCtrl_->gameObject());
    if (board) board->PushObjectOne(gameObject());
}

void BlockBaseCtrl::CreateBlockHitParticle() {
    if (objBlockHitParticle.empty()) return;
    eng::Resources::Instantiate(objBlockHitParticle, WorldPos());
}

void BlockBaseCtrl::DeleteSkillTurn() {
    CharMgr* chars = Gm().CharMgr();
    if (!chars) return;
    // Each skill's wait drops by the points of the block, so a block worth 3 counts three times as
    // much as a plain one.
    for (Character* c : chars->GetCharacter())
        if (c->skill) c->skill->MinusSkillTurn(blockPoint);
}

void BlockBaseCtrl::PulsBlockPoint() {
    GameMgr& g = Gm();
    g.DeleteBlockPoint += blockPoint;
    DataMgr* data = DataMgr::Instance();
    if (!data || !data->DataPointBlockText) return;
    int index = -1;
    // Finds the last row reached, which needs rows sorted by blocknum. With rows at 5, 10 and 20
    // and a total of 12, the loop stops at 20 and leaves index 1, the row of 10. A jump from 4 to
    // 12 therefore passes over the text of 5.
    for (const PointTextDataClass& row :
         data->DataPointBlockText->rootData.PointTextClass.ListPointTextData) {
        if (row.blocknum > g.DeleteBlockPoint) break;
        pointText = row;
        ++index;
    }
    if (index < 0) return;
    auto i = static_cast<size_t>(index);
    if (g.bSugarCombo.size() <= i) g.bSugarCombo.resize(i + 1, false);
    // Each threshold is rewarded once; later blocks find its flag set until the next row is
    // reached.
    if (g.bSugarCombo[i]) return;
    g.bSugarCombo[i] = true;
    ShowSugarComboText(pointText.blocknum);
}

void BlockBaseCtrl::ShowSugarComboText(int threshold) {
    GameMgr& g = Gm();
    if (threshold > 8)
        if (eng::SkeletonAnimation* witch = g.AniMgr() ? g.AniMgr()->WitchAni.get() : nullptr)
            if (witch->AnimationName() != "angry") witch->state().SetAnimation(0, "angry", true);
    DataMgr* data = DataMgr::Instance();
    const PointTextDataClass* row =
        data && data->DataPointBlockText ? data->DataPointBlockText->dicData.Find(threshold) : nullptr;
    if (!row) return;
    if (GameModeBase* mode = g.GameMode()) mode->SetGoldNum(row->blockgold);
    if (UIMgr* ui = g.UIMgr()) ui->SetBlockPoint(row->text, row->soundfile);
}

// ---------------------------------------------------------------- sound

SoundMgr::eSound BlockBaseCtrl::HitSoundOf(BT kind) {
    return BlockKinds::Of(kind).hitSound;
}

void BlockBaseCtrl::PlaySound() {
    GameMgr& g = Gm();
    SoundMgr* sound = g.SoundMgr();
    if (!sound) return;
    // A mode with its own ball sound wins over the block's kind.
    const std::optional<SoundMgr::eSound> mode = ModeHitSound(g.eModeName);
    sound->PlaySfxSound(mode ? *mode : HitSoundOf(blockType_));
}

void BlockBaseCtrl::PlayBlockDeleteSound() {
    if (SoundMgr* sound = Gm().SoundMgr()) sound->PlaySfxSound(eSoundName);
}

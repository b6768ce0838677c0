#include <gtest/gtest.h>

#include <cmath>

#include "../EndTestSupport.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "play/PlayOptionCtrl.h"

using endtest::EndScene;

namespace {

bool On(eng::GameObject* button) {
    return button->GetComponent<eng::BoxCollider>()->enabled();
}

void Fire(EndScene& s) {
    eng::Vector3 p = s.gm()->ObjFirstDownBall()->transform()->position();
    eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint({p.x + 100, p.y + 300, 0});
    s.h.Touch(eng::test::Harness::Phase::Began, {at.x, at.y});
    s.h.Step();
    s.h.Touch(eng::test::Harness::Phase::Ended, {at.x, at.y});
    s.h.Step(3);
}

}  // namespace

// Between volleys the options pause and give back what was open.
TEST(ActiveOption, PausesAndGivesBackTheAim) {
    EndScene s;
    s.Start();
    UIMgr* ui = s.ui();
    s.mode()->ActiveOption();
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(ui->objPlayOption->activeSelf());
    EXPECT_FALSE(ui->objTouchControl->activeSelf());
    EXPECT_FALSE(On(ui->objReturnButton.get()));
    EXPECT_FALSE(On(ui->OptionBtn.get()));
    s.mode()->ActiveOption();
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(ui->objPlayOption->activeSelf());
    EXPECT_TRUE(ui->objTouchControl->activeSelf());
    EXPECT_TRUE(On(ui->OptionBtn.get()));
}

// In the middle of a volley the aim stays closed after the options; with the quit question open only the
// question closes and the game stays paused.
TEST(ActiveOption, RestoresTheStateFromBeforeThePause) {
    EndScene s;
    s.Start();
    UIMgr* ui = s.ui();
    Fire(s);
    ASSERT_FALSE(ui->objTouchControl->activeSelf());
    const bool returnOn = On(ui->objReturnButton.get());
    eng::GameObject* question = ui->objPlayOption->GetComponent<PlayOptionCtrl>()->objYesNoPopUp;
    ASSERT_FALSE(question->activeSelf());
    s.mode()->ActiveOption();
    question->SetActive(true);
    s.mode()->ActiveOption();
    EXPECT_FALSE(question->activeSelf());
    EXPECT_TRUE(ui->objPlayOption->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0);
    s.mode()->ActiveOption();
    EXPECT_FALSE(ui->objPlayOption->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(ui->objTouchControl->activeSelf());
    EXPECT_EQ(On(ui->objReturnButton.get()), returnOn);
    // The volley goes on to its end and the aim comes back then.
    EXPECT_TRUE(s.WaitForAim(3000));
}

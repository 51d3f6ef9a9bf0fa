/*
 * Runs the animation bench, the hammer workshop and the older seat models in a launched engine and
 * checks how long each routine lasts and what it leaves on the scene. A test first opens a scene,
 * which stores that scene's script; the timing helper then starts routines on that same script, so
 * opening has to come first. Durations are read from the engine's clock and compared with a small
 * slack. The last test leaves animation aside and covers saving, loading and bounds in the seat
 * models.
 */
#include "support/journey/Journey.h"
#include "table/sandbox/FiveSeatModels.h"
#include "table/sandbox/NewPlayerController.h"
#include "table/sandbox/WorkshopSceneScript.h"
#include "table/seats/DisabledState.h"

class Sandbox : public Journey {
public:
    // The cast is unchecked: Script must be the very type found by GetComponent, and the scene
    // must hold one. The reference stays good only while script_ does.
    template <class Script>
    Script& Open(const QString& scene) {
        Launch();
        Engine::Get().LoadScene(scene);
        WaitForScene(scene);
        script_ = Engine::Get().SceneRoot()->GetComponent<Script>();
        return static_cast<Script&>(*script_);
    }

    double SecondsTaken(Routine routine) {
        const double start = Time().Now();
        const RoutineHandle run = script_->StartRoutine(std::move(routine));
        // A routine that is over as soon as it is started skips the wait, so it measures as
        // exactly 0. The sheet animation given 0 relies on this.
        if (run.IsRunning()) WaitFor([&] { return !run.IsRunning(); });
        return Time().Now() - start;
    }

private:
    Ref<SceneComponent> script_;
};

TEST_F(Sandbox, TheBenchOpensWithItsSheetAndBanner) {
    auto& bench = Open<NewPlayerController>("animation_bench");
    bench.StartRoutine(bench.WheelAnim());
    bench.StartRoutine(bench.ScaleRotate());
    bench.StartRoutine(bench.DiagonalYelloTranslate(nullptr, bench.StartSource, bench.EndTarget, 3));
    Snapshot("animation_bench", 2.2);
    EXPECT_GE(bench.TextW->LocalScale().y(), bench.MaxSize);
    EXPECT_TRUE(bench.ChipAnimation1->IsActiveSelf());
    EXPECT_TRUE(Find("ring"));
    EXPECT_LT(bench.Wheel->Angle(), -120);
    EXPECT_TRUE(Logged("ProgressAngle-15"));

    // The chip and the ring were present at the first look; after nine more seconds both must have
    // cleared themselves away.
    Step(9);
    EXPECT_FALSE(bench.ChipAnimation1->IsActiveSelf());
    EXPECT_FALSE(Find("ring"));
    EXPECT_EQ(SecondsTaken(bench.sheetAnimation(bench.ChipAnimation1, 0)), 0);
    EXPECT_FALSE(NewPlayerController::ValueWrapper<bool>::Unwrap(nullptr));
}

TEST_F(Sandbox, TheBenchsRoutinesEndWithEverythingInPlace) {
    auto& bench = Open<NewPlayerController>("animation_bench");
    // The place is noted before the move, since the plate has to end where it began and not merely
    // stop after two seconds.
    const Vec2 plate = bench.NamePlate->Position();
    EXPECT_NEAR(SecondsTaken(bench.NamePlateMove(bench.NamePlate, 2)), 2, 0.05);
    EXPECT_EQ(bench.NamePlate->Position(), plate);

    SecondsTaken(bench.DaigonalRotateAnimation(bench.ProfileBackground, 2));
    EXPECT_EQ(bench.ProfileBackground->Angle(), 0);
    EXPECT_NEAR(SecondsTaken(bench.ProgressAnim()), 10, 0.05);
    EXPECT_NEAR(SecondsTaken(bench.DiagonalImageFill(bench.ProgressTimer, 4)), 4, 0.05);
    EXPECT_NEAR(bench.ProgressTimer->Fill(), 0, 1e-9);
    EXPECT_NEAR(bench.ProgressTimer->Color().red(), 151, 2);

    // Noted before both card routines, so it also serves for the distribution below, whose last
    // place is Card53.
    const Vec2 lastCard = bench.Card53->Position();
    // Fifteen moves of half a second make 7.5 seconds. The slack is wider than for a single move
    // because each of them may overrun a little.
    EXPECT_NEAR(SecondsTaken(bench.Move()), 15 * 0.5, 0.6);
    EXPECT_NEAR(SecondsTaken(bench.MoveCard()), 3 * 0.2, 0.15);
    EXPECT_EQ(bench.Card53->Position(), lastCard);
    EXPECT_EQ(bench.Card53->Angle(), 0);

    const std::vector<Ref<SceneObject>> places{bench.Card11, bench.Card21, bench.Card53};
    // The newest child of the canvas is the card dealt last, so it must lie on the last place in
    // the list, while the source hides once it is done.
    EXPECT_NEAR(SecondsTaken(bench.cardDistributeAnimation(bench.CardSource, bench.CardSource, places, 6)), 5, 0.1);
    EXPECT_EQ(bench.ParentCanvas->Children().back()->Position(), lastCard);
    EXPECT_FALSE(bench.CardSource->IsActiveSelf());
}

TEST_F(Sandbox, TheWorkshopThrowsItsHammerAndPacksItsCards) {
    auto& shop = Open<WorkshopSceneScript>("workshop");
    EXPECT_TRUE(Logged("Starthello"));
    const Vec2 start = shop.SourceHammer->Position();
    EXPECT_NEAR(SecondsTaken(shop.MoveHammer2()), 10, 0.15);
    EXPECT_EQ(shop.SourceHammer->Position(), start);
    EXPECT_TRUE(shop.TargetHammer->IsActiveSelf());

    EXPECT_NEAR(SecondsTaken(shop.HammerAnim(shop.SourceHammer, shop.FirstStop, shop.TargetHammer)), 1.9, 0.1);
    // The hammer stays on the target but is hidden there, whereas MoveHammer2 above brings it back
    // to its start.
    EXPECT_EQ(shop.SourceHammer->Position(), shop.TargetHammer->Position());
    EXPECT_FALSE(shop.SourceHammer->IsActiveSelf());

    const Ref<PlayerController> seat = shop.Player;
    const Vec2 card = seat->Card1->Position();
    SecondsTaken(seat->Move());
    EXPECT_LT(Distance(seat->Card1->Position(), card), 0.01);
    EXPECT_NEAR(SecondsTaken(seat->playerHighlightAnimation(seat->Card1, seat->Card2, seat->Card3)), 3, 0.05);
    EXPECT_NEAR(SecondsTaken(shop.ShowCardAnim()), 7, 0.05);
    // Move returns the card to its place, but ShowCardAnim leaves it further right, so the
    // starting point must be taken before either.
    EXPECT_GT(seat->Card1->Position().x(), card.x());

    SecondsTaken(shop.SetImageFromURL("http://" + Link::kServerHost + "/avatars/avatar_2.png", seat->PlayerImage));
    EXPECT_FALSE(seat->PlayerImage->GetPicture().Image().isNull());
    Snapshot("workshop");
}

TEST_F(Sandbox, TheOlderSeatModelsKeepASeat) {
    const Ref<PlayerController> seat = Open<WorkshopSceneScript>("workshop").Player;
    const PlayerControllerRecord saved{
        .Name = "Ravi", .Chips = "1200.5", .Hammers = 3, .ChaalType = 1, .PlayerType = 1};
    seat->DeSerializePlayer(saved);
    // Compared as written JSON, so a field lost on the way in or out shows up as a difference in
    // the text.
    EXPECT_EQ(Json::Write(seat->SerlializePlayer()), Json::Write(saved));
    // Half a chip is rounded up here: 1200.5 reads 1,201.
    EXPECT_EQ(TextOf("chips"), "1,201");
    EXPECT_TRUE(Find("seen") && Find("packed"));
    EXPECT_EQ(seat->PlayerImage->Color(), DisabledState::DeActiveColor);

    auto& manager = Get<PlayerManager>("workshop");
    manager.init();
    EXPECT_EQ(manager.PlayerTable.at(0), seat);
    // A list of one seat is still accepted and kept; the wrong length is only logged.
    EXPECT_EQ(NewPlayerContainer({seat}).Players.size(), 1u);
    EXPECT_TRUE(Logged("Please input proper length array"));

    PlayerStructure table;
    table.Add(4, {.ID = 9});
    EXPECT_EQ(table.Get(4)->ID, 9);
    // Index 4 is taken and 5 is refused, with both an exception and a line in the log.
    EXPECT_THROW(table.Add(5, {}), std::out_of_range);
    EXPECT_TRUE(Logged("index out of bound"));
}

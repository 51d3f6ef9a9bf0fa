/*
 * Drives single seats, the pot and the spare stake through what happens in a hand, and checks what
 * is shown, saved, sounded and left behind. Most tests deal to a seat, start an effect, step the
 * clock to a chosen moment and look at the scene by object name. Seat 0 is the player's own and
 * differs from the rest: it shows its faces after a look, saves its chips and sounds the timer.
 * Several tests cut an effect short on purpose, because a seat is used again by the next occupant
 * and must come back to rest.
 */
#include "platform/engine/EventManager.h"
#include "table/seats/SeatsFixture.h"
#include "table/widgets/ChalView.h"
#include "table/widgets/PotPanel.h"

using testing::Each;
using testing::ElementsAre;

namespace {

PlayerDataModel Profile(const QString& name, const QString& score, int avatar = 1) {
    PlayerDataModel profile;
    profile.UserName = name;
    profile.Score = score;
    profile.Hammer = "45";
    profile.ProfilePicUrl = QString("http://%1/avatars/avatar_%2.png").arg(Link::kServerHost).arg(avatar);
    return profile;
}

// Score less Difference is what the seat holds: 900 - 200 = 700.
UserData Snapshotted(const QString& state, bool seen) {
    return {.ActorDetail = {.PlayerState = state, .PlayerType = "D", .IsCardSeen = seen},
            .Score = 900,
            .Difference = 200,
            .Hammer = "3",
            .Cards = Seats::kDealt,
            .FinalCards = Seats::kFinal};
}

bool IsWhite(const Sprite* face) {
    return face->Color() == Qt::white;
}

}  // namespace

TEST_F(Seats, ShowAnOccupantAndLeaveNothingToTheNext) {
    PlayerDataModel profile = Profile("Corwen Ashby 2", "1500.75");
    profile.Difference.clear();
    Rival().SetData(profile, "Meera");
    EXPECT_EQ(TextOf("PlayerController1/name"), "Meera");
    EXPECT_EQ(Rival().Name, "Corwen Ashby 2");
    EXPECT_EQ(TextOf("PlayerController1/chips"), "1,500");
    // Waiting for the source to empty first makes the later return to "portrait" a real change
    // brought about by Hide.
    WaitFor([&] { return Rival().PlayerImage->Source().isEmpty(); });

    // A debt is kept in the score but shown as 0.
    Rival().SetScore(-5);
    EXPECT_EQ(TextOf("PlayerController1/chips"), "0");
    EXPECT_EQ(Rival().GetScore(), -5);
    // A score that can't be read throws before the name is touched, so the seat still shows Meera.
    EXPECT_THROW(Rival().SetData(Profile("Dev", "lots")), DecimalError);
    EXPECT_EQ(TextOf("PlayerController1/name"), "Meera");

    Click("PlayerController1/profile");
    EXPECT_EQ(TextOf("tapped"), "PlayerController1");

    // Every extra the seat can show is switched on before Hide, so that one left behind would be
    // found once the seat is shown again.
    Deal(Rival());
    Rival().SetDealer(true);
    Rival().ShowWaveView();
    Rival().PlayWinnerTextAnim();
    Rival().invitedText->SetActive(true);
    Rival().Hide();
    Rival().Show();
    EXPECT_EQ(Rival().PlayerImage->Source(), "portrait");
    for (const QString part : {"dealer", "timer", "hand", "winner", "invited"}) {
        EXPECT_FALSE(Find("PlayerController1/" + part)) << part.toStdString();
    }
}

TEST_F(Seats, TheOwnSeatSavesItsChipsTogetherWithThoseInTheBank) {
    PlayerDataModel profile = Profile("Asha", "10000");
    profile.Difference = "4000";
    PlayerConfig::SavePlayerData(profile);
    Me().SetData(profile);
    // The seat holds 10000 - 4000 = 6000. Taking half a chip leaves 5999.5, and saving adds the
    // 4000 back, which gives 9999.5.
    Me().SetScore(Me().GetScore() - Decimal::Parse("0.5"));
    Me().SetHammers(30);
    // Another seat's score must not reach the saved profile.
    Rival().SetScore(1);

    EXPECT_EQ(PlayerConfig::Player().Score, "9999.5");
    EXPECT_EQ(PlayerConfig::Player().Hammer, "30");
    Me().SetData(PlayerConfig::Player());
    // Loading drops the fraction: 9999.5 - 4000 is 5999.5 and comes back as 5999.
    EXPECT_EQ(Me().GetScore(), 5999);
}

TEST_F(Seats, TheTurnTimerWarnsAndRunsOut) {
    QObject listener;
    int ends = 0;
    NotificationCenter::Default().AddObserver(&listener, PlayerController::WAVE_ANIM_END, [&] { ++ends; });

    // The argument is the number of seconds already gone from a turn of thirty. The first step
    // counts a second at once, hence a fill of 29/30.
    Start(Me().RunWaveAnim(0));
    EXPECT_NEAR(Me().WaveView->Fill(), 29.0 / 30, 1e-6);
    // The steps stop half a second to either side of a change: green at 19.5, red at 20.5, running
    // at 28.5 and over at 29.5.
    Step(19.5);
    EXPECT_EQ(Me().WaveView->Color(), Me().Green);
    Step(1);
    EXPECT_EQ(Me().WaveView->Color(), Me().Red);
    EXPECT_EQ(handset.sounds.count("time_up"), 0);
    Step(8);
    EXPECT_EQ(ends, 0);
    Step(1);
    EXPECT_EQ(ends, 1);

    // With 29 seconds gone the turn ends at once. This is a rival's timer, so the single vibration
    // and the nine sounds come from the own turn, one for each second from 21 to 29.
    Start(Rival().RunWaveAnim(29));
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(handset.vibrations, 1);
    EXPECT_EQ(handset.sounds.count("time_up"), 9);

    // A turn resumed with ten seconds gone: the rest of it, and nothing from another seat's timer on the handset.
    Start(Rival().RunWaveAnim(10));
    // Ten seconds are gone already, so 9.5 and 10.5 here are the same marks as 19.5 and 20.5 in a
    // full turn.
    Step(9.5);
    EXPECT_EQ(Rival().WaveView->Color(), Rival().Green);
    Step(1);
    EXPECT_EQ(Rival().WaveView->Color(), Rival().Red);
    Step(8);
    EXPECT_EQ(ends, 2);
    Step(1);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(handset.vibrations, 1);
    EXPECT_EQ(handset.sounds.count("time_up"), 9);
}

TEST_F(Seats, StakesFlyToThePotWhichKeepsTheNewestSeven) {
    // Each flight ends before the next begins, so the stakes land in order. Of nine, 1,000 and
    // 2,000 are dropped, and the oldest one left is 3,000.
    for (int stake = 1; stake <= 9; ++stake) Finish(Rival().MoveChaalView(stake * 1000));
    SceneObject& pot = Get("CoinPanel");
    ASSERT_EQ(pot.Children().size(), 7u);
    EXPECT_EQ(pot.Children()[0]->GetComponentInChildren<Label>()->Text(), "3,000");
    EXPECT_LT(Distance(Rival().ChaalView->Position(), Rival().ChaalViewDest->Position()), 3);

    const RoutineHandle flight = Start(Rival().MoveChaalView(1));
    // The stake is destroyed in mid-flight; its routine has to end by itself and not go on moving
    // an object that is gone.
    pot.DestroyChildren();
    Step(0.1);
    EXPECT_FALSE(flight.IsRunning());
}

TEST_F(Seats, TheShowMarkerComesHomeEvenAfterAStoppedFlight) {
    const Vec2 home = Rival().ShowView->Position();
    const RoutineHandle stopped = Start(Rival().ShowViewAnim(Me().ShowView));
    Step(0.2);
    // Stopped here, the marker is left part of the way across. The second flight must still return
    // to the true home and not to the point where it was picked up.
    stopped.Stop();
    Finish(Rival().ShowViewAnim(Me().ShowView));
    EXPECT_EQ(Rival().ShowView->Position(), home);
    EXPECT_FALSE(Find("showMarker"));
}

TEST_F(Seats, ALookShowsTheDealtCardsAndAShowTheFinalOnes) {
    QObject listener;
    int asked = 0;
    NotificationCenter::Default().AddObserver(&listener, MyPlayerController::CARD_SEE, [&] { ++asked; });
    Deal(Me());
    Deal(Rival());
    Me().ShowSeeCardsButton();
    Click("PlayerController0/see");
    // The click only announces the wish to look; the cards stay face down until SeeCard is called.
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(FacesOf(Me()), Each("playcard"));

    Me().SeeCard();
    Rival().SeeCard();
    Step(1);
    EXPECT_THAT(FacesOf(Me()), ElementsAre("cards/2_14", "cards/1_7", "cards/0_9"));
    // A rival's look changes the mark from blind to seen but gives nothing away: the backs stay.
    EXPECT_THAT(FacesOf(Rival()), Each("playcard"));
    EXPECT_TRUE(Find("PlayerController1/seen"));
    EXPECT_FALSE(Find("PlayerController1/blind"));

    Me().StartSeeCardAnimation();
    Step(1);
    // The show turns up the final hand, in which the wild 9 has become a 13.
    EXPECT_EQ(Me().Card3->Source(), "cards/0_13");
}

TEST_F(Seats, WildCardsFlashUntilTheyAreStopped) {
    Deal(Me());
    Me().SeeCardJoker();
    Step(0.6);
    EXPECT_EQ(Get<Sprite>("standIn").Source(), "cards/0_13");
    EXPECT_FALSE(Me().finalCard1->IsActiveSelf());
    EXPECT_TRUE(IsWhite(Me().Card1));
    EXPECT_FALSE(IsWhite(Me().Card3));

    Me().ShowCardsValues();
    Me().SetFinalCards(kFinal);
    Step(0.3);
    EXPECT_TRUE(IsWhite(Me().Card3));
    EXPECT_FALSE(Find("standIn"));

    // The flashing is ended once by running out, within 7.4 seconds, and once by the seat being
    // hidden. Either way the card must get its white back.
    for (const bool leaves : {false, true}) {
        Me().HighCards();
        Step(0.5);
        EXPECT_FALSE(IsWhite(Me().Card3));
        leaves ? Me().Hide() : Step(6.8);
        Step(0.1);
        EXPECT_TRUE(IsWhite(Me().Card3));
    }
}

TEST_F(Seats, CardsComeToRestWhicheverAnimationCutsAnotherShort) {
    PlayerController& seat = Rival();
    Deal(seat);
    // Measured in scene coordinates, so a leftover shift or scale shows, even one that sits on a
    // parent of the card.
    const auto outline = [&] { return seat.Card3->mapRectToScene(seat.Card3->boundingRect()); };
    const QRectF atRest = outline();
    const std::vector<std::function<void()>> moves{[&] { seat.StartSeeCardAnimation(); }, [&] { seat.SeeCard(); },
                                                   [&] { Pack(seat); }, [&] { Start(seat.MoveCard(2)); }};
    // All sixteen ordered pairs are tried, each move also against itself. The first is cut off
    // after 0.15 seconds, while it is still under way.
    for (const auto& first : moves) {
        for (const auto& second : moves) {
            first();
            Step(0.15);
            second();
            Step(1);
            seat.ResetCardImages();
            seat.ResetCardAnimator();
            EXPECT_LT(Distance(outline().topLeft(), atRest.topLeft()), 0.01);
            EXPECT_NEAR(outline().width(), atRest.width(), 0.01);
        }
    }
}

TEST_F(Seats, AreRestoredInTheMiddleOfAHand) {
    Me().RestorePlayer(Snapshotted("Active", false));
    EXPECT_TRUE(Find("PlayerController0/see"));
    EXPECT_TRUE(Find("PlayerController0/dealer"));
    EXPECT_EQ(Me().GetScore(), 700);
    // Restoring again over the same seat must also take away what the first call put up, such as
    // the button for looking.
    Me().RestorePlayer(Snapshotted("Active", true));
    EXPECT_FALSE(Find("PlayerController0/see"));
    EXPECT_EQ(Get<Sprite>("PlayerController0/card3").Source(), "cards/0_9");

    seats[1]->RestorePlayer(Snapshotted("Active", true));
    seats[2]->RestorePlayer(Snapshotted("Pack", false));
    seats[3]->RestorePlayer(Snapshotted("InActive", false));
    EXPECT_TRUE(Find("PlayerController1/seen"));
    // A rival who has looked is restored with the mark alone; the card still shows its back.
    EXPECT_EQ(Get<Sprite>("PlayerController1/card1").Source(), "playcard");
    EXPECT_TRUE(Find("PlayerController2/packed"));
    // Someone inactive has no cards in this hand and is greyed out, unlike one who packed and
    // carries the mark for it.
    EXPECT_FALSE(Find("PlayerController3/card1"));
    EXPECT_EQ(seats[3]->PlayerImage->Color(), DisabledState::DeActiveColor);
}

TEST_F(Seats, ThePotAppearsWholeAndReturnsFromAWinner) {
    const Ref<PotPanel> pot = Engine::Get().SceneRoot()->GetComponentInChildren<PotPanel>();
    pot->startShowPotAnimation();
    // Showing the pot outright has to win over the growing animation just started, or the image
    // would stay at a partial scale.
    pot->ShowPot();
    Step(0.5);
    EXPECT_EQ(pot->ChipsPotImage->scale(), 1);

    pot->PlayWinnerAnim(2);
    // At 0.9 seconds the pot is still away from its place; by 1.1 it is hidden, with position,
    // drawing order and text opacity put back for the next hand.
    Step(0.9);
    EXPECT_NE(pot->Object()->Position(), pot->Position);
    Step(0.2);
    EXPECT_FALSE(Find("pot"));
    EXPECT_EQ(pot->Object()->Position(), pot->Position);
    EXPECT_EQ(pot->Object()->SiblingIndex(), pot->SiblingIndex);
    EXPECT_EQ(pot->ChipsText->Color().alpha(), 255);
}

TEST_F(Seats, TheSpareStakeFliesOnceAndHides) {
    QObject listener;
    int collected = 0;
    EventManager::Listen(&listener, "chipCollectFinish", [&] { ++collected; });
    ChalView& stake = Get<ChalView>("spareStake");
    stake.initChalView();
    // Stopping when nothing runs must be harmless and must not announce a finish: the count below
    // is still one.
    stake.stopChipCollectAnimation();
    stake.startChipCollectAnimation();
    Step(1.6);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(Find("spareStake"));
    EXPECT_EQ(stake.Object()->Position(), stake.startPosition);
}

TEST_F(Seats, AFullTablePlaysEveryEffect) {
    const QStringList names{"Asha", "Meera", "Venkatanarasimha Raju", "Kiran", "देवेन्द्र", "Noor", "WWWWWWWWWWWWWWWW"};
    for (int index = 0; const auto& seat : seats) {
        seat->SetData(Profile(names[index], index % 3 == 2 ? "1234567890" : "42800", index + 1));
        Deal(*seat);
        seat->ShowChaalAmountView(index % 2 ? 200 : 1280000, index % 2 ? 0 : 1);
        // Even seats have looked, except seat 0, which stays blind so that its button for looking
        // can be shown.
        if (index > 0 && index % 2 == 0) seat->SeeCard();
        Finish(seat->MoveChaalView(200));
        ++index;
    }
    const Ref<PotPanel> pot = Engine::Get().SceneRoot()->GetComponentInChildren<PotPanel>();
    pot->ShowPot();
    pot->ChipsText->SetText("3,400");
    seats[3]->SetDealer(true);
    seats[4]->invitedText->SetActive(true);
    Me().ShowSeeCardsButton();
    Me().ShowWaveView();
    Start(Me().RunWaveAnim(6));
    Pack(*seats[5]);
    Snapshot("seats_blind", 1);

    // The language changes in the middle of the hand, so texts already on the table have to
    // follow.
    SwitchLanguage("Hindi");
    Me().HideWaveView();
    Me().SetFinalCards({{3, 12}, {1, 12}, {0, 13}});
    Me().SeeCardJoker();
    seats[4]->ShowWaveView();
    Start(seats[4]->RunWaveAnim(21));
    seats[2]->ShowHammer();
    Step(0.5);
    Start(seats[6]->MoveChaalView(6400));
    Start(seats[3]->ShowViewAnim(Me().ShowView));
    Snapshot("seats_wild_hindi");

    seats[4]->HideWaveView();
    // Seat 5 is left out because it has packed and has no cards to show.
    for (const int index : {0, 1, 2, 3, 4, 6}) {
        seats[index]->HideState();
        seats[index]->StartSeeCardAnimation();
    }
    Step(1);
    for (const int index : {0, 2, 4}) {
        seats[index]->PlayStarAnim();
        seats[index]->ShowWinnerWheal();
        seats[index]->PlayWinnerTextAnim();
        Start(seats[index]->PlayWhiteWinnerAnim());
    }
    Snapshot("seats_winner_burst", 0.1);
    Step(2);
    Start(Me().PlayDropChips());
    Snapshot("seats_winner");
    // By now the winner's text has grown to its size, while the sparkle and the star have switched
    // themselves off.
    EXPECT_GE(Me().TextW->LocalScale().y(), 110);
    EXPECT_FALSE(Me().WinnerSparkleImage->IsActiveSelf());
    EXPECT_FALSE(Me().WinnerWhiteStarImage->IsActiveSelf());
}

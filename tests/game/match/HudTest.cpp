/*
 * Checks the in-match HUD and the round results inside the real game scene, with the match clock
 * held so that a round lasts until the test ends it. Tests call the match's `InGameUI` directly or
 * raise a `CentralDispatch` event, run the world for a measured time, and read back labels,
 * colours and objects. Those about results set the seats first and then end the round, and
 * `AwaitPlay` carries them on into the next one. Widgets that a test wants by themselves are
 * spawned from packed content or inline YAML.
 */
#include "engine/device/Display.h"
#include "engine/media/AudioSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiDispatcher.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/MatchTest.h"
#include "game/match/hud/EmoteSelector.h"
#include "game/match/hud/InGameUI.h"
#include "game/match/hud/TimerExciterController.h"
#include "game/match/results/GameAwardsPlayerListItem.h"
#include "game/match/results/GameAwardsSceneController.h"
#include "game/match/results/GameResultsSceneController.h"
#include "game/match/results/GameResultsScoreItem.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/server/tasks/TaskManager.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/AppColors.h"
#include "game/ui/widgets/ObjectStreamEffect.h"
#include "game/ui/widgets/UITouchHand.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

class Hud : public MatchTest {
protected:
    void SetUp() override
    {
        Play();
        // This needs the match that `Play` has just brought up. With the clock held, a long
        // `RunFor` cannot run the round out, and `EndRound` sets the counter to zero itself.
        Match().DebugEnableTimer(false);
    }

    static InGameUI& Ui() { return *Match().mInGameUI; }
    // Looked up afresh on each call. The expiry test relies on a label dropping out of this list
    // once its flight is over.
    static std::vector<Ref<Text>> Floating() { return Ui().mFadeTextParent->GetComponentsInChildren<Text>(); }
    static bool HandShows() { return Ui().mUITouchHand->mTouchHandSection->IsActive(); }

    int CountRoots(std::string_view name)
    {
        return int(std::ranges::count_if(world.FindComponents<Canvas>(),
                                         [&](const Ref<Canvas>& canvas) { return canvas->Name() == name; }));
    }

    // Rows come in hierarchy order, which is the order the tests take for the ranking on screen.
    static std::vector<Ref<GameResultsScoreItem>> Rows()
    {
        return Ui().mResultsScreen->Object().GetComponentsInChildren<GameResultsScoreItem>();
    }

    /// Each row as "seat:score", with a star for a winner.
    static Texts Board()
    {
        Texts board;
        for (const Ref<GameResultsScoreItem>& row : Rows()) {
            board.push_back(fmt::format("{}:{}{}", row->Seat().mPlayerNumber, row->mScoreText->GetText(),
                                        row->mWinnerEffects->IsActive() ? "*" : ""));
        }
        return board;
    }

    // Both arrays are indexed by seat number minus one. Scores and magnets have to be in place
    // before the round ends, since the results are made from them. A failed assertion in here only
    // leaves this helper, so the calling test runs on.
    void EndRoundWith(std::array<int, 4> scores, std::array<int, 4> magnets)
    {
        for (int seat = 1; seat <= 4; ++seat) {
            Seat(seat).SetScore(scores[seat - 1]);
            Seat(seat).mMagnets = std::uint8_t(magnets[seat - 1]);
        }
        EndRound();
        ASSERT_TRUE(RunUntil([] { return Ui().mResultsScreen->Object().IsActive(); }));
    }
};

// The threshold is a tenth of the density with the fraction dropped: 96 dots give 9.6 and so 9
// pixels, 300 give 30, and 0 falls back to the same 30.
TEST_F(Hud, APressBecomesADragAfterATenthOfAnInch)
{
    // A screen that reports no density is taken for a phone's, of 300 dots an inch.
    EXPECT_EQ(UiDispatcher::Current().mDragThreshold, 30);
    const struct {
        float dotsPerInch;
        int pixels;
    } cases[] = {{96, 9}, {300, 30}, {0, 30}};
    for (const auto& c : cases) {
        Display::Get().SetDotsPerInch(c.dotsPerInch);
        // The density must be set first, because the threshold is read straight after the scaler
        // is spawned, without a frame in between. Each case therefore spawns its own scaler.
        Spawn("EventSystemDragDPIScaler: {}");
        EXPECT_EQ(UiDispatcher::Current().mDragThreshold, c.pixels) << c.dotsPerInch << " dots an inch";
    }
}

TEST_F(Hud, ALevelsCardWhooshesInAsItFlies)
{
    const auto whooshes = [] {
        return std::ranges::count(AudioSystem::Get().Requests(), "ui_menu_forward_whoosh_in", &AudioRequest::name);
    };
    // The request log may already hold whooshes from the match's own start, so only the increase
    // counts.
    const auto before = whooshes();
    Spawn("extends: match/intros/saloon");
    Step();
    EXPECT_EQ(whooshes(), before + 1);
}

// Zero counts as no gain: it gets neither the plus sign nor the seat's colour. Labels are compared
// in the order of the calls. In the two-colour text only the second part carries a colour tag,
// written in capital hex digits.
TEST_F(Hud, AGainFloatsInTheSeatsColourAndAnythingElseInRed)
{
    for (const int score : {25, 0, -40})
        Ui().ShowFadingTextAt3DPosition(score, {0, 2, 10});
    Ui().ShowMultiColorFadingTextAt3DPosition("25", "x3", {0, 60, 10}, Color::FromHex(0), Color::FromHex(0x12abff));

    const auto labels = Floating();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ((Texts{labels[0]->GetText(), labels[1]->GetText(), labels[2]->GetText(), labels[3]->GetText()}),
              (Texts{"+25", "0", "-40", "25<color=#12ABFF>x3"}));
    EXPECT_EQ(labels[0]->GetColor(), Color::FromHex(0x289003, 0.85f));
    EXPECT_EQ(labels[1]->GetColor(), Color::FromHex(0xff0000, 0.85f));
    EXPECT_FLOAT_EQ(labels[3]->GetRect().AnchoredPosition().y, 250) << "a hit above the screen starts within it";
}

// A flight lasts more than 1 s and at most 1.3 s. At 2 s the 29 untouched labels are gone, while
// the reused one is only 1 s into its new flight. Had it kept its old timing, it would have
// vanished with the others.
TEST_F(Hud, TheThirtyFirstTextTakesTheOldestLabelForAWholeFlight)
{
    for (int i = 0; i < 30; ++i)
        Ui().ShowFadingText("old", {0, 0});
    // The old labels must still be flying when the next text comes, or a free one would serve and
    // nothing would be taken over.
    RunFor(1);
    Ui().ShowFadingText("new", {0, 0});
    EXPECT_EQ(Floating().size(), 30u);

    RunFor(1);
    ASSERT_EQ(Floating().size(), 1u);
    EXPECT_EQ(Floating()[0]->GetText(), "new");
    RunFor(0.3);
    EXPECT_TRUE(Floating().empty());
}

TEST_F(Hud, ASecondSplatNeitherDoublesNorProlongsTheFirst)
{
    Ui().PlayScreenSplat();
    RunFor(2);
    Ui().PlayScreenSplat();
    EXPECT_EQ(CountRoots("PR_CamEffect_Slime"), 1);
    // This check comes 4.1 s after the first splat but only 2.1 s after the second, so a splat
    // that started its time over would still be there.
    RunFor(2.1);
    EXPECT_EQ(CountRoots("PR_CamEffect_Slime"), 0);
}

// The reset at 5 s starts the wait again, so nothing shows 10.8 s into the test, and the hand
// appears between 5.8 and 6.2 s after the reset. Once it has been shown, neither `Init` nor a new
// `StartInactivity` brings it back, even after 7 s.
TEST_F(Hud, TheHandShowsAfterSixSecondsWithoutATapAndNeverAgain)
{
    RunFor(5);
    Ui().ResetInactivity();
    RunFor(5.8);
    EXPECT_FALSE(HandShows());
    RunFor(0.4);
    EXPECT_TRUE(HandShows());

    Ui().ResetInactivity();
    Ui().Init(1);
    Ui().StartInactivity();
    RunFor(7);
    EXPECT_FALSE(HandShows());
}

TEST_F(Hud, TheClockSitsInTheCornerAndItsDialKeepsTheFirstRoundsLength)
{
    TimerExciterController& clock = *Ui().mTimerExciter;
    EXPECT_EQ(clock.mMoverRect->AnchorMin(), Vec2(0, 1));
    // With false the dial keeps the 45 it had from the round already running. With true it takes
    // the first argument, 20, and not the third, 30.
    clock.CountdownStart(20, false, 20);
    EXPECT_EQ(clock.CountdownStop(false), 45);
    clock.CountdownStart(20, true, 30);
    EXPECT_EQ(clock.CountdownStop(false), 20);

    // Skipping puts the clock at its resting place at once, 50 right of and 50 below the upper
    // left corner.
    clock.CountdownSkip();
    EXPECT_EQ(clock.mMoverRect->AnchoredPosition(), Vec2(50, -50));
}

TEST_F(Hud, TheDamageDisplayKeepsTheFiveNewestLinesWhileItIsOn)
{
    Ui().DebugEnableDamageDisplay(true);
    // Switching on twice must not subscribe twice, or each line would appear double. One
    // switch-off is then enough to keep the 7 out.
    Ui().DebugEnableDamageDisplay(true);
    for (int i = 1; i <= 6; ++i)
        CentralDispatch::OnDebugObjectScoreDisplay.Raise(std::to_string(i));
    Ui().DebugEnableDamageDisplay(false);
    CentralDispatch::OnDebugObjectScoreDisplay.Raise("7");
    EXPECT_EQ(Ui().mDebugDamageDisplayText->GetText(), "6\n5\n4\n3\n2\n");
}

// Slot 0 holds an emoji and slot 1 is empty. Pressing the empty slot sends nothing and does not
// start the wait, so slot 0 sends at once. Its press at 0.3 s is dropped, and the one at 0.6 s
// goes through.
TEST_F(Hud, EmotesAreSentAtMostTwiceASecondUnlessAScreenTakesThePresses)
{
    using enum BFM_Enums::CosmeticType;
    GameManager::Instance()->playerProfile.emotes = {{Emoji, 0}, {Emoji, PlayerEmoteData::EMPTY_BITPOS}};
    const Ref<EmoteSelector> selector = Spawn("extends: match/hud/emote_slots")->GetComponent<EmoteSelector>();
    Step();
    const auto slots = selector->Object().GetComponentsInChildren<EmoteListItem>();
    ASSERT_EQ(slots.size(), 2u);
    std::vector<int> sent;
    CentralDispatch::OnPlayerEmote.Add(
        selector.Get(), [&sent](const PlayerEmoteData& emote, std::uint8_t) { sent.push_back(emote.bitPos); });

    slots[1]->OnButtonPress();
    slots[0]->OnButtonPress();
    RunFor(0.3);
    slots[0]->OnButtonPress();
    GameManager::Instance()->playerProfile.emotes[0].bitPos = 1;
    // The profile was changed in place, so the event has to announce it. The 1 sent afterwards
    // shows that the slot has followed.
    GameManager::Instance()->PlayerProfileUpdated.Raise();
    RunFor(0.3);
    slots[0]->OnButtonPress();
    EXPECT_EQ(sent, (std::vector{0, 1}));

    std::vector<int> taken;
    // With a callback set, presses go to it by slot index, for the empty slot too and without the
    // half-second wait. The count of sent emotes stays at 2.
    selector->SetOverrideCallback(Unowned([&taken](int index, const PlayerEmoteData&) { taken.push_back(index); }));
    slots[1]->OnButtonPress();
    slots[0]->OnButtonPress();
    EXPECT_EQ(taken, (std::vector{1, 0}));
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(Hud, ResultsTallyFromTheRoundBeforeAndKeepTheirOrderThroughTheSteals)
{
    // Rows are ranked by the scores before the steals, and each tally starts from zero in the
    // first round.
    EndRoundWith({900, 1000, 19, 0}, {2, 0, 0, 0});
    EXPECT_EQ(Board(), (Texts{"2:0", "1:0", "3:0", "4:0"}));
    EXPECT_FALSE(Ui().HandleBackButton());
    RunFor(1.5);
    EXPECT_EQ(Board(), (Texts{"2:1000", "1:900", "3:19", "4:0"}));
    RunFor(4);
    // Two magnets move 97 points from seat 2 to seat 1: 1000 becomes 903 and 900 becomes 997. Seat
    // 1 now wins and gets the star, yet its row stays second.
    EXPECT_EQ(Board(), (Texts{"2:903", "1:997*", "3:19", "4:0"}));

    AwaitPlay();
    EndRoundWith({1500, 1500, 19, 30}, {});
    // Tallies start from 997, 903, 0 and 19, the outcome after the steals, while the order already
    // follows the new scores. Seat 4 with 30 therefore stands above seat 3 with 19, and the tie at
    // 1500 puts seat 1 first.
    EXPECT_EQ(Board(), (Texts{"1:997", "2:903", "4:0", "3:19"}));
    RunFor(1.5);
    EXPECT_EQ(Board(), (Texts{"1:1500", "2:1500", "4:30", "3:19"}));
}

TEST_F(Hud, StolenPointsLeaveInThePalettesRedAndArriveWhite)
{
    EndRoundWith({900, 1000, 19, 0}, {2, 0, 0, 0});
    // Collects the labels in flight at this moment. Copies that are inactive are passed over.
    const auto flying = [] {
        std::vector<Ref<Text>> labels;
        for (const Ref<GameResultsScoreItem>& row : Rows()) {
            for (const Ref<SceneObject>& copy : row->mStealingEffect->mStreamedObjects) {
                if (copy->IsActive())
                    labels.push_back(copy->GetComponentInChildren<Text>());
            }
        }
        return labels;
    };
    ASSERT_TRUE(RunUntil([&] { return !flying().empty(); }));
    const Color leaving = flying().front()->GetColor();
    EXPECT_NEAR(leaving.r, AppColors::buttonRed.r, 0.01);
    EXPECT_LT(leaving.g, 0.2);
    // No frame has passed since `leaving` was read, so this is the same label. Holding on to it
    // lets its last colour be read after it has gone inactive. Green tells the two colours apart,
    // being low in the red and high in white.
    const Ref<Text> label = flying().front();
    ASSERT_TRUE(RunUntil([&] { return !label->Object().IsActive(); }));
    EXPECT_GT(label->GetColor().g, 0.8);
}

TEST_F(Hud, OnTheResultsTheAwardCardStandsBeforeThePlushAndAnEmojiBeforeTheCard)
{
    EndRoundWith({10, 20, 30, 40}, {});
    const Ref<GameResultsScoreItem> row = Rows().front();
    const auto layer = [](const Component& part) {
        return part.Object().GetComponentInParent<Canvas>()->SortingOrder();
    };
    const auto emojis = [&row] {
        std::vector<Ref<ParticleSystem>> found = row->Object().GetComponentsInChildren<ParticleSystem>();
        // Other particle systems in the row would spoil the comparison, so only those at the emoji
        // sorting order are kept.
        std::erase_if(found, [](const Ref<ParticleSystem>& particles) {
            return particles->mSortingOrder != PlayerController::kEmojiSortingOrder;
        });
        return found;
    };
    CentralDispatch::OnPlayerEmote.Raise({BFM_Enums::CosmeticType::Emoji, 5}, row->Seat().mPlayerNumber);
    ASSERT_TRUE(RunUntil([&] { return !emojis().empty(); }));
    const auto plush = row->mPlayerUI->mPlayer->Object().GetComponentsInChildren<MeshRenderer>();
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(plush.empty());
    const int card = layer(*row->mAccoladeBox);
    for (const Ref<MeshRenderer>& part : plush)
        EXPECT_LT(layer(*part), card) << part->Object().Name();
    for (const Ref<ParticleSystem>& emoji : emojis())
        EXPECT_GT(layer(*emoji), card);
}

TEST_F(Hud, EachRoundsResultsStartTheOneRoundTasksOver)
{
    DailyTaskDatabaseSO catalogue;
    // Entries within a tier differ only in their id, so it does not matter which one is picked.
    for (int id = 0; id < 9; ++id) {
        catalogue.SocialTasks.push_back({TaskType::CustomizeBanner, 2, id});
        catalogue.EasyTasks.push_back({TaskType::ShootTarget, 5, id});
        catalogue.MediumTasks.push_back({TaskType::ShootUniqueTargetSingleRound, 3, id});
    }
    BF_AssetServer::Instance()->DailyTaskDatabase = std::make_shared<DailyTaskDatabaseSO>(catalogue);
    TaskManager::UpdateTaskResponse(TaskResponse{UnixTime::FromSeconds(1714608000)});
    const auto uniqueTargets = [] { return TaskManager::GetCurrentTasks().at(2).mProgressAmount; };
    const Ref<SceneObject> duck = world.CreateObject("Duck");

    TaskManager::AddToTargetHitTask(*duck, TargetArea{});
    ASSERT_EQ(uniqueTargets(), 1);
    EndRoundWith({10, 0, 0, 0}, {});
    EXPECT_EQ(uniqueTargets(), 0);
    AwaitPlay();
    // The same duck counts again, so the memory of targets already hit is cleared along with the
    // progress.
    TaskManager::AddToTargetHitTask(*duck, TargetArea{});
    EXPECT_EQ(uniqueTargets(), 1);
}

TEST_F(Hud, ResultsThatEndBeforeTheStealsHaveBeenShownHandOnTheirOutcome)
{
    // Forty steals take 22 s.
    EndRoundWith({0, 2000, 19, 19}, {40, 0, 0, 0});
    // The next round begins long before forty steals could be shown. Seats 1 and 2 still hold 2000
    // between them, 1735 and 265, so the steals not yet shown are settled too.
    AwaitPlay();
    EXPECT_EQ(Seat(1).mScore, 1735);
    EXPECT_EQ(Seat(2).mScore, 265);
}

// A press during a transition must neither leave nor use up the way home. The forfeit count stays
// at 2 after it, and falls to 0 only when the back button succeeds.
TEST_F(Hud, HomePressedDuringATransitionStillWorksAfterIt)
{
    PrefManager::SetInt(PrefManager::kRecentForfeitKey, 2);
    PrefManager::SetBool(PrefManager::pref_seenDailyLimit, true);
    EndRoundWith({10, 20, 30, 40}, {});
    GameResultsSceneController& results = *Ui().mResultsScreen;
    results.mShareSection->SetActive(true);
    results.mGameAwards->Show(std::vector<ScoreItem>{{1, 10}, {2, 20}}, {}, Rows());
    EXPECT_EQ(PrefManager::GetDeviceLong(PrefManager::pref_appRatingGamesPlayed), 1);
    EXPECT_FALSE(PrefManager::GetBool(PrefManager::pref_seenDailyLimit));

    NavigationManager::BeginTransition();
    results.mGameAwards->OnButtonMainMenu();
    EXPECT_EQ(PrefManager::GetInt(PrefManager::kRecentForfeitKey), 2);
    NavigationManager::EndTransition();
    EXPECT_TRUE(Ui().HandleBackButton());
    EXPECT_EQ(NavigationManager::getCurrentLocation(), NavigationManager::mainMenuNode);
    EXPECT_EQ(PrefManager::GetInt(PrefManager::kRecentForfeitKey), 0);
}

TEST_F(Hud, AnAwardsRowShowsItsSeatAndThatSeatsAward)
{
    const Ref<SceneObject> object = Spawn(R"(
extends: ui/kit/canvas
GameAwardsPlayerListItem: {player: Plush, playerBanner: Banner, fillBG: Fill, winSection: Won, nonWinSection: Lost,
                           accoladeTitle: Award, accoladeSubtitle: Reason}
children:
  Plush: {extends: avatar/menu_plush}
  Banner: {extends: social/widgets/banner}
  Fill: {Image: {}}
  Won: {}
  Lost: {}
  Award: {Text: {}}
  Reason: {Text: {}}
)");
    GameAwardsPlayerListItem& row = *object->GetComponent<GameAwardsPlayerListItem>();
    row.Init({3, 100}, false);
    EXPECT_EQ(row.mAccoladeTitle->GetText(), "TAP HAPPY");
    EXPECT_EQ(row.mFillBG->GetColor(), Color::FromHex(0x6f32c4));
    EXPECT_EQ(row.mClientId, ZRNetworkSceneManager::Instance()->GetClientIdFromPlayerNumber(3));
    EXPECT_FALSE(row.mWinSection->IsActive());

    std::vector<Ref<SceneObject>> found{object};
    // The list goes in holding the parent and comes out with the match alone, so the search
    // replaces what was there.
    EXPECT_EQ(InGameUI::GetAllChildObjects(*object, "Won", found), 1) << "an inactive child is found too";
    EXPECT_EQ(found, std::vector{row.mWinSection});
}

} // namespace
} // namespace game

/*
 * Runs server calls against the scripted loopback server and checks what they leave on screen:
 * popups, the navigation lock and the progress indicator. PackScreen sends the call and notes,
 * when its answer arrives, whether navigation was still locked. The fixture turns the two progress
 * events of CentralDispatch into the flag busy. A test moves on with Exchange, which delivers the
 * waiting answers, or with Press, which also lets time pass around the click.
 */
#include "game/server/screens/ServerCall.h"

#include "engine/content/ContentSystem.h"
#include "engine/content/Localization.h"
#include "game/app/CentralDispatch.h"
#include "game/server/SessionTest.h"
#include "game/server/player/PlayerProfile.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr const char* kPackList = "secure/user/cosmetic/pack/list";

struct PackScreen : Tracked {
    void Load()
    {
        ServerCall{.retry = {this, &PackScreen::Load}}.SendUnlessCached(
            {ServerCacheDataType::PACKS_SUMMARY}, &RestLibrary::GetPackList, {this, &PackScreen::Show});
    }
    void Show(const PackResponse&) { shown += NavigationManager::IsInTransition(false) ? "locked " : "packs "; }

    std::string shown;
};

/// What a player sees of a server call, with the real popups and texts.
class ServerCallTest : public SessionTest {
protected:
    ServerCallTest()
    {
        // The real content is only the fallback, so the locale list that SessionTest put into
        // assets stays available beside it. The texts are reloaded after the source is switched,
        // so that they come from the new one.
        ContentSystem& content = world.Get<ContentSystem>();
        content.MountEverything();
        assets.fallback = &content;
        world.Assets().SetSource(&assets);
        world.Get<Localization>().Reload();
        Spawn("Canvas: {}");
        Instantiate(world.Assets().LoadTemplate("popups/modal_manager"));
        CentralDispatch::OnProgressNeeded.Add(&observer, [this](SceneObject*) { busy = true; });
        CentralDispatch::OnProgressDone.Add(&observer, [this] { busy = false; });
        SignIn();
    }

    Ref<ModalPanel> Popup() { return world.FindComponent<ModalPanel>(); }

    void Press(const Ref<Button>& button)
    {
        RunFor(1);
        button->Click();
        RunFor(1);
    }

    Tracked observer;
    bool busy = false;
    PackScreen screen;
};

TEST_F(ServerCallTest, WaitsForTheFirstAnswerAndThenShowsItFromTheCache)
{
    Serve(kPackList, PackResponse{});
    screen.Load();
    EXPECT_TRUE(busy && NavigationManager::IsInTransition(false));
    EXPECT_EQ(Exchange().size(), 1u);

    screen.Load();
    EXPECT_FALSE(busy);
    // "packs" twice and no "locked" shows that the lock was already released when Show ran, for
    // the fetched answer as well as for the cached one.
    EXPECT_EQ(screen.shown, "packs packs ");
    EXPECT_TRUE(Exchange().empty());
}

TEST_F(ServerCallTest, ABusyServerCanBeRetriedAndAnotherFailureOnlyAcknowledged)
{
    ServeRaw(kPackList, 503);
    screen.Load();
    Exchange();
    EXPECT_FALSE(busy);
    EXPECT_TRUE(Popup()->Details().question.starts_with("The fairground is packed"));

    // The new answer must be in place before the press, because the press sends the second
    // request.
    ServeRaw(kPackList, 500);
    Press(Popup()->button2);
    EXPECT_EQ(Exchange().size(), 1u);
    RunFor(1);
    EXPECT_TRUE(Popup()->Details().question.starts_with("Something went wrong on our side"));
    Press(Popup()->button1);
    EXPECT_TRUE(Exchange().empty());
    EXPECT_FALSE(Popup() || NavigationManager::IsInTransition(false));
}

TEST_F(ServerCallTest, AScreenThatIsGoneLeavesNoLockAndNoPopup)
{
    // The temporary screen dies at the end of this statement, before Exchange delivers the 404
    // that a path without an answer gets. The call must still release the lock and end the
    // progress display.
    std::make_unique<PackScreen>()->Load();
    Exchange();
    EXPECT_FALSE(busy || NavigationManager::IsInTransition(false) || Popup());
}

TEST_F(ServerCallTest, APlayerWhoIsShortIsToldOfGemsFirstAndOfferedTheStore)
{
    const PlayerResponse player{.sc = 10, .hc = 5};
    // Exactly enough is enough: 10 and 5 cover a price of 10 and 5. With false as the last
    // argument a shortfall shows only in the result and opens no popup.
    EXPECT_TRUE(HasEnoughCurrency(player, 10, 5));
    EXPECT_FALSE(HasEnoughCurrency(player, 11, 0, false));
    EXPECT_FALSE(Popup());

    bool storeShown = false;
    CentralDispatch::OnShowStore.Add(&observer, [&] { storeShown = true; });
    // Both currencies are short by one, 10 against 11 and 5 against 6, but the single popup speaks
    // only of gems.
    EXPECT_FALSE(HasEnoughCurrency(player, 11, 6));
    EXPECT_EQ(Popup()->Details().question, "You need more gems for that. Visit the store?");
    Press(Popup()->button2);
    EXPECT_TRUE(storeShown);
}

} // namespace
} // namespace game

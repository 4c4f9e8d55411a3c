/*
 * Fills the object named Shelf with player cards and sets the characters on them in motion. The
 * order matters: `plush-load` starts the loading, whose end shows as a renamed object, and
 * `plush-deal` then needs the bot database for its names. The other commands act on whatever cards
 * are on the shelf, so they follow a deal.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/ui/RectTransform.h"
#include "game/content/BF_AssetServer.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/social/widgets/PlayerUIController.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

using tools::Arguments;
using tools::Driver;

constexpr int kCards = 8;
constexpr int kColumns = 4;

template <class T>
std::vector<Ref<T>> OnShelf()
{
    // The scene must have a Shelf, as the result of the search is used at once.
    return World::Current().Find("Shelf")->GetComponentsInChildren<T>();
}

Value Precache(Driver&, Arguments&)
{
    // The new name is the signal a script waits for. When loading fails the callback throws the
    // text it was given, and the name stays as it was.
    BF_AssetServer::Instance()->PreCacheGlobalBundles(
        Unowned([](bool failed, const std::string& text, const std::string&) {
            if (failed)
                throw std::runtime_error(text);
            World::Current().Find("Backdrop")->SetName("LoadedBackdrop");
        }));
    return {};
}

/// Card N wears the Nth of everything, but for the outfits, which start at the given one.
Value Deal(Driver&, Arguments& arguments)
{
    AssetLibrary& assets = World::Current().Assets();
    const auto controller = assets.Load<AnimatorController>("avatar/" + arguments.Word());
    // Without a number this is -1, which stands for no outfit: the cards then wear outfit 0 and
    // show no blaster.
    const int firstOutfit = int(arguments.NumberOr(-1));
    // The cards of an earlier deal go first, so that a new deal replaces them instead of lying on
    // top.
    for (const Ref<PlayerUIController>& old : OnShelf<PlayerUIController>())
        Destroy(old->Object());

    for (std::uint8_t n = 0; n < kCards; ++n) {
        const Ref<SceneObject> object =
            Instantiate(assets.LoadTemplate("social/widgets/player_card"), World::Current().Find("Shelf").Get());
        object->SetLocalScale(Vec3(0.76f));
        // The columns stand at -465, -155, 155 and 465, evenly about the middle, and the rows at
        // 170 and -185. Card 5 is in the second column of the second row, at (-155, -185).
        object->GetComponent<RectTransform>()->SetAnchoredPosition(
            {310 * (n % kColumns) - 465, 170 - 355 * (n / kColumns)});
        PlayerUIController& card = *object->GetComponent<PlayerUIController>();
        card.mPlayer->mAnimatorControllerToUse = controller;
        card.mShowBlaster = firstOutfit >= 0;
        // Player numbers run from 1 to 4 in each row. Outfits wrap round after the eighth:
        // starting from 6, the cards wear 6, 7, 0, 1 and so on up to 5. The bot database must hold
        // at least eight names, or at() throws.
        card.SetAll({.mPlayerNumber = std::uint8_t(n % kColumns + 1),
                     .mSkin = n,
                     .mOutfit = std::uint8_t(firstOutfit < 0 ? 0 : (firstOutfit + n) % kCards),
                     .mName = FixedText(BF_AssetServer::Instance()->BotDatabase->Names.at(n)),
                     .mBanner = n,
                     .mTitle = n,
                     .mPortal = n,
                     .mBlaster = n});
    }
    return {};
}

Value Act(Driver&, Arguments& arguments)
{
    const std::string action = arguments.Word();
    // Counts the characters, so that each plays a different emote or emoji: the first 0, the
    // second 1.
    std::uint8_t n = 0;
    for (const Ref<PlayerController>& plush : OnShelf<PlayerController>()) {
        // The fixed words are tried first. Of the rest, a word that starts with `is` sets the
        // animation flag of that name, which no command here clears again, and anything else is
        // fired as a trigger. A turn adds half a circle to the present rotation, so two of them
        // bring a plush back.
        if (action == "emote")
            plush->PlayEmote(n++);
        else if (action == "emoji")
            plush->ShowEmoji(n++);
        else if (action == "slime")
            plush->SlimePlayer();
        else if (action == "turn")
            plush->mPlayerRotObj->SetLocalRotation(glm::angleAxis(kPi, kUp) * plush->mPlayerRotObj->LocalRotation());
        else if (action.starts_with("is"))
            plush->SetAnimationBool(action, true);
        else
            plush->SetAnimationTrigger(action);
    }
    return {};
}

Value CountParts(Driver&, Arguments& arguments)
{
    const std::string name = arguments.Word();
    int count = 0;
    World::Current().Find("Shelf")->Walk(Search::ActiveOnly, [&](SceneObject& part) { count += part.Name() == name; });
    return Value(count);
}

const tools::CommandSet kCommands{
    {"plush-load", ": loads the catalogues in the scene PlushShow; await LoadedBackdrop", &Precache},
    {"plush-deal", "CONTROLLER [OUTFIT]: shows every skin; with an outfit to start from, dressed and armed", &Deal},
    {"plush-do", "emote|emoji|slime|turn|TRIGGER|FLAG: tells every plush", &Act},
    {"plush-count", "NAME: how many active objects of that name the cards hold", &CountParts}};

} // namespace
} // namespace game

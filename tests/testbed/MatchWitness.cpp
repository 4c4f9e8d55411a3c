/*
 * Lets a script learn of things in a match that come and go between its commands. A component on
 * the PlayManager's own object looks round in each late update, counting new objects of the
 * watched names and timing ejects. The first command to ask for it adds it, so `watch` has to come
 * before whatever is to be noted; `made` and `flights` read what has been gathered.
 */
#include "game/match/PlayManager.h"
#include "game/playfield/seats/Player.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

struct Flight {
    int seat = 0;
    double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(Flight, (), (seat, seconds))

/// Looks at every frame for what may be over before a script can ask.
class MatchWitness final : public Component {
public:
    /// For each name that is watched, how many objects have appeared under it.
    std::map<std::string, int> made;
    std::vector<Flight> flights;

    static MatchWitness& Get()
    {
        SceneObject& holder = PlayManager::Instance->Object();
        const Ref<MatchWitness> present = holder.GetComponent<MatchWitness>();
        return present ? *present : *holder.AddComponent<MatchWitness>();
    }

    void CountNewObjects()
    {
        for (const auto& scene : World::Current().Scenes())
            scene->Holder().Walk(Search::ActiveOnly, [this](SceneObject& object) { Count(object); });
    }

private:
    void OnLateUpdate() override
    {
        CountNewObjects();
        for (const Ref<Player>& player : PlayManager::Instance->mPlayers) {
            // The first frame of an eject stores its start, and try_emplace leaves that alone on
            // later frames. The first frame after it takes the entry out again, so one eject gives
            // one flight: from 12.0 to 14.5 it lasts 2.5 seconds.
            if (player->mIsEjected)
                mTakeOffs.try_emplace(player->mPlayerNumber, Time::Now());
            else if (const auto takeOff = mTakeOffs.extract(player->mPlayerNumber))
                flights.push_back({takeOff.key(), Time::Now() - takeOff.mapped()});
        }
    }

    void Count(SceneObject& object)
    {
        const auto watched = made.find(object.Name());
        // An object counts once, under the first watched name it is seen with, however many frames
        // it lives.
        if (watched != made.end() && std::ranges::count(mCounted, &object, &Ref<SceneObject>::Get) == 0) {
            mCounted.emplace_back(&object);
            ++watched->second;
        }
    }

    std::vector<Ref<SceneObject>> mCounted;
    std::map<int, double> mTakeOffs;
};
BOOST_DESCRIBE_STRUCT(MatchWitness, (Component), ())
REGISTER_COMPONENT(MatchWitness)

Value Watch(tools::Driver&, tools::Arguments& arguments)
{
    // The name must be in the map before the count, so that objects already present land in
    // mCounted; zeroing afterwards leaves those still to come. With three present the count goes
    // to 3, back to 0, and a fourth makes it 1.
    int& count = MatchWitness::Get().made[arguments.Rest()];
    MatchWitness::Get().CountNewObjects();
    count = 0;
    return {};
}

Value Made(tools::Driver&, tools::Arguments& arguments)
{
    // A name that was never watched throws here instead of answering 0.
    return MatchWitness::Get().made.at(arguments.Rest());
}

Value Flights(tools::Driver&, tools::Arguments&)
{
    return ToValue(MatchWitness::Get().flights);
}

const tools::CommandSet kCommands{
    {"watch", "NAME: in a match, counts the objects of that name from now on", &Watch},
    {"made", "NAME: that count", &Made},
    {"flights", ": the ejects that have ended since the first `watch`, with their seats and seconds", &Flights},
};

} // namespace
} // namespace game

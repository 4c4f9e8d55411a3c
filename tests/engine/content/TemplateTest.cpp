/*
 * Checks how YAML templates become scene objects: inheritance, overrides, references between
 * objects, inline assets and events that call component operations. Bell has a field of each of
 * these kinds, and the fixture registers a complete "bell" template that the tests extend. The
 * first test builds nested copies and reads the result; the second feeds in faulty templates and
 * compares file, line and message.
 */
#include "engine/scene/SceneEvent.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Tune {
    int notes = 0;
};
BOOST_DESCRIBE_STRUCT(Tune, (), (notes))
REGISTER_ASSET(Tune)

class Bell final : public Component {
public:
    Ref<SceneObject> mClapper;
    std::vector<Ref<Bell>> mEchoes;
    // Unlike mClapper, this reference may stay empty. In the fixture's template it is "/spark",
    // which names content to instantiate and not an object in the same tree.
    OptionalRef<SceneObject> mSparks;
    Asset<Tune> mTune;
    float mPitch = 1;
    SceneEvent<> mOnPull;

    void Ring(int times) { mRung += times; }
    void Hang(Ref<SceneObject> clapper) { mClapper = clapper; }
    void Damp() { mRung = 0; }

    // Left out of the description below, so it is no part of a template and counts just the calls
    // made on this one copy.
    int mRung = 0;
};
BOOST_DESCRIBE_STRUCT(Bell, (Component), (mClapper, mEchoes, mSparks, mTune, mPitch, mOnPull, Ring, Hang, Damp))
REGISTER_COMPONENT(Bell)

class Templates : public WorldTest {
protected:
    Templates()
    {
        assets.Add("tune", "{type: Tune, notes: 7}");
        assets.Add("bell", "{Bell: {clapper: Clapper, pitch: 2, tune: tune, onPull: Bell.Ring(3), sparks: /spark},"
                           " children: {Clapper: {}, Rope: {}}}");
        assets.Add("spark", "{extends: bell, Bell: {pitch: 9}}");
    }
};

TEST_F(Templates, NestedCopiesKeepTheirOwnReferencesAndTakeOverrides)
{
    // Low and High both extend "bell", so the tree contains two objects called Clapper, and each
    // Bell must find its own. High also replaces a shared asset with one written in place and
    // drops an inherited child.
    const auto tower = Spawn(R"(
        children:
          Low: {extends: bell, Bell: {echoes: [High]}}
          High: {extends: bell, Bell: {pitch: 4, tune: {notes: 2}}, children: {Rope: remove}}
    )");
    // Copying the spawned tower adds a second step: the references have to be moved over to the
    // copy's own objects, not left pointing into the tower.
    const auto copy = Instantiate(tower);
    const Ref<Bell> low = copy->FindChild("Low")->GetComponent<Bell>();
    const Ref<Bell> high = copy->FindChild("High")->GetComponent<Bell>();
    EXPECT_EQ(high->mClapper, copy->FindChild("High/Clapper"));
    EXPECT_EQ(low->mEchoes.at(0), high);
    EXPECT_EQ(low->mPitch, 2);
    EXPECT_EQ(high->mPitch, 4);
    EXPECT_EQ(low->mTune->notes, 7);
    EXPECT_EQ(high->mTune->notes, 2);
    EXPECT_FALSE(copy->FindChild("High/Rope"));
    EXPECT_EQ(Instantiate(low->mSparks)->GetComponent<Bell>()->mPitch, 9);

    // The event was inherited by both bells, so the zero for Low shows that each copy calls its
    // own component.
    high->mOnPull.Raise();
    EXPECT_EQ(high->mRung, 3);
    EXPECT_EQ(low->mRung, 0);
}

TEST_F(Templates, FaultsAreRefusedWithFileAndLine)
{
    const struct {
        const char* yaml;
        const char* fault;
    } cases[] = {
        {"tag: a\nGong: {}", "bad.yaml:2: unknown component 'Gong'"},
        {"extends: bell\nBell:\n  volume: 3", "bad.yaml:3: Bell has no field 'volume'"},
        {"extends: bell\nBell: {pitch: high}", "bad.yaml:2: pitch: expected a number"},
        {"extends: bell\nBell: {onPull: Bell.Crack}", "bad.yaml:2: onPull: unknown operation 'Bell.Crack'"},
        {"extends: bell\nBell: {onPull: Bell.Ring}", "bad.yaml:2: onPull: 'Bell.Ring' needs an argument"},
        {"extends: bell\nBell: {onPull: Bell.Damp(2)}", "bad.yaml:2: onPull: 'Bell.Damp' takes no argument"},
        {"extends: bell\nBell: {onPull: Bell.Ring(often)}", "bad.yaml:2: onPull: expected a"},
        {"extends: bell\nBell: {onPull: Bell.Hang(Rope)}", "bad.yaml:2: onPull: only content can refer to"},
        {"Bell: {clapper: Nothing}", "bad.yaml:1: clapper: there is no object 'Nothing'"},
        {"Bell: {}", "bad.yaml:1: Bell.mClapper of bad is not set"},
        {"extends: bell\nBell: {tune: bell}", "bad.yaml:2: tune: bell.yaml: the type Template does not fit"},
        {"extends: bad", "bad.yaml:1: 'bad' extends itself"},
    };
    for (const auto& c : cases) {
        // The same key is registered again for each case, so each load has to see the new text. It
        // is also what lets the last case extend itself.
        assets.Add("bad", c.yaml);
        EXPECT_THAT([&] { world.Assets().LoadTemplate("bad"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(c.fault)));
    }
}

} // namespace
} // namespace engine

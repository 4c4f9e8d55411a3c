/*
 * Builds a controller's parameters and layers from its content. `Codec::Read` decodes the content
 * into the Written structs, reads the parameters, then runs a fresh `LayerReader` for the
 * controller's own states and for each entry in `layers`. The result refers to parameters and
 * states by index, not by name, so the parameters must be in place before a layer is read, and a
 * layer's state names before its transitions. A name that cannot be resolved throws `DataError`
 * inside the `Try` around the state or transition that uses it.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/ContentReader.h"

#include <sstream>

namespace engine {
namespace {

using Condition = AnimatorTransition::Condition;

// `to` stays the first field, because `ReadState` makes a transition from `next` by filling in
// that one alone. The optional fields tell an absent value from a written 0, since their defaults
// are worked out in `ReadTransition`.
struct WrittenTransition {
    std::string to;
    std::string when;
    std::optional<float> exitTime;
    std::optional<float> fade;
};
BOOST_DESCRIBE_STRUCT(WrittenTransition, (), (to, when, exitTime, fade))

struct WrittenState {
    Asset<AnimationClip> clip;
    std::string slot;
    float speed = 1;
    std::string time;
    std::string offset;
    std::vector<WrittenTransition> transitions;
    std::string next;
    Value behaviours;
};
BOOST_DESCRIBE_STRUCT(WrittenState, (), (clip, slot, speed, time, offset, transitions, next, behaviours))

struct WrittenLayer {
    // Left undecoded, so that `LayerReader` can collect the names of all states before it reads
    // the body of one.
    Value states;
    std::vector<Value> any;
};
BOOST_DESCRIBE_STRUCT(WrittenLayer, (), (states, any))

struct WrittenController : WrittenLayer {
    std::string type;
    Value parameters;
    // The fade of transitions that give none of their own, in every layer.
    float fade = 0;
    std::vector<WrittenLayer> layers;
};
BOOST_DESCRIBE_STRUCT(WrittenController, (WrittenLayer), (type, parameters, fade, layers))

template <class T>
std::optional<std::size_t> IndexNamed(const std::vector<T>& items, std::string_view name)
{
    // With duplicate names the first one wins.
    const auto found = std::ranges::find(items, name, &T::name);
    return found != items.end() ? std::optional<std::size_t>(found - items.begin()) : std::nullopt;
}

template <class T>
T Named(std::string_view what, const std::string& name, std::initializer_list<std::pair<std::string_view, T>> choices)
{
    for (const auto& [word, meaning] : choices) {
        if (word == name)
            return meaning;
    }
    throw DataError(fmt::format("unknown {} '{}'", what, name));
}

/// The value is the name of a type, or the initial value, whose look gives the type.
AnimatorParameter ReadParameter(const Value::Member& written)
{
    using enum AnimatorParameter::Type;
    const Value& value = written.value;
    // `true` makes a Bool that starts at 1, and the integer 3 makes an Int that starts at 3.
    // Whatever is neither a bool nor a number must name a type, and then starts at 0.
    if (value.GetKind() == Value::Kind::Bool)
        return {written.name, Bool, value.AsBool() ? 1.0f : 0.0f};
    if (value.IsNumber())
        return {written.name, value.GetKind() == Value::Kind::Integer ? Int : Float, float(value.AsReal())};
    return {written.name,
            Named<AnimatorParameter::Type>("parameter type", value.AsText(),
                                           {{"trigger", Trigger}, {"bool", Bool}, {"int", Int}, {"float", Float}})};
}

// Reads one layer and is then spent, since `Read` moves the layer out. The controller is held by
// reference and must already have its parameters.
class LayerReader {
public:
    LayerReader(const AnimatorController& controller, float fadeSeconds, ContentReader& reader)
        : mController(controller), mFadeSeconds(fadeSeconds), mReader(reader)
    {}

    AnimatorLayer Read(const WrittenLayer& written) &&
    {
        const std::vector<Value::Member>& states = written.states.Members();
        if (states.empty())
            throw DataError("a layer needs a state");
        // Every state gets its name and index first, so that a transition can lead to a state
        // further down. The list does not grow after this, which keeps the references handed to
        // `ReadState` valid.
        for (const Value::Member& state : states)
            mLayer.states.push_back({state.name});
        for (std::size_t i = 0; i < states.size(); ++i)
            mReader.Try(states[i].value, [&] { ReadState(states[i].value, mLayer.states[i]); });
        for (const Value& transition : written.any)
            mReader.Try(transition, [&] { ReadAnyState(transition); });
        return std::move(mLayer);
    }

private:
    std::size_t Parameter(const std::string& name) const
    {
        const std::optional<std::size_t> index = mController.FindParameter(name);
        if (!index)
            throw DataError(fmt::format("unknown parameter '{}'", name));
        return *index;
    }

    /// The words are as "armed", "not armed" or "charge > 2".
    Condition ReadCondition(const std::vector<std::string>& words) const
    {
        using enum Condition::Test;
        // A bare name tests for anything but 0, which suits bools and triggers, as both are stored
        // as 0 or 1.
        if (words.size() == 1)
            return {Parameter(words[0]), NotEqual, 0};
        if (words.size() == 2 && words[0] == "not")
            return {Parameter(words[1]), Equal, 0};
        if (words.size() != 3)
            throw DataError(fmt::format("'{}' is no condition", fmt::join(words, " ")));
        // "charge > 2" becomes the index of `charge`, `Greater` and 2.
        return {Parameter(words[0]),
                Named<Condition::Test>("comparison", words[1],
                                       {{"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}}),
                float(Value::Scalar(words[2]).AsReal())};
    }

    AnimatorTransition ReadTransition(const WrittenTransition& written) const
    {
        const std::optional<std::size_t> to = mLayer.FindState(written.to);
        if (!to)
            throw DataError(fmt::format("unknown state '{}'", written.to));
        // Without conditions the transition waits until the clip has played once; with conditions
        // it may happen at once. A written exit time replaces either default.
        AnimatorTransition transition{
            *to, {}, written.exitTime.value_or(written.when.empty() ? 1 : 0), written.fade.value_or(mFadeSeconds)};
        if (written.when.empty())
            return transition;

        // The added "and" closes the last condition, so the loop needs no step after it. "armed
        // and charge > 2" yields "armed" at the first "and", and "charge > 2" at the added one.
        // Words are split at white space only, so "charge>2" would be looked up as a parameter of
        // that name. Two "and" in a row give a condition without words, which throws.
        std::istringstream text(written.when + " and");
        std::vector<std::string> words;
        for (std::string word; text >> word;) {
            if (word == "and")
                transition.conditions.push_back(ReadCondition(std::exchange(words, {})));
            else
                words.push_back(word);
        }
        return transition;
    }

    void ReadAnyState(const Value& value)
    {
        WrittenTransition written;
        engine::Read(value, written, mReader);
        mLayer.anyState.push_back(ReadTransition(written));
    }

    void ReadState(const Value& value, AnimatorState& state) const
    {
        WrittenState written;
        // A state written as plain text is just its clip; the other fields keep their defaults,
        // such as a speed of 1.
        if (value.IsText())
            engine::Read(value, written.clip, mReader);
        else
            engine::Read(value, written, mReader);

        state.clip = written.clip;
        // Without a slot of its own, a state can be overridden under its clip's asset name.
        state.slot = written.slot.empty() && state.clip ? state.clip->AssetName() : written.slot;
        state.speed = written.speed;
        if (!written.time.empty())
            state.timeParameter = Parameter(written.time);
        if (!written.offset.empty())
            state.offsetParameter = Parameter(written.offset);
        // `next` is short for a transition without conditions: it waits for the end of the clip
        // and uses the controller's fade. It comes after the transitions written out.
        if (!written.next.empty())
            written.transitions.push_back({written.next});
        for (const WrittenTransition& transition : written.transitions)
            state.transitions.push_back(ReadTransition(transition));
        // Member names serve as keys, so a suffix from '#' on lets one state carry the same
        // behaviour twice: "Name#1" and "Name#2" both make a "Name". Without a '#', `find` gives
        // `npos` and the whole name is kept.
        for (const auto& [name, fields] : written.behaviours.Members())
            state.behaviours.push_back(StateBehaviour::Read(name.substr(0, name.find('#')), fields, mReader));
    }

    const AnimatorController& mController;
    float mFadeSeconds;
    ContentReader& mReader;
    AnimatorLayer mLayer;
};

} // namespace

REGISTER_ASSET(AnimatorController)

bool AnimatorTransition::Condition::Holds(float value) const
{
    // Equality is exact. Bools and small ints convert to float without loss, but a computed float
    // may miss its operand by a rounding error.
    switch (test) {
    case Test::Equal:
        return value == operand;
    case Test::NotEqual:
        return value != operand;
    case Test::Less:
        return value < operand;
    case Test::Greater:
        return value > operand;
    }
    return false;
}

std::optional<std::size_t> AnimatorLayer::FindState(std::string_view name) const
{
    return IndexNamed(states, name);
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const
{
    return IndexNamed(parameters, name);
}

void Codec<AnimatorController>::Read(const Value& value, AnimatorController& controller, ReadContext& context)
{
    ContentReader& reader = ContentReader::From(context);
    WrittenController written;
    engine::Read(value, written, context);

    for (const Value::Member& parameter : written.parameters.Members())
        reader.Try(parameter.value, [&] { controller.parameters.push_back(ReadParameter(parameter)); });
    // The controller is itself a `WrittenLayer`, so its own `states` and `any` form layer 0, and
    // those in `layers` follow in order. It therefore needs a state of its own even when `layers`
    // has some.
    controller.layers.push_back(LayerReader(controller, written.fade, reader).Read(written));
    for (const WrittenLayer& layer : written.layers)
        controller.layers.push_back(LayerReader(controller, written.fade, reader).Read(layer));
}

} // namespace engine

/*
 * Writes a list of named changes into one exciter's object tree. `SetExciterProperties` hands each
 * instruction to `Apply`, whose switch pairs the instruction with the value type it needs and the
 * member that receives it. `Assign` then checks the variant, searches the tree by name and makes
 * the change. A new instruction needs a case in `Apply` and, if its value type is new, another
 * alternative in `mData`.
 */
#include "game/ui/exciters/ExciterControllerHelper.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BF_Logger.h"

namespace game {
namespace {

template <class T>
Ref<T> FindTarget(SceneObject& exciter, const std::string& name)
{
    Ref<T> found;
    exciter.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        // The test on `found` makes the first match win. An object of the right name without a `T`
        // leaves it null, so the walk goes on to the next of that name.
        if (found || object.Name() != name)
            return;
        if constexpr (std::is_same_v<T, SceneObject>)
            found = &object;
        else
            found = object.GetComponent<T>();
    });
    return found;
}

/// `member` is the setter or the field that takes the instruction's value.
template <class Data, class Target, class Member>
void Assign(SceneObject& exciter, const ExciterInstructionData& instruction, Member Target::*member)
{
    const Data* data = std::get_if<Data>(&instruction.mData);
    if (!data)
        return BF_Logger::LogWarning("Exciter: the value for '{}' is of the wrong kind", instruction.mGOName);
    const Ref<Target> target = FindTarget<Target>(exciter, instruction.mGOName);
    if (!target)
        return;
    // A pointer to a method makes `Member` a function type, which is called; a pointer to a field
    // makes it the field's type, which is assigned.
    if constexpr (std::is_function_v<Member>)
        (*target.*member)(*data);
    else
        *target.*member = *data;
}

void Apply(SceneObject& exciter, const ExciterInstructionData& instruction)
{
    switch (instruction.mInstruction) {
        using enum BFM_Enums::ExciterInstruction;
    case SetText:
        return Assign<std::string>(exciter, instruction, &Text::SetText);
    case EnableGameObject:
        return Assign<bool>(exciter, instruction, &SceneObject::SetActive);
    case ParticleEmissionRate:
        return Assign<float>(exciter, instruction, &ParticleSystem::mRate);
    case SpriteRendererSprite:
        return Assign<Asset<Sprite>>(exciter, instruction, &SpriteRenderer::mSprite);
    case SetAnimationTrigger:
        return Assign<std::string>(exciter, instruction, &Animator::SetTrigger);
    case ImageSprite:
        return Assign<Asset<Sprite>>(exciter, instruction, &Image::SetSprite);
    }
}

} // namespace

void ExciterControllerHelper::SetExciterProperties(ExciterController* aExciter, const ExciterProperties& aProperties)
{
    if (!aExciter)
        return;
    for (const ExciterInstructionData& instruction : aProperties.ExtraData)
        Apply(aExciter->Object(), instruction);
}

} // namespace game

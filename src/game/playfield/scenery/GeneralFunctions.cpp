/*
 * Walks an object's hierarchy and gathers the objects that match.
 */
#include "game/playfield/scenery/GeneralFunctions.h"

namespace game {

std::vector<Ref<SceneObject>> GeneralFunctions::GetAllChildObjects(SceneObject& fromObject, std::string_view withName)
{
    std::vector<Ref<SceneObject>> found;
    fromObject.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        // Every name contains the empty string, so that case needs its own test.
        if (withName.empty() ? &object != &fromObject : StringContains(object.Name(), withName))
            found.emplace_back(&object);
    });
    return found;
}

} // namespace game

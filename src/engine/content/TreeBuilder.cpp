/*
 * Builds an object tree from a template or scene in two passes. The first applies the files, bases
 * before the file that extends them, which makes the objects and components but only queues the
 * components' fields in mPending. The second reads those fields, when the whole tree exists for
 * references to point into. Removals, the clean-up of names and the checks follow, in that order.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/scene/World.h"

#include <set>

namespace engine {
namespace {

/// "Cell#2" tells a second "Cell" from the first.
std::string WithoutNumber(const std::string& name)
{
    return name.substr(0, name.find('#'));
}

bool SaysRemove(const Value& value)
{
    return value.IsText() && value.AsText() == "remove";
}

// Only looks: Visit hands every target back unchanged, and `found` stays true once a required
// reference was null.
class UnsetRefFinder final : public RefVisitor {
public:
    Tracked* Visit(Tracked* target, bool required) override
    {
        found |= required && !target;
        return target;
    }

    bool found = false;
};

} // namespace

void TreeBuilder::Build(const AssetData& data)
{
    mReader.file = data.file;
    mReader.Try(data.document, [&] { ApplyFile(mRoot, data); });
    // The queue has the order in which the files were applied, so a file's value overwrites that
    // of its base, and a field that it leaves out keeps the base's value.
    for (const PendingFields& pending : mPending)
        ReadFields(pending);

    // These stayed so far because the files that were extended may refer to them.
    World& world = mRoot.GetWorld();
    for (Component* component : mRemovedComponents) {
        if (component)
            world.DestroyNow(*component);
    }
    // As removal is put off, a base and the file that extends it can both list the same object.
    // The null test is for one that is already gone.
    for (const Ref<SceneObject>& object : mRemovedObjects) {
        if (object)
            world.DestroyNow(*object);
    }
    // ApplyChild finds "Cell#2" by that very name, so the numbers can go only after all files are
    // applied.
    mRoot.Walk(Search::IncludeInactive, [](SceneObject& object) { object.SetName(WithoutNumber(object.Name())); });

    // Stops here because a reference that could not be read would be reported a second time as not
    // set.
    mReader.ThrowIfFailed();
    // An abstract file may leave required references to the files that extend it. The member's
    // presence decides, even if its value is false.
    if (!data.document.Find("abstract"))
        CheckComponents();
    mReader.ThrowIfFailed();
}

void TreeBuilder::ApplyFile(SceneObject& object, const AssetData& data)
{
    if (data.type != AssetData::kTemplate && data.type != AssetData::kScene)
        throw DataError(fmt::format("'{}' is no template or scene", data.key));
    // mOpenFiles holds the chain of files being applied, not all that were applied. Two bases may
    // therefore share a base, while A extending B extending A is caught.
    if (std::ranges::count(mOpenFiles, data.key, &AssetData::key) > 0)
        throw DataError(fmt::format("'{}' extends itself", data.key));
    const std::string outerFile = std::exchange(mReader.file, data.file);
    mOpenFiles.push_back(&data);
    // The object that a file is applied to becomes the scope of its fields, so a template used for
    // a child is scoped to that child and not to the root.
    mReader.Try(data.document, [&] { ApplyNode(object, data.document, {&data, &object}); });
    mOpenFiles.pop_back();
    mReader.file = outerFile;
}

void TreeBuilder::ApplyNode(SceneObject& object, const Value& node, Origin origin)
{
    // Bases come before the node's own members, which can then override them. mBases holds on to
    // their data because mPending points into it until the checks are done.
    if (const Value* bases = node.Find("extends")) {
        for (const Value& base : bases->IsList() ? bases->Items() : std::vector{*bases})
            mReader.Try(base, [&] { ApplyFile(object, *mBases.emplace_back(mReader.library.Data(base.AsText()))); });
    }
    // This sets the whole subtree, so it must come after the bases and before the members: a
    // child's own "layer" then lasts, and a new child takes over the right one.
    if (const Value* layer = node.Find("layer"))
        mReader.Try(*layer, [&] { object.SetLayerRecursively(FromValue<Layer>(*layer)); });
    for (const Value::Member& member : node.Members()) {
        const bool isComponent = !member.name.empty() && member.name[0] >= 'A' && member.name[0] <= 'Z';
        mReader.Try(member.value, [&] {
            if (isComponent)
                ApplyComponent(object, member, origin);
            else
                ApplyProperty(object, member, origin);
        });
    }
}

void TreeBuilder::ApplyProperty(SceneObject& object, const Value::Member& property, Origin origin)
{
    const auto& [name, value] = property;
    if (name == "active") {
        object.SetActive(value.AsBool());
    } else if (name == "tag") {
        object.SetTag(value.AsText());
    } else if (name == "position") {
        object.SetLocalPosition(FromValue<Vec3>(value));
    } else if (name == "rotation") {
        object.SetLocalRotation(FromValue<Quat>(value));
    } else if (name == "scale") {
        object.SetLocalScale(FromValue<Vec3>(value));
    } else if (name == "before") {
        const Ref<SceneObject> sibling = object.Parent() ? object.Parent()->FindChild(value.AsText()) : nullptr;
        if (!sibling)
            throw DataError(fmt::format("there is no sibling '{}'", value.AsText()));
        // Taking the object out moves the siblings after it down by one. From index 1 to before a
        // sibling at 4 the new index is 3; from 4 to before a sibling at 1 it is 1.
        object.SetSiblingIndex(sibling->SiblingIndex() - (object.SiblingIndex() < sibling->SiblingIndex() ? 1 : 0));
    } else if (name == "children") {
        for (const Value::Member& child : value.Members())
            mReader.Try(child.value, [&] { ApplyChild(object, child, origin); });
    } else if (name != "extends" && name != "layer" && name != "abstract") {
        throw DataError(fmt::format("unknown property '{}'", name));
    }
}

void TreeBuilder::ApplyChild(SceneObject& parent, const Value::Member& child, Origin origin)
{
    const bool anyDepth = child.name.starts_with("~");
    Ref<SceneObject> object = anyDepth ? parent.FindDescendant(child.name.substr(1)) : parent.FindChild(child.name);
    if (!object) {
        // Only a plain name may make a new object. "~Cell" and "Row/Cell" must find one that
        // exists, and so must a removal.
        if (anyDepth || child.name.find('/') != std::string::npos || SaysRemove(child.value))
            throw DataError(fmt::format("there is no object '{}' to change", child.name));
        object = parent.GetWorld().CreateObject(child.name, &parent);
        object->SetLayer(parent.GetLayer());
    }
    if (SaysRemove(child.value))
        mRemovedObjects.push_back(object);
    else
        ApplyNode(*object, child.value, origin);
}

void TreeBuilder::ApplyComponent(SceneObject& object, const Value::Member& component, Origin origin)
{
    const std::string name = WithoutNumber(component.name);
    const ComponentType* type = ComponentType::Named(name);
    if (!type)
        throw DataError(fmt::format("unknown component '{}'", name));
    // "Light" means the object's first Light and "Light#2" its second. With two held, the number
    // falls from 2 to 1 to 0 and the second is the target; with one it stops at 1, so a new Light
    // is attached.
    std::int64_t number = name == component.name ? 1 : Value(component.name.substr(name.size() + 1)).AsInteger();
    Component* target = nullptr;
    for (const auto& held : object.Components()) {
        if (held->Type() == type && --number == 0)
            target = held.get();
    }
    // The component is attached now although its fields wait, so that later files count it and
    // references can find it.
    if (!SaysRemove(component.value))
        mPending.push_back({target ? target : &object.Attach(type->create()), &component.value, origin});
    else if (target)
        mRemovedComponents.emplace_back(target);
    else
        throw DataError(fmt::format("there is no {} to remove", component.name));
}

void TreeBuilder::ReadFields(const PendingFields& pending)
{
    Component& component = *pending.component;
    // Neighbouring entries can come from different files and objects, so all three are set anew
    // for each.
    mReader.file = pending.origin.data->file;
    mReader.scope = pending.origin.scope;
    mReader.object = &component.Object();
    const ComponentType& type = *component.Type();
    mReader.Try(*pending.fields, [&] {
        for (const auto& [name, value] : pending.fields->Members()) {
            // A field that the type itself calls "enabled" goes before the component's own switch.
            if (const FieldType* field = type.FindField(name))
                mReader.ReadField(name, value, field->address(component), field->read);
            else if (name == "enabled")
                component.SetEnabled(value.AsBool());
            else
                mReader.Fail(value, fmt::format("{} has no field '{}'", type.name, name));
        }
    });
}

void TreeBuilder::CheckComponents()
{
    // A fault is reported where the component was last written, which is where it is mended.
    std::set<const Component*> checked;
    for (auto pending = mPending.rbegin(); pending != mPending.rend(); ++pending) {
        Component* component = pending->component;
        // Going backwards, the first entry met for a component is its last one; insert gives false
        // for those before it.
        if (!component || !checked.insert(component).second)
            continue;
        mReader.file = pending->origin.data->file;
        bool complete = true;
        for (const FieldType& field : component->Type()->fields) {
            UnsetRefFinder unset;
            field.visitRefs(field.address(*component), unset);
            if (unset.found) {
                complete = false;
                mReader.Fail(*pending->fields, fmt::format("{}.{} of {} is not set", component->Type()->name,
                                                           field.name, component->Object().Path()));
            }
        }
        // Validate runs only when all required references are set, so it can count on them.
        if (complete)
            mReader.Try(*pending->fields, [component] { component->Validate(); });
    }
}

} // namespace engine

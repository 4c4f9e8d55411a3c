#pragma once

#include "engine/content/ContentReader.h"
#include "engine/scene/ComponentType.h"

namespace engine {

/// Builds the dormant tree of a scene or template. It first makes every object and component, those of the templates
/// that it extends included, and then reads the fields in the same order, so that references may point anywhere and
/// later files override earlier ones.
class TreeBuilder {
public:
    TreeBuilder(AssetLibrary& library, SceneObject& root) : mReader(library, {}), mRoot(root) {}

    /// Throws `DataError` with every fault found.
    void Build(const AssetData& data);

private:
    /// The file that a node was written in, and the object that this file's root became.
    struct Origin {
        const AssetData* data;
        SceneObject* scope;
    };
    struct PendingFields {
        Ref<Component> component;
        const Value* fields;
        Origin origin;
    };

    void ApplyFile(SceneObject& object, const AssetData& data);
    void ApplyNode(SceneObject& object, const Value& node, Origin origin);
    void ApplyProperty(SceneObject& object, const Value::Member& property, Origin origin);
    void ApplyChild(SceneObject& parent, const Value::Member& child, Origin origin);
    void ApplyComponent(SceneObject& object, const Value::Member& component, Origin origin);
    void ReadFields(const PendingFields& pending);
    void CheckComponents();

    ContentReader mReader;
    SceneObject& mRoot;
    std::vector<std::shared_ptr<const AssetData>> mBases;
    std::vector<const AssetData*> mOpenFiles;
    std::vector<PendingFields> mPending;
    std::vector<Ref<SceneObject>> mRemovedObjects;
    std::vector<Ref<Component>> mRemovedComponents;
};

} // namespace engine

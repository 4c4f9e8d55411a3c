#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Destroys its object some game seconds after it is created.
class SelfDestruct final : public Component {
public:
    float mSeconds = 1;

private:
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(SelfDestruct, (Component), (mSeconds))

} // namespace engine

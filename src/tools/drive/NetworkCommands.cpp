/*
 * Lets a script worsen the simulated link for match traffic and read how much traffic there has
 * been.
 */
#include "engine/net/transport/LossyLink.h"
#include "engine/net/transport/RelayTransport.h"
#include "tools/drive/Command.h"

namespace tools {
namespace {

Value Network(Driver&, Arguments& arguments)
{
    // Starts from fresh conditions, so each call replaces all four values. "5 100" means a loss
    // chance of 0.05, 100 ms of delay, and no jitter or duplicates.
    LinkConditions conditions;
    conditions.lossChance = float(arguments.Number() / 100);
    conditions.delayMs = float(arguments.NumberOr(0));
    conditions.jitterMs = float(arguments.NumberOr(0));
    conditions.duplicateChance = float(arguments.NumberOr(0) / 100);
    LinkConditions::Simulated() = conditions;
    return {};
}

Value Traffic(Driver&, Arguments&)
{
    return ToValue(RelayTraffic::Total());
}

const CommandSet kCommands{
    {"network", "LOSS% [DELAY_MS JITTER_MS DUPLICATE%]: spoils match traffic each way; say it first before joining",
     &Network},
    {"traffic", ": the bytes of match traffic so far", &Traffic},
};

} // namespace
} // namespace tools

/*
 * Counts the holders of a Lifeline: the object is one, each set Ref another, and whichever lets go
 * last frees it.
 */
#include "engine/core/Ref.h"

#include <memory>
#include <stdexcept>

namespace engine {

void Lifeline::Release(Lifeline* lifeline)
{
    if (lifeline && --lifeline->holders == 0)
        std::default_delete<Lifeline>()(lifeline);
}

Tracked::Tracked() : mLifeline(std::make_unique<Lifeline>(Lifeline{this}).release()) {}

Tracked::~Tracked()
{
    Expire();
    Lifeline::Release(mLifeline);
}

void ThrowEmptyRef()
{
    throw std::logic_error("an empty or destroyed reference was used");
}

} // namespace engine

/*
 * Both overrides are empty, so the result set stays as it was passed in and the base removal does
 * not run through them.
 */
#include "Classes/Components/Functionals/FunctionalBrush.h"

#include "Engine/Core/Log.h"

namespace kz {

FunctionalBrush::FunctionalBrush() { engine::log("FunctionalBrush create"); }
FunctionalBrush::~FunctionalBrush() { engine::log("FunctionalBrush destroy"); }

void FunctionalBrush::getExecResult(engine::Dictionary*, engine::Set*) {}
void FunctionalBrush::removeResult() {}

}  // namespace kz

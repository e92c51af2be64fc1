#pragma once
// The counted box of one signed 64-bit integer that bus payloads carry where an int does not hold the value
// (a player's 64-bit user id in the ladder's results).

#include "Engine/Core/Values.h"

namespace kz {

using CCLongInteger = engine::Int64;

}  // namespace kz

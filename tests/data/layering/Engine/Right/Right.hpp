#pragma once
#include "Engine/Low/Low.hpp"
// Out of the runtime, and into a folder the stack does not place.
#include "Tessel/Kit.hpp"
#include "Engine/Elsewhere/Thing.hpp"

#pragma once
#include "Engine/Left/Left.hpp"
#include "Engine/Low/Low.hpp"
// Sideways, into a folder of the same layer.
#include "Engine/Right/Right.hpp"

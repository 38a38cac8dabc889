#pragma once
// Only includes that point down: the check must not name this file.
#include "Engine/Left/Left.hpp"
#include "Engine/Low/Low.hpp"
#include "Engine/Right/Right.hpp"

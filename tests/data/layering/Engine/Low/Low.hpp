#pragma once
// Reaches up: the check must name this line.
#include "Engine/High/High.hpp"

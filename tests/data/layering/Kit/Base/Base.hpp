// The lowest folder: a header of the layer below it, and one include up that its exception allows.
#include "Engine/Core/Log.hpp"
#include "Kit/Top/Top.hpp"

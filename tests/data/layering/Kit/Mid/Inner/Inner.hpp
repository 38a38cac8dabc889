// A nested folder: down to Base is fine; the game above the kit and Top above it are not.
#include "Kit/Base/Base.hpp"
#include "Game/Play/Play.hpp"
#include "Kit/Top/Top.hpp"

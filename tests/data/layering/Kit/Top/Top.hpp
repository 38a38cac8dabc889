// The highest folder: everything below it, nested folders too.
#include "Kit/Base/Base.hpp"
#include "Kit/Mid/Inner/Inner.hpp"
#include "Engine/Scene/Runtime.hpp"

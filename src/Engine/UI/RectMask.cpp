/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "Engine/UI/RectMask.hpp"

#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::RectMask, "Engine.RectMask", 0)

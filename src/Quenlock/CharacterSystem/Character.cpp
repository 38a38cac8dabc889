/*
 * Registers the marker component under its type name and adds no behaviour.
 */
#include "Quenlock/CharacterSystem/Character.hpp"

#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::CharacterSystem::Character, "Quenlock.CharacterSystem.Character", 0)

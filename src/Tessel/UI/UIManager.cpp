/*
 * Registers the UI root component under its type name, at priority -20.
 */
#include "Tessel/UI/UIManager.hpp"

#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::UIManager, "Tessel.UI.UIManager", -20)

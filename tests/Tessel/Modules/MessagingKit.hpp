/*
 * Builds a "Tessel" root object holding two modules, a notifier with its popup and an asker with
 * its dialog, and sets the references between them by hand. Child nests every object under its
 * parent and Fade adds the optional animation, so the constructor reads from top to bottom as the
 * hierarchy. The finished tree is moved into the runtime as the last step, and the struct keeps
 * plain pointers into it for the tests to work with.
 */
#pragma once
// A kit root built in code with the notification and ask modules, their
// popups, and optionally a fade item on each popup (the popups' animation).
#include <memory>
#include <string>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Core/TesselTimeManager.hpp"
#include "Tessel/Modules/AnimationSystem/FadeAnimationItem.hpp"
#include "Tessel/Modules/AskSystem/AskManager.hpp"
#include "Tessel/Modules/AskSystem/AskPopup.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationPopup.hpp"

namespace Tessel::Testing {

struct MessagingKit {
  // fadeSeconds > 0 gives each popup a fade of that length.
  explicit MessagingKit(float fadeSeconds = 0.0f) {
    auto root = std::make_unique<Engine::GameObject>("Tessel");
    root->AddComponent<Core::TesselManager>();
    root->AddComponent<Core::TesselTimeManager>();

    auto notifications = Child(*root, "Notifications");
    notifier = notifications->AddComponent<Modules::NotificationSystem::NotificationManager>();
    auto popupObject = Child(*notifications, "Popup");
    popup = popupObject->AddComponent<Modules::NotificationSystem::NotificationPopup>();
    popupObject->AddComponent<Engine::CanvasGroup>();
    popup->text = Child(*popupObject, "Text")->AddComponent<Engine::Label>();
    popup->iconImage = Child(*popupObject, "Icon")->AddComponent<Engine::UIImage>();
    notifier->notificationPopup = popup;
    // With the default of 0 there is no fade item at all, which gives the tests a popup without
    // animation rather than one with a very short fade.
    if (fadeSeconds > 0.0f) Fade(*popupObject, fadeSeconds);

    auto ask = Child(*root, "Ask");
    asker = ask->AddComponent<Modules::AskSystem::AskManager>();
    auto dialog = Child(*ask, "Dialog");
    dialog->AddComponent<Engine::CanvasGroup>();
    dialogPopup = dialog->AddComponent<Modules::AskSystem::AskPopup>();
    dialogPopup->questionText = Child(*dialog, "Question")->AddComponent<Engine::Label>();
    auto answers = Child(*dialog, "Answers");
    auto answer = Child(*answers, "Answer");
    answer->AddComponent<Engine::UIImage>();
    dialogPopup->answerButtonTemplate = answer->AddComponent<Engine::Button>();
    Child(*answer, "Label")->AddComponent<Engine::Label>();
    asker->askPopup = dialogPopup;
    if (fadeSeconds > 0.0f) Fade(*dialog, fadeSeconds);

    // Adoption comes last, so whatever the runtime runs on the tree finds each reference and fade
    // in place. root is null after the move, and the members below are the way back in.
    Engine::Runtime::Get().Adopt(std::move(root));
  }

  // The raw pointer is taken before the move, because child is null afterwards. The parent owns
  // the new object, so the result is good only as long as the parent keeps it.
  static Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
    auto child = std::make_unique<Engine::GameObject>(name);
    child->AddRect();
    Engine::GameObject* raw = child.get();
    parent.AddChild(std::move(child));
    return raw;
  }
  static void Fade(Engine::GameObject& object, float seconds) {
    auto* fade = object.AddComponent<Modules::AnimationSystem::FadeAnimationItem>();
    fade->duration = seconds;
  }

  // These pointers own nothing and are set only by the constructor.
  Modules::NotificationSystem::NotificationManager* notifier;
  Modules::NotificationSystem::NotificationPopup* popup;
  Modules::AskSystem::AskManager* asker;
  Modules::AskSystem::AskPopup* dialogPopup;
};

}  // namespace Tessel::Testing

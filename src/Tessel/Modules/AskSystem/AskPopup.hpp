#pragma once
// The question dialog: the question's text and one copy of the answer button
// template per answer, in answer order, each in the answer's colour. A click
// runs the answer's action, reports the answer, and plays the way out of every
// animation item below the popup together on the game's clock; the dialog
// stops catching the pointer while it leaves.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/Sequence.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/Label.hpp"
#include "Tessel/Modules/AnimationSystem/IAnimate.hpp"
#include "Tessel/Modules/AskSystem/Question.hpp"

namespace Tessel::Modules::AskSystem {

class AskPopup : public Engine::Component {
 public:
  using AnswerHandler = std::function<void(const QuestionAnswer&)>;

  Engine::Ref<Engine::Label> questionText;
  Engine::Ref<Engine::Button> answerButtonTemplate;  // hidden itself; copied for every answer

  // Shows the question in place of any other; onAnswer hears the chosen answer.
  void Ask(Question question, AnswerHandler onAnswer);
  std::size_t ButtonCount() const { return _buttons.size(); }
  Engine::Button* AnswerButton(std::size_t index) const { return _buttons.at(index).Get(); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void ClearButtons();
  void AddButton(std::size_t index);
  void Choose(std::size_t index);
  void Leave();
  void SetCatchesPointer(bool catches);

  std::vector<Engine::Ref<Engine::Button>> _buttons;
  std::vector<Engine::Ref<AnimationSystem::IAnimate>> _animates;
  std::shared_ptr<const Question> _question;
  AnswerHandler _onAnswer;
  bool _answered = false;
  Engine::Sequence _leaving;
};

}  // namespace Tessel::Modules::AskSystem

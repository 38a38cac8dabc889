/*
 * Builds the dialog for a question and takes it down after a choice. Ask plays the items in and
 * makes the buttons; a click goes to Choose, which runs the action, tells the handler and then
 * calls Leave. Comparing the shared question pointer shows whether a callback has put a new
 * question in place meanwhile.
 */
#include "Tessel/Modules/AskSystem/AskPopup.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/AnimationSystem/PlayTogether.hpp"
#include "Engine/UI/Graphic.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AskSystem::AskPopup, "Tessel.Modules.AskSystem.AskPopup", 0)

namespace Tessel::Modules::AskSystem {

void AskPopup::Describe(Engine::Fields& fields) {
  fields.Field("questionText", questionText);
  fields.Field("answerButtonTemplate", answerButtonTemplate);
}

void AskPopup::OnCreate() {
  if (answerButtonTemplate) answerButtonTemplate->GameObject().SetActive(false);
  // Gathered once, so animation items inside the answer buttons copied later are not in the list.
  _animates = AnimationSystem::AnimatesBelow(GameObject());
}

void AskPopup::Ask(Question question, AnswerHandler onAnswer) {
  // A question that arrives while the last one leaves keeps the dialog up.
  _leaving.Kill();
  _question = std::make_shared<const Question>(std::move(question));
  _onAnswer = std::move(onAnswer);
  _answered = false;
  SetCatchesPointer(true);
  GameObject().SetActive(true);
  // Activation may already have started items with playAtStart on; Animate clears those and starts
  // them over. It also replays the way in when the dialog was still active.
  for (const auto& animate : _animates)
    if (animate) animate->Animate();
  ClearButtons();
  if (questionText) questionText->SetText(_question->Text());
  for (std::size_t i = 0; i < _question->QuestionAnswers().size(); ++i) AddButton(i);
}

void AskPopup::ClearButtons() {
  for (const Engine::Ref<Engine::Button>& button : _buttons)
    if (button) Engine::GameObject::Destroy(&button->GameObject());
  _buttons.clear();
}

void AskPopup::AddButton(std::size_t index) {
  if (!answerButtonTemplate) return;
  const Engine::GameObject& original = answerButtonTemplate->GameObject();
  Engine::GameObject* copy = Engine::Instantiate(original, original.Parent());
  copy->SetActive(true);
  auto* button = copy->GetComponent<Engine::Button>();
  if (!button) return;
  const QuestionAnswer& answer = _question->QuestionAnswers()[index];
  Engine::Graphic* graphic = button->targetGraphic ? button->targetGraphic.Get() : copy->GetComponent<Engine::Graphic>();
  if (graphic) graphic->color = answer.Color();
  _buttons.emplace_back(button);
  if (auto* label = copy->GetComponentInChildren<Engine::Label>(true)) label->SetText(answer.Answer());
  Engine::Ref<AskPopup> self(this);
  // The click keeps an index, not a reference to the answer, and Choose checks it against the
  // question shown at that time.
  button->OnClick.Add([self, index] {
    if (self) self->Choose(index);
  });
}

// A second tap while the dialog leaves chooses nothing more.
void AskPopup::Choose(std::size_t index) {
  if (_answered || !_question || index >= _question->QuestionAnswers().size()) return;
  _answered = true;
  // This second owner keeps the question and its answer alive if the action calls Ask, which
  // replaces _question.
  const std::shared_ptr<const Question> question = _question;
  const QuestionAnswer& answer = question->QuestionAnswers()[index];
  answer.Select();
  if (_question != question) return;  // the action put a new question in its place
  // Copied, because the handler may lead to another Ask, which overwrites _onAnswer while it runs.
  const AnswerHandler onAnswer = _onAnswer;
  if (onAnswer) onAnswer(answer);
  // Leave comes after the handler because the exit runs on the game's clock: time frozen for the
  // question must be given back first, or the exit would stand still.
  if (_question == question) Leave();
}

void AskPopup::Leave() {
  SetCatchesPointer(false);
  if (_animates.empty()) return GameObject().SetActive(false);
  _leaving = AnimationSystem::PlayTogether(_animates, false, false);
  Engine::Ref<AskPopup> self(this);
  _leaving.OnComplete([self] {
    if (self) self->GameObject().SetActive(false);
  });
}

void AskPopup::SetCatchesPointer(bool catches) {
  if (auto* group = GameObject().GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = catches;
}

}  // namespace Tessel::Modules::AskSystem

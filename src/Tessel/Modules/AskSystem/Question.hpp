#pragma once
// A question put to the player, built in code: its text and its answers in
// button order, each with a label, a button colour and an optional action.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Color.hpp"

namespace Tessel::Modules::AskSystem {

class QuestionAnswer {
 public:
  QuestionAnswer(std::string answer, Engine::Color color, std::function<void()> callback = {})
      : _callback(std::move(callback)), _answer(std::move(answer)), _color(color) {}

  const std::string& Answer() const { return _answer; }
  Engine::Color Color() const { return _color; }
  // Runs the answer's action, if it has one.
  void Select() const {
    if (_callback) _callback();
  }

 private:
  std::function<void()> _callback;
  std::string _answer;
  Engine::Color _color;
};

class Question {
 public:
  Question(std::string text, std::vector<QuestionAnswer> answers)
      : _text(std::move(text)), _questionAnswers(std::move(answers)) {}

  const std::string& Text() const { return _text; }
  const std::vector<QuestionAnswer>& QuestionAnswers() const { return _questionAnswers; }

 private:
  std::string _text;
  std::vector<QuestionAnswer> _questionAnswers;
};

}  // namespace Tessel::Modules::AskSystem

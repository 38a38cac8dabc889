/*
 * Checks when a feedback player sets off its effects, on which clock, and what cancels them. Play
 * starts a sequence in which effects wait out their own delays. Sound, shake, flash and burst then
 * call a static handler, which the fixture uses to record name, frame and time, while a punch is
 * checked on the transform it moves. Handlers and time scale are shared by the whole process, so
 * the fixture puts them back after each test. The last tests cover the field lists and type names
 * that data files depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Feedback/CameraShakeFeedback.hpp"
#include "Engine/Feedback/ColorFlashFeedback.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Feedback/ParticleBurstFeedback.hpp"
#include "Engine/Feedback/PunchFeedback.hpp"
#include "Engine/Feedback/SoundFeedback.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "TestHost.hpp"

namespace {

using namespace Engine;

// One call of an effect handler, stamped with the moment at which it came.
struct Performed {
  std::string what;
  long long frame;
  double time;  // scaled seconds since start
  bool unscaled;  // the clock the effect was told to run on
};

// A player on "Paddle" whose effects report to the handlers installed here.
class Feedbacks : public ::testing::Test {
 protected:
  Feedbacks() {
    object = host.Create("Paddle");
    player = object->AddComponent<FeedbackPlayer>();
    SoundFeedback::SetHandler([this](const SoundFeedback& f, bool u) { Record("sound " + f.soundName, u); });
    CameraShakeFeedback::SetHandler([this](const CameraShakeFeedback&, bool u) { Record("shake", u); });
    ColorFlashFeedback::SetHandler(
        [this](const ColorFlashFeedback& f, bool u) { Record("flash " + f.Target().Name(), u); });
    ParticleBurstFeedback::SetHandler(
        [this](const ParticleBurstFeedback& f, bool u) { Record("burst " + std::to_string(f.count), u); });
  }
  // The handlers capture this fixture and are static, so they would outlive it and point at a dead
  // object. The time scale is global as well, and a test may end with it at zero.
  ~Feedbacks() override {
    Time::SetTimeScale(1.0f);
    SoundFeedback::SetHandler(nullptr);
    CameraShakeFeedback::SetHandler(nullptr);
    ColorFlashFeedback::SetHandler(nullptr);
    ParticleBurstFeedback::SetHandler(nullptr);
  }

  // Puts a new effect on the paddle itself and appends it to the player's list. The effect is
  // returned so that the test can set its other fields before Play.
  template <typename T>
  T* Add(float delay) {
    T* effect = object->AddComponent<T>();
    effect->delay = delay;
    player->feedbacks.emplace_back(effect);
    return effect;
  }

  void Record(std::string what, bool unscaled) {
    performed.push_back({std::move(what), Time::FrameCount(), Time::TimeSinceStart(), unscaled});
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Performed& p : performed) out.push_back(p.what);
    return out;
  }

  Testing::TestHost host;
  GameObject* object = nullptr;
  FeedbackPlayer* player = nullptr;
  std::vector<Performed> performed;
};

TEST_F(Feedbacks, EachEffectWaitsItsDelayInFrameTime) {
  Add<SoundFeedback>(0.0f)->soundName = "Hit";
  Add<ColorFlashFeedback>(0.1f);
  Add<CameraShakeFeedback>(0.25f);
  Add<ParticleBurstFeedback>(0.05f)->count = 12;
  // Moves the clock off its start, so the times below have to be measured from Play and not from
  // zero.
  host.Frames(2);
  const long long playFrame = Time::FrameCount();
  const double playTime = Time::TimeSinceStart();
  player->Play();
  ASSERT_EQ(Names(), (std::vector<std::string>{"sound Hit"}));  // no delay: inside Play
  EXPECT_EQ(performed[0].frame, playFrame);

  // Twenty frames at 60 a second are about 0.33 s, enough for the longest delay of 0.25 s.
  host.Frames(20);
  // The effects come in order of delay, not in the order of the list, where the burst was added
  // last.
  ASSERT_EQ(Names(), (std::vector<std::string>{"sound Hit", "burst 12", "flash Paddle", "shake"}));
  const float frame = host.runtime().Options().frameTime;
  const std::vector<double> delays = {0.0, 0.05, 0.1, 0.25};
  for (std::size_t i = 1; i < performed.size(); ++i) {
    const double waited = performed[i].time - playTime;
    // The small allowance covers rounding in the summed frame times; without it a delay met
    // exactly could look too short.
    EXPECT_GE(waited + 1e-6, delays[i]) << performed[i].what;
    EXPECT_LT(waited, delays[i] + frame) << performed[i].what;  // in the first frame that reaches it
  }
  EXPECT_EQ(performed[2].frame, playFrame + 6);  // 0.1 s at 60 frames a second
}

TEST_F(Feedbacks, ScaledDelaysWaitWhileTheGameIsPausedUnscaledOnesDoNot) {
  Add<ColorFlashFeedback>(0.1f);
  Time::SetTimeScale(0.0f);
  player->Play();
  // Half a second of real time, five times the delay, so an effect waiting on the wrong clock
  // would have shown up.
  host.Frames(30);
  EXPECT_TRUE(performed.empty());
  Time::SetTimeScale(1.0f);
  // The delay takes six frames at 60 a second; the seventh leaves room for rounding.
  host.Frames(7);
  EXPECT_EQ(Names(), (std::vector<std::string>{"flash Paddle"}));
  EXPECT_FALSE(performed[0].unscaled);

  performed.clear();
  player->unscaledTime = true;
  Time::SetTimeScale(0.0f);
  player->Play();
  host.Frames(7);
  EXPECT_EQ(Names(), (std::vector<std::string>{"flash Paddle"}));
  EXPECT_TRUE(performed[0].unscaled) << "the effect runs on the player's clock too";
}

TEST_F(Feedbacks, PlayingTwiceRunsTwoSequencesAlongside) {
  Add<SoundFeedback>(0.1f)->soundName = "A";
  player->Play();
  host.Frames(3);
  player->Play();
  host.Frames(10);
  ASSERT_EQ(performed.size(), 2u);
  // Both sequences wait the same 0.1 s, so the three frames between the two calls of Play reappear
  // between the sounds. A player that restarted its sequence would have given just one.
  EXPECT_EQ(performed[1].frame - performed[0].frame, 3);
}

TEST_F(Feedbacks, DisabledDestroyedAndDroppedEffectsAreNotDone) {
  auto* disabled = Add<SoundFeedback>(0.0f);
  disabled->soundName = "Off";
  disabled->SetEnabled(false);
  auto* later = Add<SoundFeedback>(0.1f);
  later->soundName = "Later";
  GameObject* other = host.Create("Brick");
  auto* gone = other->AddComponent<SoundFeedback>();
  gone->soundName = "Gone";
  player->feedbacks.emplace_back(gone);
  GameObject::Destroy(other);
  // An empty entry has to be skipped without ending the sequence for the others.
  player->feedbacks.emplace_back(nullptr);  // an empty slot in the designer's list
  player->Play();
  // The effect was enabled when Play ran, so this only holds if the player looks again once the
  // delay is over.
  later->SetEnabled(false);  // switched off while it waits
  host.Frames(10);
  EXPECT_TRUE(performed.empty());
}

TEST_F(Feedbacks, DeactivatingOrStoppingDropsWhatIsPending) {
  Add<SoundFeedback>(0.1f)->soundName = "A";
  player->Play();
  player->Stop();
  host.Frames(10);
  EXPECT_TRUE(performed.empty());

  player->Play();
  // Switching the object off and straight on again must not bring the waiting effect back,
  // although the player is active by the time it would be due.
  object->SetActive(false);
  object->SetActive(true);
  host.Frames(10);
  EXPECT_TRUE(performed.empty());
}

TEST_F(Feedbacks, AnInactivePlayerPlaysNothingAndSaysSo) {
  Add<SoundFeedback>(0.0f)->soundName = "A";
  object->SetActive(false);
  player->Play();
  EXPECT_TRUE(performed.empty());
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "Feedbacks on the inactive Paddle are not played"));
}

TEST_F(Feedbacks, TargetedEffectsActOnTheirTargetOrTheirOwnObject) {
  GameObject* body = host.Create("Body", object);
  Add<PunchFeedback>(0.0f)->target = body;
  Add<ColorFlashFeedback>(0.0f);
  player->Play();
  // The flash has no target set and falls back to the object it sits on. The punch is missing from
  // the list because it reports to no handler.
  EXPECT_EQ(Names(), (std::vector<std::string>{"flash Paddle"}));
  host.Frames(2);
  EXPECT_NE(body->Transform().LocalScale(), glm::vec3(1.0f)) << "the punch swings its target";
  // The body is a child of the paddle, so a punch on the wrong object would show in the paddle's
  // own scale.
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(Feedbacks, APunchSwingsOnThePlayersClockAndEndsAtRest) {
  struct Case {
    bool unscaled;
    PunchProperty property;
  };
  for (const Case& c : {Case{false, PunchProperty::Scale}, Case{true, PunchProperty::Position}}) {
    SCOPED_TRACE(c.unscaled);
    GameObject* target = host.Create("Target");
    target->Transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    // The resting value depends on the property: a scale of one, or the position set above. That
    // position is not zero, so a punch that ends at the origin instead of its start is caught.
    const glm::vec3 rest = c.property == PunchProperty::Scale ? glm::vec3(1.0f) : glm::vec3(1.0f, 2.0f, 0.0f);
    auto value = [&] {
      return c.property == PunchProperty::Scale ? target->Transform().LocalScale() : target->Transform().LocalPosition();
    };
    auto* punch = Add<PunchFeedback>(0.0f);
    punch->target = target;
    punch->property = c.property;
    player->unscaledTime = c.unscaled;
    Time::SetTimeScale(0.0f);
    player->Play();
    // While the time scale is zero, the scaled punch stays at rest and the unscaled one has to be
    // away from it.
    host.Frames(3);
    EXPECT_EQ(value() != rest, c.unscaled) << "only a punch on real time moves while the game is paused";
    Time::SetTimeScale(1.0f);
    host.Frames(15);  // past the 0.2 s punch
    EXPECT_EQ(value(), rest);
    // Otherwise the next case's Play would set off this punch as well.
    player->feedbacks.clear();
  }
}

TEST_F(Feedbacks, APunchPlayedAgainMidSwingLeavesNoDrift) {
  auto* punch = Add<PunchFeedback>(0.0f);
  // The pauses between plays grow from 2 to 6 frames, all shorter than the 0.2 s swing of 12
  // frames, so each new play interrupts the last. A punch that took the swung scale as its resting
  // value would end away from one.
  punch->punch = glm::vec3(0.5f);
  for (int play = 0; play < 5; ++play) {
    player->Play();
    host.Frames(2 + play);  // each time caught somewhere in its swing
  }
  host.Frames(15);
  EXPECT_EQ(object->Transform().LocalScale(), glm::vec3(1.0f));
}

// Stays off the fixture, which would install a handler of its own. An effect that nobody serves
// must neither fail nor log a warning.
TEST(FeedbackWithoutHandler, PlaysSilently) {
  Testing::TestHost host;
  GameObject* object = host.Create("Brick");
  auto* player = object->AddComponent<FeedbackPlayer>();
  player->feedbacks.emplace_back(object->AddComponent<CameraShakeFeedback>());
  CameraShakeFeedback::SetHandler(nullptr);  // the renderer serves shakes; take its handler away
  EXPECT_FALSE(CameraShakeFeedback::HasHandler());
  player->Play();
  host.Frames(1);
  EXPECT_EQ(host.log().Count(LogLevel::Warning), 0);
}

}  // namespace

namespace {

// Lists the designer fields a component describes, by name and kind.
class FieldNames : public Engine::Fields {
 public:
  std::vector<std::string> names;

 protected:
  // Keeps only the name, copied because a string_view does not own its text. The order of the
  // visits becomes the order of the list.
  void Visit(std::string_view name, const Engine::FieldRef&) override { names.emplace_back(name); }
};

// Describes a default-made component that belongs to no object, so Describe must not rely on
// having one.
template <typename T>
std::vector<std::string> NamesOf() {
  T component;
  FieldNames fields;
  component.Describe(fields);
  return fields.names;
}

TEST(FeedbackData, EveryEffectDescribesItsDelayFirstThenItsOwnFields) {
  using V = std::vector<std::string>;
  // The comparison includes the order, so moving a field within Describe fails here just as
  // renaming or dropping one does.
  EXPECT_EQ(NamesOf<Engine::SoundFeedback>(), (V{"delay", "soundName", "volume", "pitch"}));
  EXPECT_EQ(NamesOf<Engine::CameraShakeFeedback>(), (V{"delay", "duration", "amplitude", "vibrato"}));
  EXPECT_EQ(NamesOf<Engine::PunchFeedback>(),
            (V{"delay", "target", "property", "punch", "duration", "vibrato", "elasticity"}));
  EXPECT_EQ(NamesOf<Engine::ColorFlashFeedback>(), (V{"delay", "target", "color", "duration"}));
  EXPECT_EQ(NamesOf<Engine::ParticleBurstFeedback>(), (V{"delay", "target", "count"}));
  EXPECT_EQ(NamesOf<Engine::FeedbackPlayer>(), (V{"feedbacks", "unscaledTime"}));
}

// Looks the types up by the text under which they are registered, so renaming one or losing its
// registration is caught here.
TEST(FeedbackData, TypesAreRegisteredByTheirDottedNames) {
  for (const char* name :
       {"Engine.FeedbackPlayer", "Engine.SoundFeedback", "Engine.CameraShakeFeedback", "Engine.PunchFeedback",
        "Engine.ColorFlashFeedback", "Engine.ParticleBurstFeedback"})
    EXPECT_NE(Engine::TypeRegistry::Instance().FindComponent(name), nullptr) << name;
}

}  // namespace

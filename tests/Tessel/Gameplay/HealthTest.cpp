// Health: the order of its notifications, death once, revival, the heal cap
// and amounts that would wrap an int.
#include "Tessel/Gameplay/Health.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.hpp"
#include "TestHost.hpp"
#include "Tessel/Gameplay/IHealthListener.hpp"

namespace {

using Tessel::Gameplay::DamageData;
using Tessel::Gameplay::Health;

using Journal = std::vector<std::string>;

// A listener component that writes what it hears into a shared journal.
class JournalListener : public Engine::Component, public Tessel::Gameplay::IHealthListener {
 public:
  // The handlers use this without a null check, so it has to be set before the first notification;
  // the fixture does so in the statement that adds the component.
  Journal* journal = nullptr;
  void OnDamage(const DamageData& d) override { journal->push_back("listener damage " + std::to_string(d.DamageAmount())); }
  void OnDie(const DamageData& d) override { journal->push_back("listener die " + std::to_string(d.DamageAmount())); }
  void OnRevive() override { journal->push_back("listener revive"); }
  void OnHeal(int amount) override { journal->push_back("listener heal " + std::to_string(amount)); }
};

class HealthTest : public ::testing::Test {
 protected:
  // One listener sits on the hero and one on its child, so a notification that reaches both
  // appears as two equal "listener" lines. The event handlers write lines without that word, which
  // makes the order between events and listeners visible in one journal.
  HealthTest() {
    Engine::GameObject* hero = host.Create("Hero");
    hero->AddComponent<JournalListener>()->journal = &journal;
    Engine::GameObject* child = host.Create("Shield", hero);
    child->AddComponent<JournalListener>()->journal = &journal;
    health = hero->AddComponent<Health>();
    health->OnHealthChanged.Add([this](int h) { journal.push_back("health " + std::to_string(h)); });
    health->OnIsAliveChanged.Add([this](bool a) { journal.push_back(a ? "alive" : "not alive"); });
    health->OnDamage.Add([this](const DamageData& d) { journal.push_back("damage " + std::to_string(d.DamageAmount())); });
    health->OnDie.Add([this](const DamageData& d) { journal.push_back("die " + std::to_string(d.DamageAmount())); });
    health->OnRevive.Add([this] { journal.push_back("revive"); });
    health->OnHeal.Add([this](int amount) { journal.push_back("heal " + std::to_string(amount)); });
  }

  // Hands over the entries and leaves the journal empty, so the next check sees only what happened
  // after this call.
  Journal Take() { return std::exchange(journal, {}); }

  Engine::Testing::TestHost host;
  Journal journal;
  // Not owned: the component belongs to the hero, which lives in the host.
  Health* health = nullptr;
};

TEST_F(HealthTest, StartsAtItsInitialHealthWithoutEvents) {
  EXPECT_EQ(health->CurrentHealth(), 100);
  EXPECT_TRUE(health->IsAlive());
  EXPECT_TRUE(journal.empty());
}

TEST_F(HealthTest, ASurvivedHitRaisesTheEventBeforeTheListeners) {
  // 100 - 20 = 80. The changed value is announced first, then the damage event, then both
  // listeners.
  EXPECT_TRUE(health->Damage(DamageData(20)));
  EXPECT_EQ(health->CurrentHealth(), 80);
  EXPECT_EQ(Take(), (Journal{"health 80", "damage 20", "listener damage 20", "listener damage 20"}));
}

TEST_F(HealthTest, TheKillingHitDiesOnceListenersFirstAndIsNoDamage) {
  health->Damage(DamageData(90));
  Take();
  // The first hit left 10, so this one would reach -10 and stops at 0. The notifications carry the
  // full 20 of the hit, not the 10 that were left, and the result is false because the hit was not
  // survived.
  EXPECT_FALSE(health->Damage(DamageData(20)));
  EXPECT_EQ(health->CurrentHealth(), 0);
  EXPECT_FALSE(health->IsAlive());
  // The order is the reverse of a survived hit: here the listeners hear of the death before the
  // event's handlers do. No "damage" line appears.
  EXPECT_EQ(Take(), (Journal{"health 0", "not alive", "listener die 20", "listener die 20", "die 20"}));

  // Dead: further hits and heals are ignored.
  EXPECT_FALSE(health->Damage(DamageData(5)));
  EXPECT_FALSE(health->Heal(50));
  EXPECT_EQ(health->CurrentHealth(), 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(HealthTest, AHitOfNothingStillCountsAsDamage) {
  // The health stays at 100, so there is no "health" line, but the hit is still accepted and
  // announced.
  EXPECT_TRUE(health->Damage(DamageData(0)));
  EXPECT_EQ(Take(), (Journal{"damage 0", "listener damage 0", "listener damage 0"}));
}

TEST_F(HealthTest, ReviveRestoresTheMaximumAndLife) {
  // A higher maximum does not fill the health up: it is still 100, so a hit of 100 kills, and only
  // the revival brings it to 150.
  health->SetMaxHealth(150);
  health->Damage(DamageData(100));
  Take();
  health->Revive();
  EXPECT_EQ(health->CurrentHealth(), 150);
  EXPECT_TRUE(health->IsAlive());
  EXPECT_EQ(Take(), (Journal{"health 150", "alive", "listener revive", "listener revive", "revive"}));
  EXPECT_TRUE(health->Damage(DamageData(10)));  // takes hits again

  // At full health and alive: no change events, still a revival.
  health->Revive();
  // Drops the entries of the hit and of the revival that raised 140 back to 150, leaving the next
  // revival nothing to change.
  Take();
  health->Revive();
  EXPECT_EQ(Take(), (Journal{"listener revive", "listener revive", "revive"}));
}

TEST_F(HealthTest, HealingIsCappedAndReportsTheAmountAskedFor) {
  health->Damage(DamageData(10));
  Take();
  // 90 + 50 would be 140 and is capped at 100. The notifications say 50, the amount asked for,
  // although only 10 were gained.
  EXPECT_TRUE(health->Heal(50));
  EXPECT_EQ(health->CurrentHealth(), 100);
  EXPECT_EQ(Take(), (Journal{"health 100", "listener heal 50", "listener heal 50", "heal 50"}));
}

TEST_F(HealthTest, NegativeDamageOverfillsAndTheNextHealClampsBack) {
  // 100 - (-30) = 130: damage has no upper cap at the maximum. Healing does, so even a heal of 0
  // brings the value down to 100.
  EXPECT_TRUE(health->Damage(DamageData(-30)));
  EXPECT_EQ(health->CurrentHealth(), 130);
  health->Heal(0);
  EXPECT_EQ(health->CurrentHealth(), 100);
}

TEST_F(HealthTest, ANegativeHealToZeroEndsLifeWithoutADeath) {
  // True because the object was alive when the heal arrived. Reaching 0 this way switches the
  // alive state off, but neither the die event nor the listeners' OnDie is raised.
  EXPECT_TRUE(health->Heal(-100));
  EXPECT_FALSE(health->IsAlive());
  EXPECT_EQ(Take(), (Journal{"health 0", "not alive", "listener heal -100", "listener heal -100", "heal -100"}));
}

TEST_F(HealthTest, AmountsAtTheEndsOfTheIntRangeDoNotWrap) {
  // 100 - INT_MIN lies beyond the int range and stops at INT_MAX; one point more leaves it there.
  // The heal by INT_MAX then comes down to the maximum of 100, and the heal by INT_MIN stops at 0.
  EXPECT_TRUE(health->Damage(DamageData(INT_MIN)));
  EXPECT_EQ(health->CurrentHealth(), INT_MAX);
  EXPECT_TRUE(health->Damage(DamageData(-1)));
  EXPECT_EQ(health->CurrentHealth(), INT_MAX);
  EXPECT_TRUE(health->Heal(INT_MAX));
  EXPECT_EQ(health->CurrentHealth(), 100);
  EXPECT_TRUE(health->Heal(INT_MIN));
  EXPECT_EQ(health->CurrentHealth(), 0);
  // Needed before the last hit: the heal above ended life, and a dead object would ignore the
  // damage without testing the lower end.
  health->Revive();
  EXPECT_FALSE(health->Damage(DamageData(INT_MAX)));
  EXPECT_EQ(health->CurrentHealth(), 0);
}

TEST_F(HealthTest, ANewMaximumLeavesTheCurrentHealth) {
  health->Damage(DamageData(20));
  health->SetMaxHealth(50);
  EXPECT_EQ(health->CurrentHealth(), 80);
  // 80 / 50 = 1.6: the ratio is not limited to 1 when the health lies above a lowered maximum.
  EXPECT_FLOAT_EQ(health->GetHealthRatio(), 1.6f);
}

}  // namespace

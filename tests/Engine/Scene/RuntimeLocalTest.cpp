// Run-local state: one per runtime, made on first use, gone with the runtime,
// and still there while the runtime's objects are destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Scene/Runtime.hpp"
#include "TestHost.hpp"

namespace {

struct Count {
  int value = 0;
};

struct Tracked {
  Tracked() { ++made; }
  ~Tracked() { ++gone; }
  static inline int made = 0, gone = 0;
};

// Reads the run's count as it goes, as a subscriber leaving its event would.
class ReadsOnDestroy : public Engine::Component {
 public:
  void OnDestroy() override { *seen = Engine::Runtime::Get().Local<Count>().value; }
  int* seen = nullptr;
};

TEST(RuntimeLocal, OnePerRuntimeMadeOnFirstUseAndGoneWithIt) {
  Tracked::made = Tracked::gone = 0;
  int seenAtTheEnd = -1;
  {
    Engine::Testing::TestHost host;
    EXPECT_EQ(Tracked::made, 0);
    Tracked& first = host.runtime().Local<Tracked>();
    EXPECT_EQ(&host.runtime().Local<Tracked>(), &first);
    EXPECT_EQ(Tracked::made, 1);
    host.runtime().Local<Count>().value = 7;
    host.Create("Reader")->AddComponent<ReadsOnDestroy>()->seen = &seenAtTheEnd;
  }
  EXPECT_EQ(Tracked::gone, 1);
  EXPECT_EQ(seenAtTheEnd, 7);
  Engine::Testing::TestHost next;
  EXPECT_EQ(next.runtime().Local<Count>().value, 0);  // nothing leaks into the next run
}

}  // namespace

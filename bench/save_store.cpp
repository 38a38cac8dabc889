// The save database: one committed write, a batch of writes, one read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveBatch.hpp"
#include "Engine/Store/SaveDatabase.hpp"

namespace {

// A save database in a fresh temporary folder, removed afterwards.
class BenchDatabase {
 public:
  BenchDatabase() {
    // mkdtemp replaces the six X's in place, so pattern must be a writable string and is copied
    // into _folder only once the call has filled in the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "quenlock-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _folder = pattern;
    db = std::make_unique<Engine::SaveDatabase>(_folder + "/" + Engine::SaveDatabase::kFileName);
  }
  ~BenchDatabase() {
    // The database closes before its folder is deleted; left to member destruction, it would still
    // be open during remove_all.
    db.reset();
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
  }
  std::unique_ptr<Engine::SaveDatabase> db;

 private:
  std::string _folder;
};

void BM_CommittedWrite(benchmark::State& state) {
  BenchDatabase bench;
  int i = 0;
  for (auto _ : state) bench.db->SetInt("CurrentWalletValueMoney", ++i);
}
BENCHMARK(BM_CommittedWrite);

void BM_BatchOf100Writes(benchmark::State& state) {
  BenchDatabase bench;
  const std::string keys[] = {"SaveItemKeyInt", "BestScoreKey", "ItemOpen", "AchievementsKey"};
  int i = 0;
  for (auto _ : state) {
    Engine::SaveBatch batch(*bench.db);
    // The suffix makes 100 distinct keys, for example n = 5 gives BestScoreKey5. Later iterations
    // write the same keys again with new values.
    for (int n = 0; n < 100; ++n) bench.db->SetInt(keys[n % 4] + std::to_string(n), ++i);
  }
}
BENCHMARK(BM_BatchOf100Writes);

void BM_Read(benchmark::State& state) {
  BenchDatabase bench;
  bench.db->SetInt("CurrentLevelKey", 4);
  for (auto _ : state) benchmark::DoNotOptimize(bench.db->GetInt("CurrentLevelKey", 1));
}
BENCHMARK(BM_Read);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// Groups many writes into one transaction for as long as it lives:
//
//   { Engine::SaveBatch batch;  // the current runtime's save database
//     for (auto* module : modules) module->Save(); }  // committed here
//
// Batches nest; the outermost one commits. Writes inside a batch are durable
// once it ends, not one by one.
namespace Engine {

class SaveDatabase;

class SaveBatch {
 public:
  SaveBatch();  // the current runtime's database; does nothing when no runtime runs
  explicit SaveBatch(SaveDatabase& database);
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  SaveDatabase* _database;
};

}  // namespace Engine

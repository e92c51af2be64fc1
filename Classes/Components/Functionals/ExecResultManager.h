#pragma once
// The process-wide keeper of execution records, filed by name in one dictionary. Nothing files a record yet;
// the dictionary stays empty.
//
// Ownership: one instance, made on first use and never freed; it owns its dictionary.

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

namespace kz {

class ExecResultManager : public engine::Object {
 public:
  static ExecResultManager* shardExecResultManager();

  ExecResultManager();
  ~ExecResultManager() override;

  engine::Dictionary* getResults() const { return results_.get(); }

 private:
  engine::Ref<engine::Dictionary> results_;
};

}  // namespace kz

/*
 * Sets up a shared manager whose dictionary is ready once the constructor ends; adopt takes over
 * the reference from new without adding another.
 */
#include "Classes/Components/Functionals/ExecResultManager.h"

namespace kz {

ExecResultManager* ExecResultManager::shardExecResultManager() {
  static ExecResultManager* manager = new ExecResultManager();
  return manager;
}

ExecResultManager::ExecResultManager()
    : results_(engine::Ref<engine::Dictionary>::adopt(new engine::Dictionary())) {
  results_->init();
}

ExecResultManager::~ExecResultManager() = default;

}  // namespace kz

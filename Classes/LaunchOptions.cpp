/*
 * Holds the process's single set of launch options and picks the share address, asking the
 * configuration table only when no store page was given.
 */
#include "Classes/LaunchOptions.h"

#include "Classes/Config/DataFactory.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

LaunchOptions& LaunchOptions::shared() {
  static auto* options = new LaunchOptions();
  return *options;
}

std::string LaunchOptions::shareAddress() const {
  if (!storePage.empty()) return storePage;
  const DictionaryData* config = DataFactory::sharedDataFactory()->getDictData(DataTable::kAppConfig);
  return config ? config->getStdString("URL") : "";
}

}  // namespace kz

#include "Classes/LaunchOptions.h"

#include "Classes/Config/DataFactory.h"
#include "Classes/Utils/DictionaryData.h"

namespace kz {

std::string LaunchOptions::shareAddress() const {
  if (!storePage.empty()) return storePage;
  const DictionaryData* config = DataFactory::sharedDataFactory()->getDictData(DataTable::kAppConfig);
  return config ? config->getStdString("URL") : "";
}

}  // namespace kz

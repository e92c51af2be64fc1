/*
 * Reads a day's reward row, or one integer column of it, through the shared table helpers.
 */
#include "Classes/Modles/DailyLoginModle.h"

#include "Classes/Modles/TableRows.h"

namespace kz {

DictionaryData* DailyLoginModle::getDailyLoginData(int day) const {
  return tableRow(DataTable::kDailyLogin, day);
}

int DailyLoginModle::column(int day, const char* name) { return rowInt(DataTable::kDailyLogin, day, name); }

}  // namespace kz

/*
 * Works out the ladder's fee and prizes from the "Race" settings, which are read again on each
 * call.
 */
#include "Classes/Modles/RaceModle.h"

#include "Classes/Modles/TableRows.h"

namespace kz {

namespace {

constexpr int kPercent = 100;

int race(const char* key) { return settingInt(DataTable::kRace, key); }

}  // namespace

DictionaryData* RaceModle::getRaceData() const {
  return DataFactory::sharedDataFactory()->getDictData(DataTable::kRace);
}

// Multiplying before dividing keeps the fraction until the end: a ticket of 50 at 5 percent gives
// 250 / 100 = 2, where 5 / 100 first would give 0.
int RaceModle::getServiceMoney() const { return race("Ticket") * race("ServicePercent") / kPercent; }

int RaceModle::getJoinCost() const { return getServiceMoney() + race("Ticket"); }

int RaceModle::getFirstRewardMoney() const { return prize("FirstWinnerPercent"); }

int RaceModle::getSecordRewardMoney() const { return prize("SecondWinnerPercent"); }

int RaceModle::prize(const char* percentKey) const {
  return race("PlayerCount") * race("Ticket") * race(percentKey) / kPercent;
}

}  // namespace kz

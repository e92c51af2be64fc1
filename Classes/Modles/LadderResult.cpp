/*
 * Makes an autoreleased seat record and fills it from the arguments; when the creation fails, the
 * caller gets null.
 */
#include "Classes/Modles/LadderResult.h"

#include <utility>

namespace kz {

LadderResult* LadderResult::create(int userId, int avatarId, std::string name, int isWin) {
  LadderResult* record = engine::createAutoreleased<LadderResult>();
  if (!record) return nullptr;
  record->userId = userId;
  record->avatarId = avatarId;
  record->name = std::move(name);
  record->isWin = isWin;
  return record;
}

}  // namespace kz

#pragma once
// One announcement as the server sent it: texts, colours, its place among the notices of its type and where
// it leads. A counted object that the notice model and the screens copy by value.

#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace kz {

class NoticeProperty : public engine::Object {
 public:
  int id = 0;
  std::string title;
  std::string content;
  // The key of its list in the notice model.
  int type = 0;
  // Order within the type, larger first.
  int level = 0;
  int startTime = 0;
  int endTime = 0;
  int jump = 0;
  engine::Color3B titleColor = engine::colors::kWhite;
  engine::Color3B contentColor = engine::colors::kWhite;
  int interval = 0;
};

}  // namespace kz

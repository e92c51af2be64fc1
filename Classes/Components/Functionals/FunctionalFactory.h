#pragma once
// Turns a FunctionalId into a new functional. The caller wires it (board, ids, owner, delegate, flags).
// A singleton made on first use and never freed.

#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"

namespace kz {

class FunctionalBase;
class FunctionalSkill;

class FunctionalFactory : public engine::Object {
 public:
  static FunctionalFactory* sharedFunctionalFactory();
  ~FunctionalFactory() override;
  bool init() { return true; }

  // A new autoreleased functional with its `init` done and its id set; null for an id that names none.
  FunctionalBase* createFunctional(int id);
  // The skill functionals only (100 to 110); any other id logs and gives null.
  FunctionalSkill* createSkillFunctional(int id);
  // The rule list of the three-wide cross.
  static engine::Array* cross3Rules();

 private:
  FunctionalFactory() = default;
};

}  // namespace kz

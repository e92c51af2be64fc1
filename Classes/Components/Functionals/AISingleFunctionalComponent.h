#pragma once
// A special fruit of the computer's hidden board, which plays no effect: a run executes the functional and
// takes its result off the board in the same call; the removal's attack goes to the local relay.
//
// Ownership: filed on the fruit, which owns it; it retains its functional.

#include "Classes/Components/Functionals/SingleFunctionalComponent.h"

namespace kz {

class AISingleFunctionalComponent : public SingleFunctionalComponent {
 public:
  AISingleFunctionalComponent();
  ~AISingleFunctionalComponent() override;

  bool init() override;
  bool registerMessages() override;
  void attackUseResult(engine::Array* removed, engine::Array* holes) override;
  void onRunSpecail(CCMessage* message);
};

}  // namespace kz

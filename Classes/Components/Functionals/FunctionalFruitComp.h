#pragma once
// Fruit kind (functional 3): takes every entity whose category is the data's "kindEntityId"; without it,
// nothing.
// Ownership: like every functional, held by the component that drives it.

#include "Classes/Components/Functionals/FunctionalRule.h"

namespace kz {

class FunctionalFruitComp : public FunctionalRule {
 public:
  FunctionalFruitComp();
  ~FunctionalFruitComp() override;
  void getExecResult(engine::Dictionary* data, engine::Set* result) override;
};

}  // namespace kz

// The board tests' stand-ins for the components of other sources, shared with the battle screens' tests.
#include "Tests/Classes/Board/StandIns.cpp"

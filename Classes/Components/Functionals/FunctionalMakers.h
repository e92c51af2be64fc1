#pragma once
// Files the makers of the functional components in BoardHooks.
// Done when the library loads; tests that replace the makers call it again to have the real ones.

namespace kz {

void installFunctionalMakers();

}  // namespace kz

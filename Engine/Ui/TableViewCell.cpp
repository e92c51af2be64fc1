/*
 * Creates cells the autorelease pool releases unless something retains them.
 */
#include "Engine/Ui/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() { return createAutoreleased<TableViewCell>(); }

}  // namespace engine

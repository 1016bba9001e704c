/*
 * Raises the logic error that dereferencing an empty handle ends in.
 */
#include "platform/core/Handle.h"

#include <stdexcept>

namespace qm {

void throwEmptyHandle() {
    throw std::logic_error("use of a handle whose target is gone or was never set");
}

} // namespace qm

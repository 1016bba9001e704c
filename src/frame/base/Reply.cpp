/*
 * Raises the `std::logic_error` for a reply read as two different records.
 */
#include "frame/base/Reply.h"

#include <stdexcept>

namespace qm {

void Reply::throwReadTwice() {
    throw std::logic_error("a reply was read as two different records");
}

} // namespace qm

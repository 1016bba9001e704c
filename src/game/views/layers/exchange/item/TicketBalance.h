#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

namespace qm {

class BitmapLabel;

/// The golden-ticket balance of the exchange's screens, around its origin: "金票", the ticket and the number, on a dark
/// plate where the screen behind would not let them be read.
class TicketBalance : public Node {
public:
    enum class Plate { None, Dark };

    explicit TicketBalance(Plate plate);

    /// Shows the balance of the records.
    void update();

private:
    Handle<BitmapLabel> number_;
};

} // namespace qm

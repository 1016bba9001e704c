#pragma once

#include "platform/engine/Node.h"

namespace qm {

struct TransactionInfo;

/// A row of open buy orders: the price, the count and the total, in one centred line.
class BuyListItem : public Node {
public:
    explicit BuyListItem(const TransactionInfo& order);
};

/// A row of open sale orders: the good, the count, the price asked and what it settles at.
class CancellationListItem : public Node {
public:
    explicit CancellationListItem(const TransactionInfo& order);
};

} // namespace qm

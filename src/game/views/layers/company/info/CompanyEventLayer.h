#pragma once

#include "platform/engine/Node.h"

#include <span>

namespace qm {

struct CompanyEventListReply;
struct CompanyEventRow;

/// The lines of the log under one heading.
class CompanyEventItem : public Node {
public:
    explicit CompanyEventItem(std::span<const CompanyEventRow> group);
};

/// The company's recent events, as the server sent them: each run of lines under the same heading is one group.
/// It keeps nothing, and its mask's first touch closes it.
class CompanyEventLayer : public Layer {
public:
    explicit CompanyEventLayer(const CompanyEventListReply& reply);
};

} // namespace qm

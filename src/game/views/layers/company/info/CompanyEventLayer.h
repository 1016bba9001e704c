#pragma once

#include "platform/engine/Node.h"
#include "rules/NetModule.h"

#include <span>

namespace qm {

namespace NetModule::company {
struct CompanyEventRow;
}

/// The lines of the log under one heading.
class CompanyEventItem : public Node {
public:
    explicit CompanyEventItem(std::span<const NetModule::company::CompanyEventRow> group);
};

/// The company's recent events, as the server sent them: each run of lines under the same heading is one group.
/// It keeps nothing, and its mask's first touch closes it.
class CompanyEventLayer : public Layer {
public:
    explicit CompanyEventLayer(const NetModule::company::CompanyEventListReply& reply);
};

} // namespace qm

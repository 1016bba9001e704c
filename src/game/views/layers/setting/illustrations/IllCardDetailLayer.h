#pragma once

#include "platform/engine/Node.h"

namespace qm {

struct CardRow;

/// One hero of the catalogue, large. A tap turns the card over to its story, and a touch beside it closes it.
class IllCardDetailLayer : public Layer {
public:
    explicit IllCardDetailLayer(const CardRow& row);

private:
    Node& addFace(const char* frameFormat, const CardRow& row);
    void addFront(const CardRow& row);
    void addBack(const CardRow& row);
    void turnOver();

    Handle<Node> front_;
    Handle<Node> back_;
};

} // namespace qm

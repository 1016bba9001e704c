#pragma once

#include "platform/engine/Node.h"

#include <string_view>

namespace qm {

class EnergyClock;
class ImageView;
class Label;

/// Tells when the next point of energy comes and how often energy was bought today. It hangs from its origin, and is
/// transparent except for a few seconds after `peek`.
class EnergyPanel : public Node {
public:
    EnergyPanel();

    void peek();
    void refresh(const EnergyClock& clock);

private:
    struct Row {
        Handle<Node> node;
        Handle<Label> value;
    };

    Row addRow(std::string_view textKey, int line);
    void showEnergyShowLayerStatus(bool full);

    Handle<ImageView> background_;
    Row buyCount_;
    Row nextTime_;
    Row enough_;
    Row allTime_;
    Row systemTime_;
};

} // namespace qm

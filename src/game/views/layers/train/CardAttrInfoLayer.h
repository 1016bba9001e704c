#pragma once

#include "game/views/layers/train/TrainPanel.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CardInfo;
class Label;
class TableScrollLayer;

/// Breaks an introduction into lines of 23 Chinese characters, of which an ASCII one is half.
std::vector<std::string> set_lblList(std::string_view text);

/// The second tab of the training screen: a hero's story, and the attributes with the share that equipment adds.
class CardAttrInfoLayer : public TrainPanel {
public:
    CardAttrInfoLayer();

    void update_UI(const CardInfo& card);

private:
    std::vector<Handle<Label>> lblContents_;
    Handle<TableScrollLayer> tslReward_;
};

} // namespace qm

#pragma once

#include "platform/engine/Node.h"

#include <string_view>
#include <vector>

namespace qm {

class Label;
struct Drop;
struct SectionRow;

/// The strip along the top of the campaign's screens. It introduces a chapter, or a section and what it may drop; an
/// icon shows its description while it is held.
class TaskDropLayer : public Node {
public:
    explicit TaskDropLayer(bool isChapter);

    void refreshExplanation(std::string_view text);
    void refreshInfo(const SectionRow& section);

private:
    void refreshDrop(const std::vector<Drop>& drops);

    Handle<Label> introduction_;
    Node& dropViews;
};

} // namespace qm

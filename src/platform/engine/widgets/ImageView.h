#pragma once

#include "platform/engine/nodes/NineSlice.h"
#include "platform/engine/widgets/Pressable.h"

namespace qm {

/// A picture that can take touches, and that keeps its corners when it is given another size.
class ImageView : public NineSlice, public Pressable {
public:
    explicit ImageView(std::string_view path = {}) : Pressable(static_cast<Node&>(*this)) { setPicture(path); }
};

} // namespace qm

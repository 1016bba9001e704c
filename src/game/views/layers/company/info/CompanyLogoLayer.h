#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

/// One logo of the picker, marked when it is the company's.
class CompanyLogoItem : public Node {
public:
    CompanyLogoItem(int logo, const std::function<void(int)>& onChosen, int current);
};

/// The twelve logos, over a mask whose first touch closes it. It hands the logo tapped to its owner, which closes it
/// once the server has taken the new one.
class CompanyLogoLayer : public Layer {
public:
    CompanyLogoLayer(std::function<void(int)> onChosen, int current);
};

} // namespace qm

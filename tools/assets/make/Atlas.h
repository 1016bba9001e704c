#pragma once

#include "tools/assets/art/Canvas.h"
#include "tools/assets/recipe/Recipe.h"

#include <string>
#include <vector>

namespace qm::assets {

/// Packs small pictures into one texture, row by row.
class Atlas {
public:
    /// `description` is what the frame's record holds besides its rectangle.
    void add(Recipe description, Canvas picture);

    struct Packed {
        Recipe::List frames;
        std::string png;
    };
    Packed pack() const;

    /// The files "<stem>.plist" and "<stem>.png" of a sprite sheet.
    std::vector<std::string> sheetFiles(const std::string& stem) const;

private:
    std::vector<std::pair<Recipe, Canvas>> pictures_;
};

/// The last component of a path.
std::string stemOf(const std::string& path);

} // namespace qm::assets

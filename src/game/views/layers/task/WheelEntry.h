#pragma once

#include "platform/engine/Node.h"

#include <string>
#include <string_view>

namespace qm {

class Button;
class Label;

/// A row of the wheel: a plate with a name, which is large and shows its `details` while it is selected.
class WheelEntry : public Node {
public:
    /// The heights are the same for every row, since the wheel's steps rest on them.
    static constexpr double kHeight = 60;
    static constexpr double kSelectedHeight = 117;

    struct Look {
        /// Stands for "task_ui/res/<stem>_0.png" and, while selected, "…_n.png" and "…_s.png".
        std::string_view stem;
        double width = 297;
        double selectedWidth = 513;
        /// The left middle of the name on the selected row.
        Vec2 namePlace{116, 80};
        double nameSize = 24;
    };

    /// A sorted wheel has the highest `id` at the top.
    WheelEntry(int id, std::string_view name, Look look);

    int id() const { return id_; }
    bool isSelect() const { return isSelect_; }

    virtual void convertToSelect();
    /// Shifts the plate to the right the further it is from the selection, in the end out of sight.
    virtual void convertToDefult(int distance);
    /// For a row two places from the selection, while that shrinks to `factor`.
    void move(double factor);

protected:
    struct Pictures {
        std::string small;
        std::string selected;
        std::string pressed;
    };

    virtual Pictures pictures() const;
    /// Any row hears its taps, selected or not.
    virtual void tapped() {}

    Button& plate() const { return plate_; }
    /// In the space of the selected row.
    Node& details() const { return details_; }
    /// Adds a text to the details, by its left middle.
    Label& addDetail(std::string_view text, double fontSize, Vec2 place);
    Node& addEnterMark();

private:
    void shiftBy(double offset);

    int id_;
    Look look_;
    bool isSelect_ = false;
    Button& plate_;
    Label& name_;
    Node& details_;
};

} // namespace qm

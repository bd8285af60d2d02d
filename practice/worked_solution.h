#pragma once

// The worked solution after a wrong answer, set as the suite's programs print it: the formulas
// from the left, a long one broken before a sign with the rest under its right side, and the
// divisions of a chain against one right edge with the arrow beside them that reads the
// remainders from the bottom up. Exponents are raised and indices lowered in a smaller size.

#include "tasks.h"

#include <QFont>
#include <QWidget>

#include <vector>

namespace vjezbe {

class WorkedSolution : public QWidget {
    Q_OBJECT
public:
    explicit WorkedSolution(QWidget* parent = nullptr);

    // The lines to show; their text is also the panel's accessible description, one per line.
    void setLines(std::vector<WorkedLine> lines);
    const std::vector<WorkedLine>& lines() const { return lines_; }

    // Where the laid-out text lies and the size it is set in: a working too long for the panel
    // is set smaller, never cut.
    QRectF inkBounds() const { return ink_; }
    double pointSize() const { return points_; }
    // The height the lines take as they are set now, margins included.
    int contentHeight() const { return contentHeight_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Run {
        QString text;
        int shift = 0; // 1 raised, -1 lowered
        bool bold = false;
        double x = 0;
        double baseline = 0;
    };
    struct Arrow {
        double x = 0;
        double top = 0;
        double bottom = 0;
    };

    void layOut();
    bool layOutIn(const QFont& font);

    std::vector<WorkedLine> lines_;
    std::vector<Run> runs_;
    std::vector<Arrow> arrows_;
    QRectF ink_;
    double points_ = 0;
    int contentHeight_ = 0;
};

} // namespace vjezbe

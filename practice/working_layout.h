#pragma once

// A worked solution set as the suite's programs print it, on any surface: the formulas from the
// left, a long one broken before a sign with the rest under its right side, and the divisions of
// a chain against one right edge with the arrow beside them that reads the remainders from the
// bottom up. Exponents are raised and indices lowered in a smaller size. The window's panel and
// the printed key both draw with it.

#include "tasks.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;

namespace vjezbe {

class WorkingLayout {
public:
    WorkingLayout() = default;
    // The lines set in the font, between a left edge at `margin` and a right edge at
    // `width - margin`, from `margin` down, measured for the device they are drawn on (none for
    // the screen) and in its units.
    WorkingLayout(const std::vector<WorkedLine>& lines, const QFont& font, double width, double margin,
                  const QPaintDevice* device = nullptr);

    // Whether every word stays left of the right edge.
    bool fitsWidth() const { return fitsWidth_; }
    // The height the lines take, margins included.
    double height() const { return height_; }
    // Where the laid-out text and arrows lie.
    QRectF ink() const { return ink_; }
    double pointSize() const { return font_.pointSizeF(); }

    // Draws the lines with their top-left corner of the layout at `origin`.
    void paint(QPainter& painter, QPointF origin, const QColor& ink) const;

    // The largest size from the font's own down to `smallest`, in steps of half a point (or pixel),
    // at which the lines fit `width` and `height`; the smallest where none does, which shows most.
    static WorkingLayout fitted(const std::vector<WorkedLine>& lines, const QFont& font, double width, double height,
                                double margin, double smallest, const QPaintDevice* device = nullptr);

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

    QFont font_;
    double unit_ = 1; // the device's units per pixel of a 96-dpi screen
    std::vector<Run> runs_;
    std::vector<Arrow> arrows_;
    QRectF ink_;
    double height_ = 0;
    bool fitsWidth_ = true;
};

} // namespace vjezbe

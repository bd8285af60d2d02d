#pragma once

// The panel of the worked solution after a wrong answer, set as working_layout.h describes.

#include "tasks.h"
#include "working_layout.h"

#include <QWidget>

#include <cmath>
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
    QRectF inkBounds() const { return layout_.ink(); }
    double pointSize() const { return layout_.pointSize(); }
    // The height the lines take as they are set now, margins included.
    int contentHeight() const { return int(std::ceil(layout_.height())); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void layOut();

    std::vector<WorkedLine> lines_;
    WorkingLayout layout_;
};

} // namespace vjezbe

#pragma once

// The share of right answers per topic over the kept series, as bars drawn in the window: a row
// per topic with its name, a bar as long as the share and the numbers beside it. Painted here
// rather than by a charting library: measured from start to first frame against a bare window
// with one line of text, seven such bars add 3 % of its instructions, Qt Charts' bar chart 38 %,
// and its library would load at every start of the program.

#include "record.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

namespace vjezbe {

class TopicChart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)

public:
    explicit TopicChart(QWidget* parent = nullptr);

    // The numbers drawn; they are also the chart's accessible description, a line per topic.
    void setShares(const std::array<TopicShare, topicCount>& shares);
    const std::array<TopicShare, topicCount>& shares() const { return shares_; }
    // "Paralelna veza: 67 % (2 od 3)", or "Paralelna veza: nije vježbano".
    static QString rowText(Topic topic, const TopicShare& share);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TopicShare, topicCount> shares_{};
};

} // namespace vjezbe

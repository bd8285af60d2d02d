/*
 * Draws one row per topic, the row text above a grey bar with a green part as long as the share of
 * right answers. setShares stores the numbers, rebuilds the accessible description and asks for a
 * repaint. rowText is used for both painting and the description, so what is drawn and what a
 * screen reader reads match. The constructor passes value-initialised shares, so the description
 * is set before any real numbers arrive.
 */
#include "topic_chart.h"


#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace vjezbe {

TopicChart::TopicChart(QWidget* parent)
    : QWidget(parent)
{
    // Reached by Tab, so that a screen reader reads its numbers.
    setFocusPolicy(Qt::StrongFocus);
    setShares({});
}

QString TopicChart::rowText(Topic topic, const TopicShare& share)
{
    const QString name = QString::fromStdString(topicText(topic));
    // A topic never asked gets a sentence instead of a percentage.
    if (share.asked == 0)
        return tr("%1: nije vježbano").arg(name);
    // With a share of 0.667, for instance 2 right of 3, lround(66.7) gives "67 % (2 od 3)".
    return tr("%1: %2 % (%3 od %4)").arg(name).arg(std::lround(share.share() * 100)).arg(share.right).arg(share.asked);
}

void TopicChart::setShares(const std::array<TopicShare, topicCount>& shares)
{
    shares_ = shares;
    QStringList rows;
    for (int topic = 0; topic < topicCount; ++topic)
        rows << rowText(Topic(topic), shares_[std::size_t(topic)]);
    setAccessibleDescription(rows.join(u'\n'));
    update();
}

void TopicChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics metrics(font());
    const int margin = 8;
    // Rows split the height between the margins evenly. A widget 216 pixels tall has 200 to share,
    // which is 40 per row for five topics.
    const double rowHeight = double(height() - 2 * margin) / topicCount;
    const int barLeft = margin;
    const int barWidth = width() - 2 * margin;
    for (int topic = 0; topic < topicCount; ++topic) {
        const TopicShare& share = shares_[std::size_t(topic)];
        const double top = margin + topic * rowHeight;
        // The topic and its numbers above the bar, the bar below them.
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(barLeft, top, barWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         rowText(Topic(topic), share));
        const double barTop = top + metrics.height() + 2;
        // However cramped the rows, the bar keeps at least 4 pixels of height.
        const double barHeight = std::max(4.0, rowHeight - metrics.height() - 8);
        const QRectF whole(barLeft, barTop, barWidth, barHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(225, 225, 225));
        painter.drawRect(whole);
        if (share.asked > 0) {
            // Green for the share right, over the grey of the whole; a share of 0 leaves only grey.
            painter.setBrush(QColor(40, 140, 70));
            painter.drawRect(QRectF(whole.topLeft(), QSizeF(whole.width() * share.share(), whole.height())));
        }
    }
    // The focus frame is drawn last so it lies over the bars.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace vjezbe

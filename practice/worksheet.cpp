/*
 * Lays out and paints printable pages: each group's worksheet with lines to write answers on, an
 * optional key with each task's answer and working, and a pupil's report of one recorded series.
 * It also saves them as PDF files and saves plain text files. Every piece of a page is first built
 * as a Block, which holds its height and a closure that paints it. Sections then gather these
 * blocks under a full heading and a shorter running head. paintSections places all blocks on pages
 * before it draws anything, then paints them onto the device. Lengths are given in points and
 * turned into device units by Page, which every block holds by reference, so the Page must outlive
 * the blocks built from it.
 */
#include "worksheet.h"

#include "code.h"
#include "drawings.h"
#include "report.h"
#include "working_layout.h"

#include "language.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <functional>
#include <iostream>
#include <memory>

namespace vjezbe {
namespace {

// Gives the free functions here a tr() in the "Vjezbe" context, the same context that notSaved
// passes to QCoreApplication::translate.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)
};

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Lengths are given in points (1/72 inch) and drawn in the device's units.
class Page {
public:
    // Both axes use the vertical logical resolution. At the 300 dpi that writePdf sets, one point
    // is 300 / 72 ≈ 4.17 device units, so page(24) is 100 units.
    explicit Page(QPagedPaintDevice& device)
        : device_(device)
        , unit_(device.logicalDpiY() / 72.0)
    {
    }
    // Converts a length in points to device units. Every layout length in this file passes through
    // here, so the same numbers serve any resolution.
    double operator()(double points) const { return points * unit_; }
    // The device's own size in its units. Drawing at x = 0 and y = 0 starts at the top-left of
    // this area.
    double width() const { return device_.width(); }
    double height() const { return device_.height(); }
    QPaintDevice* device() const { return &device_; }

    // Every text on the pages uses this one family. Only the size and the weight change.
    QFont font(double points, bool bold = false) const
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    // The height a text takes, wrapped between words within the width.
    double textHeight(const QFont& font, double width, const QString& text) const
    {
        // The rectangle is a billion units tall, so only the width limits the text and the result
        // is the full height of the wrapped paragraph.
        return QFontMetricsF(font, &device_).boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
    }
    double textWidth(const QFont& font, const QString& text) const
    {
        // The advance of the text on one line, in device units, measured for this device's
        // resolution.
        return QFontMetricsF(font, &device_).horizontalAdvance(text);
    }

private:
    QPagedPaintDevice& device_;
    double unit_;
};

// A part of a page that is never split: its height, and how it paints at a place.
struct Block {
    // In device units. paintSections relies on it to place the next block, so it must match what
    // paint draws.
    double height = 0;
    // Called with the block's top-left corner. The paint code draws everything relative to that
    // point.
    std::function<void(QPainter&, QPointF)> paint;
};

// Pages of one group's worksheet or key: the first with the full heading, the next with a short one.
struct Section {
    Block heading;
    // Drawn at the top of every page of the section after its first one, in place of the heading.
    QString runningHead; // above the blocks of a continuing page
    std::vector<Block> blocks;
};

// The task number is drawn inside this indent. The sentence, the answer rows and the working all
// start to the right of it.
constexpr double taskIndent = 22; // points from the margin to a task's sentence
constexpr double gapAfterTask = 16;
// Black for text and rules, grey for writing lines, sentences in the key and footers.
constexpr QColor ink(0, 0, 0);
constexpr QColor grey(96, 96, 96);

// A line to write on, from x, at the baseline y.
void writingLine(QPainter& painter, const Page& page, double x, double y, double length)
{
    // The pen width is 0.6 points, scaled to the device like every other length.
    painter.setPen(QPen(grey, page(0.6)));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
}

// The unit written after a field's line: the unit's symbol for a value, a percent sign for a
// tolerance, and nothing for every other kind.
QString unitText(const AnswerField& field)
{
    switch (field.kind) {
    case FieldKind::Value:
        return qt(field.unit.symbol);
    case FieldKind::Tolerance:
        return QStringLiteral("%");
    default:
        return {};
    }
}

// The answer rows of one field: a label, a line and its unit; four labelled lines for bands.
Block answerRows(const Page& page, const AnswerField& field)
{
    const QFont font = page.font(11);
    // Band fields take a fixed 40 points. Each of the field's lists gets one quarter of the width
    // that is left after the task indent.
    if (field.kind == FieldKind::Bands) {
        // The block is painted at the task indent, so four columns fill the rest of the width.
        // Each writing line is 14 points shorter than its column, which leaves a gap before the
        // next label.
        const double column = (page.width() - page(taskIndent)) / 4;
        // Takes the field by value, because the closure runs later at paint time, when the
        // caller's field may be gone.
        return {page(40), [&page, field, column](QPainter& painter, QPointF at) {
                    for (std::size_t i = 0; i < field.lists.size(); ++i) {
                        const double x = at.x() + double(i) * column;
                        painter.setFont(page.font(9));
                        painter.setPen(grey);
                        painter.drawText(QPointF(x, at.y() + page(12)), qt(field.lists[i].label));
                        writingLine(painter, page, x, at.y() + page(32), column - page(14));
                    }
                }};
    }
    // A base-2 answer may run to sixteen digits: its line is long enough to write them.
    const double line = page(field.kind == FieldKind::Digits ? 250 : field.kind == FieldKind::Tolerance ? 70 : 130);
    return {page(28), [&page, field, font, line](QPainter& painter, QPointF at) {
                const double baseline = at.y() + page(20);
                const QString label = qt(field.label);
                painter.setFont(font);
                painter.setPen(ink);
                painter.drawText(QPointF(at.x(), baseline), label);
                // The line starts at least 42 points from the left, so short labels line up. A
                // longer label pushes it to 8 points after the label's end.
                const double x = at.x() + std::max(page(42), page.textWidth(font, label) + page(8));
                writingLine(painter, page, x, baseline + page(2), line);
                painter.setPen(ink);
                // The unit sits 6 points after the end of the line, on the label's baseline.
                painter.drawText(QPointF(x + line + page(6), baseline), unitText(field));
            }};
}

// The drawn resistor with each band's colour named beside it, for a copy in black and white.
Block resistorBlock(const Page& page, const BandPicks& bands)
{
    // Uses a fixed 56-point block with a 150 × 36 point picture, offset 6 points down.
    return {page(56), [&page, bands](QPainter& painter, QPointF at) {
                const QRectF picture(at.x(), at.y() + page(6), page(150), page(36));
                drawings::resistor({bands.first, bands.second, bands.multiplierRow, bands.tolerance})
                    .paint(painter, picture);
                const QString names[] = {qt(colourName(bands.first)), qt(colourName(bands.second)),
                                         qt(colourName(bands.multiplierRow)), qt(toleranceName(bands.tolerance))};
                painter.setFont(page.font(9.5));
                painter.setPen(ink);
                // Lays the four names out in two columns of two rows. i / 2 picks the column, 130
                // points apart, and i % 2 picks the row, 18 points apart. So band 1 is top left,
                // band 2 is below it, band 3 is top right and the tolerance band is below that.
                for (int i = 0; i < 4; ++i)
                    painter.drawText(QPointF(picture.right() + page(18) + (i / 2) * page(130),
                                             at.y() + page(18) + (i % 2) * page(18)),
                                     Texts::tr("%1. traka: %2").arg(i + 1).arg(names[i]));
            }};
}

// The height sums the sentence, the optional drawing, one answer row per field and a gap after the
// task. paint stacks the parts in that same order.
Block taskBlock(const Page& page, std::size_t number, const Task& task)
{
    const double width = page.width() - page(taskIndent);
    const QFont font = page.font(11);
    const QString sentence = qt(task.sentence);
    // The first part only reserves the wrapped sentence's height plus 4 points. Its paint stays
    // empty, because the closure draws the sentence itself and starts its loop over parts at index
    // 1.
    std::vector<Block> parts{{page.textHeight(font, width, sentence) + page(4), {}}};
    if (task.drawn)
        parts.push_back(resistorBlock(page, *task.drawn));
    for (const AnswerField& field : task.fields)
        parts.push_back(answerRows(page, field));
    double height = page(gapAfterTask);
    for (const Block& part : parts)
        height += part.height;
    // Captures `parts` by value, so the sub-blocks' closures live as long as this block does.
    return {height, [&page, number, sentence, font, width, parts](QPainter& painter, QPointF at) {
                painter.setFont(page.font(11, true));
                painter.setPen(ink);
                // The number is drawn inside the indent, left and top aligned, on the sentence's
                // first line.
                painter.drawText(QRectF(at.x(), at.y(), page(taskIndent), page(20)), Qt::AlignLeft | Qt::AlignTop,
                                 QStringLiteral("%1.").arg(number));
                painter.setFont(font);
                painter.drawText(QRectF(at.x() + page(taskIndent), at.y(), width, parts.front().height),
                                 Qt::TextWordWrap, sentence);
                double y = at.y() + parts.front().height;
                for (std::size_t i = 1; i < parts.size(); ++i) {
                    parts[i].paint(painter, QPointF(at.x() + page(taskIndent), y));
                    y += parts[i].height;
                }
            }};
}

// A key entry stacks the task's sentence in small grey type, the right answer in bold, and the
// task's working below them.
Block keyBlock(const Page& page, std::size_t number, const Task& task)
{
    const double width = page.width() - page(taskIndent);
    const QString sentence = qt(task.sentence);
    const QString answer = Texts::tr("Odgovor: %1").arg(qt(task.rightAnswer));
    const QFont sentenceFont = page.font(9);
    const QFont answerFont = page.font(10.5, true);
    const double sentenceHeight = page.textHeight(sentenceFont, width, sentence) + page(2);
    const double answerHeight = page.textHeight(answerFont, width, answer) + page(2);
    // The working in the task window's own typesetting, at a size that reads on paper.
    const auto working = std::make_shared<WorkingLayout>(task.working, page.font(10), width, 0, page.device());
    // Includes the working's height, so pagination keeps an entry together with its whole working.
    const double height = sentenceHeight + answerHeight + working->height() + page(gapAfterTask);
    return {height, [&page, number, sentence, answer, sentenceFont, answerFont, sentenceHeight, answerHeight, width,
                     working](QPainter& painter, QPointF at) {
                painter.setPen(ink);
                painter.setFont(page.font(10.5, true));
                painter.drawText(QRectF(at.x(), at.y(), page(taskIndent), page(20)), Qt::AlignLeft | Qt::AlignTop,
                                 QStringLiteral("%1.").arg(number));
                const double x = at.x() + page(taskIndent);
                painter.setPen(grey);
                painter.setFont(sentenceFont);
                painter.drawText(QRectF(x, at.y(), width, sentenceHeight), Qt::TextWordWrap, sentence);
                painter.setPen(ink);
                painter.setFont(answerFont);
                painter.drawText(QRectF(x, at.y() + sentenceHeight, width, answerHeight), Qt::TextWordWrap, answer);
                working->paint(painter, QPointF(x, at.y() + sentenceHeight + answerHeight), ink);
            }};
}

// One line naming the level and the number of tasks. The worksheet heading and the key heading
// both use it.
QString settingsLine(const SeriesSettings& settings)
{
    return Texts::tr("Nivo: %1 · %2 zadataka")
        .arg(qt(levelText(settings.level)))
        .arg(settings.length);
}

// Lists every topic whose flag is set in settings.topics, in topic order and separated by commas.
QString topicsLine(const SeriesSettings& settings)
{
    QStringList topics;
    for (int topic = 0; topic < topicCount; ++topic)
        if (settings.topics[std::size_t(topic)])
            topics << qt(topicText(Topic(topic)));
    return Texts::tr("Teme: %1").arg(topics.join(QStringLiteral(", ")));
}

// The full first-page heading of a worksheet: the title and group, the settings and series code,
// the wrapped topics, and lines for the pupil's name, class and date above a rule.
Block worksheetHeading(const Page& page, const QString& group, const SeriesSettings& settings)
{
    const QString code = qt(seriesCode(settings));
    const QString topics = topicsLine(settings);
    const double topicsHeight = page.textHeight(page.font(9), page.width(), topics);
    // 96 points plus the topics' height leave room for everything below. The topics start at 40,
    // the name line sits 30 below them, and the closing rule is 16 below that, which is 86 points
    // plus the topics.
    return {
        page(96) + topicsHeight, [&page, group, code, settings, topics, topicsHeight](QPainter& painter, QPointF at) {
            const double right = at.x() + page.width();
            painter.setPen(ink);
            painter.setFont(page.font(15, true));
            painter.drawText(QPointF(at.x(), at.y() + page(16)), Texts::tr("Vježbe – radni list"));
            // The group is drawn right-aligned on the same line as the left-aligned title.
            painter.drawText(QRectF(at.x(), at.y(), page.width(), page(20)), Qt::AlignRight | Qt::AlignTop,
                             Texts::tr("Grupa %1").arg(group));
            painter.setFont(page.font(10));
            painter.drawText(QPointF(at.x(), at.y() + page(34)), settingsLine(settings));
            painter.setFont(page.font(10, true));
            painter.drawText(QRectF(at.x(), at.y() + page(24), page.width(), page(14)), Qt::AlignRight | Qt::AlignTop,
                             Texts::tr("Kod serije: %1").arg(code));
            painter.setFont(page.font(9));
            painter.setPen(grey);
            painter.drawText(QRectF(at.x(), at.y() + page(40), page.width(), topicsHeight), Qt::TextWordWrap, topics);
            // Lines for the pupil to fill in.
            const double baseline = at.y() + page(40) + topicsHeight + page(30);
            const QFont font = page.font(10.5);
            double x = at.x();
            const std::pair<QString, double> fields[] = {
                {Texts::tr("Ime i prezime:"), 170}, {Texts::tr("Razred:"), 60}, {Texts::tr("Datum:"), 0}};
            for (const auto& [label, length] : fields) {
                painter.setFont(font);
                painter.setPen(ink);
                painter.drawText(QPointF(x, baseline), label);
                x += page.textWidth(font, label) + page(6);
                const double line = length > 0 ? page(length) : right - x;
                writingLine(painter, page, x, baseline + page(2), line);
                // Each next label starts 16 points after the previous line ends.
                x += line + page(16);
            }
            painter.setPen(QPen(ink, page(0.8)));
            painter.drawLine(QPointF(at.x(), baseline + page(16)), QPointF(right, baseline + page(16)));
        }};
}

// The key's shorter first-page heading, 50 points tall, with its rule at 42 points.
Block keyHeading(const Page& page, const QString& group, const SeriesSettings& settings)
{
    const QString code = qt(seriesCode(settings));
    return {page(50), [&page, group, code, settings](QPainter& painter, QPointF at) {
                painter.setPen(ink);
                painter.setFont(page.font(15, true));
                painter.drawText(QPointF(at.x(), at.y() + page(16)), Texts::tr("Rješenja – grupa %1").arg(group));
                painter.setFont(page.font(10, true));
                painter.drawText(QRectF(at.x(), at.y(), page.width(), page(20)), Qt::AlignRight | Qt::AlignTop,
                                 Texts::tr("Kod serije: %1").arg(code));
                painter.setFont(page.font(10));
                painter.drawText(QPointF(at.x(), at.y() + page(34)), settingsLine(settings));
                painter.setPen(QPen(ink, page(0.8)));
                painter.drawLine(QPointF(at.x(), at.y() + page(42)), QPointF(at.x() + page.width(), at.y() + page(42)));
            }};
}

// Builds one section per group for the worksheets. With the key, it then builds one section per
// group for the answers, so the key sections follow all worksheet sections in the same group
// order. Tasks are numbered from 1 within each group.
std::vector<Section> sections(const Page& page, const WorksheetRequest& request)
{
    // Each group's worksheet, then (with the key) each group's answers, every one on new pages.
    std::vector<Section> all;
    const auto add = [&](bool key) {
        for (std::size_t g = 0; g < request.groups.size(); ++g) {
            const Series& series = request.groups[g];
            const QString code = qt(seriesCode(series.settings));
            // The running head names the group and its series code. For a key section it also
            // marks the page as part of the answers.
            Section section{key ? keyHeading(page, groupLetter(g), series.settings)
                                : worksheetHeading(page, groupLetter(g), series.settings),
                            (key ? Texts::tr("Rješenja – grupa %1 · kod %2") : Texts::tr("Grupa %1 · kod %2"))
                                .arg(groupLetter(g), code),
                            {}};
            for (std::size_t i = 0; i < series.tasks.size(); ++i)
                section.blocks.push_back(key ? keyBlock(page, i + 1, series.tasks[i])
                                             : taskBlock(page, i + 1, series.tasks[i]));
            all.push_back(std::move(section));
        }
    };
    add(false);
    if (request.withKey)
        add(true);
    return all;
}

} // namespace

// Group 0 gives A, group 1 gives B, and so on, counting up from the code of A.
QString groupLetter(std::size_t group) { return QString(QChar(u'A' + char16_t(group))); }

// Uses the default printer's page size where a printer exists and reports a valid size. Otherwise
// it uses A4.
QPageSize defaultPageSize()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    const QPageSize size = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

namespace {

// The sections on pages: each begins a page of its own, and no block is split across a page end.
// The pages' count where the device could be painted on; `firstPages` gets each section's first
// page, from 1.
std::optional<int> paintSections(QPagedPaintDevice& device, const Page& page, const std::vector<Section>& all,
                                 std::vector<int>* firstPages = nullptr)
{
    // A continuing page starts its blocks 24 points down, below the running head drawn at 10
    // points.
    const double runningHeight = page(24);
    const double footerHeight = page(20);
    // The footer's 20 points are kept free. Blocks may end at this line but not below it.
    const double bottom = page.height() - footerHeight;

    // Pages first, so that each can say which of how many it is; a block too tall for any page
    // still gets one of its own.
    struct Placed {
        const Block* block;
        double y;
    };
    // Indexed by section, then page, then block. A block is placed at its top y on its page.
    std::vector<std::vector<std::vector<Placed>>> pages(all.size());
    for (std::size_t s = 0; s < all.size(); ++s) {
        pages[s].emplace_back();
        double y = all[s].heading.height;
        for (const Block& block : all[s].blocks) {
            // Starts a new page when the block would cross the bottom, but only if the current
            // page already holds something. For example, with the heading at 120 units, blocks of
            // 300 and 400, and a bottom at 700, the first block goes at 120 and the second would
            // end at 820, so it moves to a new page at the running head's height. A block taller
            // than a whole page still lands on an empty page and runs past the bottom.
            if (y + block.height > bottom && !pages[s].back().empty()) {
                pages[s].emplace_back();
                y = runningHeight;
            }
            pages[s].back().push_back({&block, y});
            y += block.height;
        }
    }

    // Counts the pages of every section before painting. firstPages gets each section's first page
    // number, counted from 1 across the whole document.
    int count = 0;
    for (std::size_t s = 0; s < all.size(); ++s) {
        if (firstPages)
            firstPages->push_back(count + 1);
        count += int(pages[s].size());
    }

    QPainter painter;
    // Returns nothing if the device cannot be painted on. No page is drawn then.
    if (!painter.begin(&device))
        return std::nullopt;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool first = true;
    for (std::size_t s = 0; s < all.size(); ++s)
        for (std::size_t p = 0; p < pages[s].size(); ++p) {
            // Each page except the very first needs a new page on the device. A failure there ends
            // the painting with no result.
            if (!first && !device.newPage())
                return std::nullopt;
            first = false;
            // A section's first page gets the full heading at the top. Later pages get only the
            // grey running head.
            if (p == 0) {
                all[s].heading.paint(painter, {0, 0});
            } else {
                painter.setPen(grey);
                painter.setFont(page.font(9));
                painter.drawText(QPointF(0, page(10)), all[s].runningHead);
            }
            for (const Placed& placed : pages[s][p])
                placed.block->paint(painter, {0, placed.y});
            painter.setPen(grey);
            painter.setFont(page.font(9));
            // The footer counts pages within the section, not within the document. For example,
            // the second page of a three-page group reads page 2 of 3.
            painter.drawText(QRectF(0, page.height() - page(12), page.width(), page(12)), Qt::AlignRight,
                             Texts::tr("Strana %1 od %2").arg(p + 1).arg(pages[s].size()));
        }
    if (!painter.end())
        return std::nullopt;
    return count;
}

// Builds a refusal that names the file by its absolute path and gives the reason, with a
// translated title.
form::Refusal notSaved(const QString& path, const QString& reason)
{
    return form::Refusal{QCoreApplication::translate("Vjezbe", "Datoteka %1 nije sačuvana: %2")
                             .arg(QFileInfo(path).absoluteFilePath(), reason)
                             .toStdString(),
                         QCoreApplication::translate("Vjezbe", "Vježbe").toStdString()};
}

// Turns the save file's error kind into a sentence for the pupil or teacher, and appends Qt's own
// error string in parentheses.
QString failureReason(const QSaveFile& file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return Texts::tr("nije dozvoljeno pisati u tu fasciklu (%1).").arg(file.errorString());
    case QFileDevice::OpenError:
        return Texts::tr("ne može se otvoriti za pisanje: fascikla ne postoji ili u nju nije dozvoljeno pisati "
                         "(%1).")
            .arg(file.errorString());
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return Texts::tr("pisanje nije uspjelo, disk je možda pun (%1).").arg(file.errorString());
    default:
        return Texts::tr("pisanje nije uspjelo (%1).").arg(file.errorString());
    }
}

// A PDF written whole or not at all: the file is replaced only once every page is written.
// The pages' count, or a refusal that names the file and the reason.
form::Outcome<int> writePdf(const QString& path, const std::function<std::optional<int>(QPagedPaintDevice&)>& paint)
{
    // QSaveFile writes into a temporary file. The target path changes only when commit succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notSaved(path, failureReason(file));
    std::optional<int> painted;
    {
        // The writer lives only inside this block, so it is gone before the file's error state is
        // checked and the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageSize(defaultPageSize());
        // Sets margins of 18 mm at the sides and 15 mm at the top and bottom. The painted area and
        // its origin lie inside them, which is what Page's width and height report.
        writer.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
        writer.setTitle(QFileInfo(path).completeBaseName());
        writer.setCreator(Texts::tr("Vježbe"));
        painted = paint(writer);
    }
    // Cancels the write if painting failed or the file reported an error. Either way the old file,
    // if any, stays as it was.
    if (!painted || file.error() != QFileDevice::NoError) {
        const QString why = painted ? failureReason(file) : Texts::tr("stranice se nisu mogle iscrtati.");
        file.cancelWriting();
        return notSaved(path, why);
    }
    if (!file.commit())
        return notSaved(path, failureReason(file));
    return *painted;
}

// ---------------------------------------------------------------------------------------------
// The pupil's report.

Block reportHeading(const Page& page, const SeriesRecord& record)
{
    // One line per fact. An empty class is shown as a dash, and each topic line is indented by
    // four spaces beneath the result.
    QStringList lines{
        Texts::tr("Ime i prezime: %1").arg(qt(shownName(record))),
        Texts::tr("Razred: %1").arg(record.className.empty() ? QStringLiteral("—") : qt(record.className)),
        Texts::tr("Datum i vrijeme: %1").arg(qt(record.when)),
        Texts::tr("Kod serije: %1 · %2").arg(qt(record.code), qt(record.settings)),
        Texts::tr("Rezultat: %1").arg(qt(scoreText(record)))};
    for (const std::string& topic : topicLines(record))
        lines << QStringLiteral("    ") + qt(topic);
    const QString text = lines.join(u'\n');
    const double textHeight = page.textHeight(page.font(10.5), page.width(), text);
    // Leaves 28 points for the title before the text, and adds 14 points after it for the rule,
    // drawn 6 points below the text.
    return {page(30) + textHeight + page(14), [&page, text, textHeight](QPainter& painter, QPointF at) {
                painter.setPen(ink);
                painter.setFont(page.font(15, true));
                painter.drawText(QPointF(at.x(), at.y() + page(16)), Texts::tr("Vježbe – izvještaj o seriji"));
                painter.setFont(page.font(10.5));
                painter.drawText(QRectF(at.x(), at.y() + page(28), page.width(), textHeight), Qt::TextWordWrap, text);
                painter.setPen(QPen(ink, page(0.8)));
                const double y = at.y() + page(28) + textHeight + page(6);
                painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + page.width(), y));
            }};
}

// A task of the report: its sentence, the pupil's answer with the verdict, the right answer, and
// the working of a missed one.
Block reportBlock(const Page& page, const TaskRecord& kept, const Task* task)
{
    const double width = page.width() - page(taskIndent);
    // Without a matching task there is no sentence. Its height is then 0 and nothing is drawn for
    // it.
    const QString sentence = task ? qt(task->sentence) : QString();
    const QString answer =
        Texts::tr("Vaš odgovor: %1 – %2").arg(qt(kept.answer), kept.right ? Texts::tr("tačno") : Texts::tr("netačno"));
    const QString right = Texts::tr("Tačan odgovor: %1").arg(qt(kept.rightAnswer));
    const QFont sentenceFont = page.font(9.5);
    const QFont answerFont = page.font(10.5, true);
    const QFont rightFont = page.font(10.5);
    const double sentenceHeight = sentence.isEmpty() ? 0 : page.textHeight(sentenceFont, width, sentence) + page(2);
    const double answerHeight = page.textHeight(answerFont, width, answer) + page(2);
    const double rightHeight = page.textHeight(rightFont, width, right) + page(2);
    // The working is shown only for a task answered wrongly whose task is known. Otherwise an
    // empty list of lines is laid out.
    const auto working = std::make_shared<WorkingLayout>(
        kept.right || !task ? std::vector<WorkedLine>{} : task->working, page.font(10), width, 0, page.device());
    const double height = sentenceHeight + answerHeight + rightHeight + working->height() + page(gapAfterTask);
    return {height, [&page, kept, sentence, answer, right, sentenceFont, answerFont, rightFont, sentenceHeight,
                     answerHeight, rightHeight, width, working](QPainter& painter, QPointF at) {
                painter.setPen(ink);
                painter.setFont(page.font(10.5, true));
                painter.drawText(QRectF(at.x(), at.y(), page(taskIndent), page(20)), Qt::AlignLeft | Qt::AlignTop,
                                 QStringLiteral("%1.").arg(kept.number));
                const double x = at.x() + page(taskIndent);
                double y = at.y();
                painter.setPen(grey);
                painter.setFont(sentenceFont);
                painter.drawText(QRectF(x, y, width, sentenceHeight), Qt::TextWordWrap, sentence);
                y += sentenceHeight;
                // Right in green and wrong in red, as the task window marks them; the words say it too.
                painter.setPen(kept.right ? QColor(0, 110, 40) : QColor(170, 20, 20));
                painter.setFont(answerFont);
                painter.drawText(QRectF(x, y, width, answerHeight), Qt::TextWordWrap, answer);
                y += answerHeight;
                painter.setPen(ink);
                painter.setFont(rightFont);
                painter.drawText(QRectF(x, y, width, rightHeight), Qt::TextWordWrap, right);
                working->paint(painter, QPointF(x, y + rightHeight), ink);
            }};
}

} // namespace

// Paints all worksheet sections and, if asked, the key sections. It reports the total page count
// and the page where the key begins.
std::optional<PrintedPages> paintWorksheets(QPagedPaintDevice& device, const WorksheetRequest& request)
{
    const Page page(device);
    std::vector<int> firstPages;
    const std::optional<int> count = paintSections(device, page, sections(page, request), &firstPages);
    if (!count)
        return std::nullopt;
    PrintedPages printed{.count = *count};
    // The key sections follow one worksheet section per group, so the first key page is
    // firstPages[groups.size()]. For example, with two groups of two pages each, firstPages is {1,
    // 3, 5, 7} and the key starts on page 5.
    if (request.withKey && firstPages.size() > request.groups.size())
        printed.keyStart = firstPages[request.groups.size()];
    return printed;
}

form::Outcome<PrintedPages> writeWorksheetPdf(const QString& path, const WorksheetRequest& request)
{
    std::optional<PrintedPages> printed;
    // The closure stores the full result in `printed`. writePdf succeeds only when the closure
    // returned a count, so `printed` is set whenever `written` is not a refusal.
    const form::Outcome<int> written = writePdf(path, [&](QPagedPaintDevice& device) -> std::optional<int> {
        printed = paintWorksheets(device, request);
        return printed ? std::optional<int>(printed->count) : std::nullopt;
    });
    if (!written)
        return written.refusal();
    return *printed;
}

std::optional<int> paintReport(QPagedPaintDevice& device, const SeriesRecord& record)
{
    const Page page(device);
    // The code gives the series again, with its sentences and working; a record whose code no
    // longer reads still prints its answers.
    const form::Outcome<SeriesSettings> settings = settingsFromCode(record.code);
    // Rebuilds the series from its code. Any failure, in reading the code or in making the series,
    // leaves it empty.
    const std::optional<Series> series = [&]() -> std::optional<Series> {
        if (!settings)
            return std::nullopt;
        const form::Outcome<Series> made = makeSeries(*settings);
        return made ? std::optional<Series>(*made) : std::nullopt;
    }();
    Section report{reportHeading(page, record),
                   Texts::tr("%1 · kod %2 · %3").arg(qt(shownName(record)), qt(record.code), qt(record.when)),
                   {}};
    for (const TaskRecord& kept : record.tasks) {
        // Task numbers are counted from 1. A number of 0, a negative number, or one beyond the
        // rebuilt series gets no task, so only the kept answers are printed for it.
        const bool known = series && kept.number >= 1 && std::size_t(kept.number) <= series->tasks.size();
        report.blocks.push_back(
            reportBlock(page, kept, known ? &series->tasks[std::size_t(kept.number) - 1] : nullptr));
    }
    // The report is one section, so it starts on the first page and the footer counts all of its
    // pages.
    return paintSections(device, page, {report});
}

form::Outcome<int> writeReportPdf(const QString& path, const SeriesRecord& record)
{
    return writePdf(path, [&](QPagedPaintDevice& device) { return paintReport(device, record); });
}

// Spaces in the time become hyphens and colons are dropped, so "x 09:15" becomes "x-0915".
QString reportFileName(const SeriesRecord& record)
{
    QString when = qt(record.when);
    when.replace(u' ', u'-').remove(u':');
    return Texts::tr("Vjezbe-izvjestaj-%1-%2.pdf").arg(qt(record.code), when);
}

form::Outcome<qint64> writeTextFile(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notSaved(path, failureReason(file));
    // A short write counts as a failure. The temporary file is cancelled, so the target is not
    // replaced with part of the text.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const QString why = failureReason(file);
        file.cancelWriting();
        return notSaved(path, why);
    }
    if (!file.commit())
        return notSaved(path, failureReason(file));
    return qint64(text.size());
}

int worksheetsFromCommandLine(int argc, char* argv[], const WorksheetCommand& command)
{
    // Pages need fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The language was taken before the application existed: its translation joins it now.
    form::useLanguage(language::current());
    WorksheetRequest request{.withKey = command.withKey};
    // Stops at the first group whose settings give no series, prints the reason and returns 2. The
    // same code is returned when the PDF cannot be written, and 0 on success.
    for (const SeriesSettings& settings : command.groups) {
        const form::Outcome<Series> series = makeSeries(settings);
        if (!series) {
            std::cerr << series.refusal().message << '\n';
            return 2;
        }
        request.groups.push_back(*series);
    }
    const form::Outcome<PrintedPages> written = writeWorksheetPdf(QString::fromLocal8Bit(command.pdf.c_str()), request);
    if (!written) {
        std::cerr << written.refusal().message << '\n';
        return 2;
    }
    return 0;
}

// Puts only the first group's series code in the name, then one letter per group. For example, two
// groups give Vjezbe-<code>-A-B.pdf, and no groups give Vjezbe.pdf.
QString worksheetFileName(const WorksheetRequest& request)
{
    QStringList parts{QStringLiteral("Vjezbe")};
    if (!request.groups.empty())
        parts << qt(seriesCode(request.groups.front().settings));
    for (std::size_t g = 0; g < request.groups.size(); ++g)
        parts << groupLetter(g);
    return parts.join(u'-') + QStringLiteral(".pdf");
}

} // namespace vjezbe

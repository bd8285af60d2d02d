/*
 * The pupil's results window. open loads every kept record from the store and keeps those whose
 * name matches the pupil, ignoring case. It lists them, one row per record, and passes their
 * per-topic shares to the chart. records_ and the list rows are filled in the same order, so a
 * row's index picks its record in OpenReport_Click. The CSV export writes the records that are
 * shown, and both buttons are disabled while there are none.
 */
#include "form5.h"

#include "drawings.h"
#include "paper_dialogs.h"
#include "report.h"
#include "store.h"
#include "topic_chart.h"

#include "dialogs.h"
#include "language.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTreeWidget>

namespace vjezbe {

using namespace form;

// clang-format off
Form5::Form5()
    : Form({.name = "Form5", .caption = tr("Vježbe: moji rezultati"), .width = 9840, .height = 6720, .kind = WindowKind::CloseOnly, .fixedSize = true, .centred = true, .fitsScreen = true, .font = arial(9.75), .icon = drawings::windowIcon()})
{
    Heading = make<Label>(this, {.name = "Heading", .place = {240, 120, 9360, 360}, .font = arial(12, Bold), .shrinksToFit = true, .selectable = true});
    SeriesHeading = make<Label>(this, {.name = "SeriesHeading", .place = {240, 600, 4560, 300}, .text = tr("Sačuvane serije:"), .font = arial(9.75, Bold)});
    SeriesList = make<QTreeWidget>(this, {.name = "SeriesList", .place = {240, 900, 4560, 4800}, .accessible = tr("Sačuvane serije, najnovija prva"), .description = tr("Enter otvara izvještaj izabrane serije.")});
    ChartHeading = make<Label>(this, {.name = "ChartHeading", .place = {5040, 600, 4560, 300}, .text = tr("Tačni odgovori po temama:"), .font = arial(9.75, Bold)});
    Chart = make<TopicChart>(this, {.name = "Chart", .place = {5040, 900, 4560, 4800}, .accessible = tr("Udio tačnih odgovora po temama")});
    Status = make<Label>(this, {.name = "Status", .place = {240, 5760, 9360, 300}, .shrinksToFit = true, .selectable = true});
    OpenReport = make<Button>(this, {.name = "OpenReport", .place = {240, 6120, 2520, 480}, .text = tr("Izvještaj…"), .accessible = tr("Izvještaj izabrane serije"), .font = arial(9.75, Bold)});
    ExportCsv = make<Button>(this, {.name = "ExportCsv", .place = {2940, 6120, 2520, 480}, .text = tr("Izvezi CSV…"), .accessible = tr("Izvezi sačuvane serije kao CSV tabelu")});
    Close = make<Button>(this, {.name = "Close", .place = {7080, 6120, 2520, 480}, .text = tr("Zatvori"), .accessible = tr("Zatvori moje rezultate")});
    // clang-format on

    SeriesList->setColumnCount(3);
    // Three columns: the date, the series code and the score.
    SeriesList->setHeaderLabels({tr("Datum"), tr("Kod serije"), tr("Rezultat")});
    SeriesList->setRootIsDecorated(false);
    SeriesList->setUniformRowHeights(true);
    SeriesList->setAllColumnsShowFocus(true);
    SeriesList->header()->setStretchLastSection(true);
    // The first two columns have fixed widths and the last one stretches to fill the rest. With no
    // horizontal scroll bar, long text is cut at the edge.
    SeriesList->setColumnWidth(0, 120);
    SeriesList->setColumnWidth(1, 84);
    SeriesList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (Button* button : {OpenReport, ExportCsv, Close})
        button->setAutoDefault(true);
    onClick(OpenReport, &Form5::OpenReport_Click);
    onClick(ExportCsv, &Form5::ExportCsv_Click);
    onClick(Close, &Form5::Close_Click);
    onEscape(&Form5::Close_Click);
    // Enter on a line, or a double click, opens its report.
    connect(SeriesList, &QTreeWidget::itemActivated, this, [this] { OpenReport_Click(); });
    setTabOrder({SeriesList, OpenReport, ExportCsv, Close, Chart});
}

void Form5::open(const QString& pupilName)
{
    pupilName_ = pupilName;
    // Cleared first so that a failed load leaves an empty list rather than the previous pupil's
    // records.
    records_.clear();
    // An empty name shows the noName text from language::say in its place.
    Heading->setCaption(tr("Rezultati: %1").arg(pupilName.isEmpty() ? QString::fromStdString(language::say("Vjezbe", noName)) : pupilName));
    Status->setCaption({});
    const Outcome<std::vector<SeriesRecord>> kept = recordStore().records();
    // A load failure goes both to Status and to a message box; the list and chart are then left
    // empty.
    if (!kept) {
        Status->setCaption(QString::fromStdString(kept.refusal().message));
        messageBox(kept.refusal());
    } else {
        for (const SeriesRecord& record : *kept)
            if (QString::fromStdString(record.name).compare(pupilName, Qt::CaseInsensitive) == 0)
                records_.push_back(record);
    }
    SeriesList->clear();
    for (const SeriesRecord& record : records_) {
        auto* item =
            new QTreeWidgetItem(SeriesList, {QString::fromStdString(record.when), QString::fromStdString(record.code),
                                             QString::fromStdString(scoreText(record))});
        // Hovering over the code shows the settings the series was made with.
        item->setToolTip(1, QString::fromStdString(record.settings));
    }
    // The chart is built from the listed records only.
    Chart->setShares(topicShares(records_));
    const bool any = !records_.empty();
    // The "no series yet" line is shown only after a successful load; after a failed one, Status
    // keeps the error.
    if (!any && kept)
        Status->setCaption(tr("Još nema sačuvanih serija. Svaka završena serija se ovdje čuva."));
    OpenReport->setEnabled(any);
    ExportCsv->setEnabled(any);
    if (any) {
        // The first row is selected so Enter or Izvještaj… works straight away.
        SeriesList->setCurrentItem(SeriesList->topLevelItem(0));
        SeriesList->setFocus();
    } else {
        Close->setFocus();
    }
}

void Form5::OpenReport_Click()
{
    // With no current item the index is -1, and the check below returns.
    const int row = SeriesList->indexOfTopLevelItem(SeriesList->currentItem());
    if (row < 0 || std::size_t(row) >= records_.size())
        return;
    // The record is copied into the callback, so the preview paints from its own copy.
    const SeriesRecord record = records_[std::size_t(row)];
    // The preview shows the report and prints it, to paper or to a PDF.
    paperDialogs().preview(this, tr("izvještaj"),
                           [record](QPagedPaintDevice& device) { return paintReport(device, record).has_value(); });
}

void Form5::ExportCsv_Click()
{
    // Nothing is exported when no records are shown.
    if (records_.empty())
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        paperDialogs().saveCsvName(this, QDir(folder).filePath(tr("Vjezbe-rezultati.csv")));
    if (path.isEmpty())
        return;
    // All the listed records are written as CSV; a refused write is shown and the status is left
    // as it was.
    const Outcome<qint64> written = writeTextFile(path, csvText(records_));
    if (!written) {
        messageBox(written.refusal());
        return;
    }
    Status->setCaption(tr("Sačuvano u %1.").arg(QDir::toNativeSeparators(path)));
}

// Only hides the window; open reloads everything the next time.
void Form5::Close_Click() { hide(); }

} // namespace vjezbe

#pragma once

#include "form.h"

#include "record.h"
#include <QCoreApplication>

#include <vector>

class QTreeWidget;

namespace vjezbe {

class TopicChart;

// Moji rezultati: the pupil's kept series, newest first, the share of right answers per topic
// over them, a series' report, and the series as CSV for a spreadsheet.
class Form5 : public form::Form {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)

public:
    Form5();

    // The series kept under this name (as typed in the start window, case aside; empty: the
    // series kept without one), read afresh.
    void open(const QString& pupilName);

    void OpenReport_Click(); // Izvještaj…: the report of the chosen series, to look at and print
    void ExportCsv_Click();  // Izvezi CSV…
    void Close_Click();      // Zatvori, or Escape

    const std::vector<SeriesRecord>& shown() const { return records_; }

private:
    std::vector<SeriesRecord> records_;
    QString pupilName_;

    form::Label* Heading;       // whose results
    form::Label* SeriesHeading; // Sačuvane serije:
    QTreeWidget* SeriesList;    // date, code, score; newest first
    form::Label* ChartHeading;  // Tačni odgovori po temama:
    TopicChart* Chart;          // the share per topic
    form::Label* Status;        // none kept yet, or what was written
    form::Button* OpenReport;   // Izvještaj…
    form::Button* ExportCsv;    // Izvezi CSV…
    form::Button* Close;        // Zatvori
};

} // namespace vjezbe

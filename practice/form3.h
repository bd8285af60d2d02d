#pragma once

#include "form.h"

#include "record.h"
#include "series.h"
#include <QCoreApplication>

#include <optional>

namespace vjezbe {

// The end of a series: the score, a line per topic, every task with the pupil's answer, the missed
// ones with their working; the report on paper. A whole series is kept here as it ends.
class Form3 : public form::Form {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)

public:
    Form3();

    void showSummary(const Practice& finished);

    void RepeatMissed_Click(); // Ponovi netačne
    void NewSeries_Click();    // Nova serija
    void Back_Click();         // Escape: back to the start window
    void Exit_Click();         // Izlaz
    void SaveReport_Click();   // Sačuvaj izvještaj…
    void PrintReport_Click();  // Štampaj…

    // The record of the pass shown, as it is kept and reported.
    const std::optional<SeriesRecord>& record() const { return record_; }

protected:
    // Closing the window goes back to the start window, as Escape does.
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<Practice> finished_;
    std::optional<SeriesRecord> record_;

    form::Label* Total;          // Tačnih odgovora: 7 od 10
    form::Label* SeriesNumber;   // Serija 4711, for the teacher who collects the results
    form::Label* TopicsHeading;  // Po temama:
    form::Label* TopicScores;    // a line per topic
    form::Label* AnswersHeading; // Vaši odgovori:
    form::ReadOnlyText* Answers; // every task with the pupil's answer beside the right one
    form::Label* MissedHeading;  // Netačno odgovoreni zadaci i postupak:
    form::ReadOnlyText* Missed;  // the missed tasks with their right answers and working
    form::Button* RepeatMissed;  // Ponovi netačne
    form::Button* NewSeries;     // Nova serija
    form::Button* Exit;          // Izlaz
    form::Button* SaveReport;    // Sačuvaj izvještaj…
    form::Button* PrintReport;   // Štampaj…
};

} // namespace vjezbe

#pragma once

#include "form.h"
#include "series.h"

#include <optional>

namespace vjezbe {

// The end of a series: the score, a line per topic, the missed tasks with their answers.
class Form3 : public form::Form {
    Q_OBJECT
public:
    Form3();

    void showSummary(const Practice& finished);

    void RepeatMissed_Click(); // Ponovi netačne
    void NewSeries_Click();    // Nova serija
    void Back_Click();         // Escape: back to the start window
    void Exit_Click();         // Izlaz

protected:
    // Closing the window goes back to the start window, as Escape does.
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<Practice> finished_;

    form::Label* Total;         // Tačnih odgovora: 7 od 10
    form::Label* SeriesNumber;  // Serija 4711, for the teacher who collects the results
    form::Label* TopicsHeading; // Po temama:
    form::Label* TopicScores;   // a line per topic
    form::Label* MissedHeading; // Netačno odgovoreni zadaci:
    form::ReadOnlyText* Missed; // the missed tasks with their right answers
    form::Button* RepeatMissed; // Ponovi netačne
    form::Button* NewSeries;    // Nova serija
    form::Button* Exit;         // Izlaz
};

} // namespace vjezbe

#pragma once

// Worksheets and their answer key on paper: one layout routine, handed whatever paged device
// asks (the PDF writer, the printer, the print preview's printer). Each group's worksheet starts
// on a page of its own with lines for the pupil's name, class and date, its group and code; its
// tasks are numbered as on the screen, each with room for the answer and its unit, and none is
// split across a page end. The key follows on new pages: each group's answers with their
// working, drawn as the task window draws it.

#include "listing.h"
#include "outcome.h"
#include "series.h"

#include <QPageSize>
#include <QString>

#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace vjezbe {

struct WorksheetRequest {
    std::vector<Series> groups; // A, B, … in this order
    bool withKey = true;
};

// A group's letter as the sheets name it: A for the first.
QString groupLetter(std::size_t group);

// The default printer's paper where one is set, A4 otherwise.
QPageSize defaultPageSize();

// What was put on paper: how many pages, and the first page of the key (from 1; 0 without one).
struct PrintedPages {
    int count = 0;
    int keyStart = 0;
};

// Lays the pages out and paints them on the device, its page size and margins as they are set.
// None where the device cannot be painted on.
std::optional<PrintedPages> paintWorksheets(QPagedPaintDevice& device, const WorksheetRequest& request);

// The PDF written whole or not at all: the file is replaced only once every page is written.
// Refused with a message that names the file and the reason.
form::Outcome<PrintedPages> writeWorksheetPdf(const QString& path, const WorksheetRequest& request);

// A default file name that says what the file holds: "Vjezbe-K7M4QX2A-A-B.pdf".
QString worksheetFileName(const WorksheetRequest& request);

// The worksheets the command line asks for, written without a window or a display: status 0, or
// the reason on the error output and status 2, with no file left behind.
int worksheetsFromCommandLine(int argc, char* argv[], const WorksheetCommand& command);

} // namespace vjezbe

#pragma once

// The pupil's report of a kept series, on paper: who, when, which series, the score and a line
// per topic, then every task with the pupil's answer, the verdict and the right answer, and the
// working of the missed ones. Laid out by the same page routine as the worksheets, handed
// whatever paged device asks. The kept series as a CSV file, written whole or not at all.

#include "outcome.h"
#include "record.h"

#include <QString>

#include <optional>
#include <string>

class QPagedPaintDevice;

namespace vjezbe {

// The pages painted on the device; their count, or none where it cannot be painted on.
std::optional<int> paintReport(QPagedPaintDevice& device, const SeriesRecord& record);

// The report as a PDF, replaced only once it is whole; refused with a message naming the file
// and the reason.
form::Outcome<int> writeReportPdf(const QString& path, const SeriesRecord& record);

// "Vjezbe-izvjestaj-K7M4QX2A-2026-12-13-0941.pdf"
QString reportFileName(const SeriesRecord& record);

// A text file written whole or not at all; its size, or a refusal as for a PDF.
form::Outcome<qint64> writeTextFile(const QString& path, const std::string& text);

} // namespace vjezbe

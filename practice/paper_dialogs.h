#pragma once

// The dialogs of paper: the file dialog that names a PDF, the print dialog and the print
// preview, behind one service so that tests can answer them (a window test never needs a real
// printer).

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace vjezbe {

// Paints the pages on a printer or a PDF; false where it could not.
using PaintPages = std::function<bool(QPagedPaintDevice&)>;

class PaperDialogs {
public:
    virtual ~PaperDialogs() = default;
    // The platform's file dialog for a PDF, starting at the suggested path; the path chosen, or
    // empty on Cancel. The dialog itself asks before an existing file is replaced.
    virtual QString savePdfName(QWidget* parent, const QString& suggested) = 0;
    // The same for a CSV file.
    virtual QString saveCsvName(QWidget* parent, const QString& suggested) = 0;
    // The platform's print dialog; once it is accepted, the pages painted on the printer chosen.
    // False on Cancel or where the pages could not be painted. `document` names what is printed,
    // "radni listovi", in the dialogs' titles and the print job.
    virtual bool print(QWidget* parent, const QString& document, const PaintPages& paint) = 0;
    // The print preview, which paints the pages as often as it shows them and may print them.
    virtual void preview(QWidget* parent, const QString& document, const PaintPages& paint) = 0;
};

// The service in use: the platform's dialogs, unless a test has put its own in place.
PaperDialogs& paperDialogs();

// Puts a service in place for its lifetime and restores the previous one afterwards.
class ScopedPaperDialogs {
public:
    explicit ScopedPaperDialogs(PaperDialogs& replacement);
    ~ScopedPaperDialogs();
    ScopedPaperDialogs(const ScopedPaperDialogs&) = delete;
    ScopedPaperDialogs& operator=(const ScopedPaperDialogs&) = delete;

private:
    PaperDialogs* previous_;
};

} // namespace vjezbe

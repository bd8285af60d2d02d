#pragma once

// The paper dialogs answered by a test: the file dialog with a path or Cancel, the print dialog by
// "printing" to a PDF file or Cancel, the preview by painting its pages once into a PDF that is
// thrown away. Each counts how often it was asked.

#include "paper_dialogs.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace vjezbe::testing {

class ScriptedPaperDialogs final : public PaperDialogs {
public:
    QString savePath;  // what the file dialog answers; empty is Cancel
    QString printPath; // where the chosen printer writes; empty is Cancel
    QString suggested; // the path the file dialog was last opened on
    QString document;  // what the last print or preview was of
    int fileDialogs = 0;
    int printDialogs = 0;
    int previews = 0;
    bool previewPainted = false;

    QString savePdfName(QWidget*, const QString& suggestion) override
    {
        ++fileDialogs;
        suggested = suggestion;
        return savePath;
    }

    QString saveCsvName(QWidget*, const QString& suggestion) override
    {
        ++fileDialogs;
        suggested = suggestion;
        return savePath;
    }

    bool print(QWidget*, const QString& what, const PaintPages& paint) override
    {
        ++printDialogs;
        document = what;
        if (printPath.isEmpty())
            return false;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        return paint(printer);
    }

    void preview(QWidget*, const QString& what, const PaintPages& paint) override
    {
        ++previews;
        document = what;
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("preview.pdf")));
        previewPainted = paint(printer);
    }

private:
    ScopedPaperDialogs scope_{*this};
};

} // namespace vjezbe::testing

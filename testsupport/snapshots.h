#pragma once

// Each program hands its windows, in the states worth showing, to whoever renders them.

#include <QList>
#include <QString>

class QWidget;

namespace form {

class SnapshotSink {
public:
    virtual ~SnapshotSink() = default;
    // Renders the window as it stands now under the given name, such as "Form1" or "Form1-result".
    virtual void take(const QString& name, QWidget& window) = 0;
    // Keeps a document the program wrote, and renders the given pages (from 1) as paper shows them.
    virtual void takePdf(const QString& name, const QString& pdf, const QList<int>& pages) = 0;
};

} // namespace form

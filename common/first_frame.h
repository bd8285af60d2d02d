#pragma once

// For start-up measurements: the application leaves once a window has painted its first frame.
// Header only, so the bare windows the programs are measured against leave the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace form {

class LeaveAfterFirstFrame final : public QObject {
public:
    explicit LeaveAfterFirstFrame(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window paints first and its controls after it, all before the frame is flushed and
        // control returns to the event loop: a queued exit runs once the whole frame is out.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace form

#pragma once

// The pupil's kept series: an SQLite database in a folder, the user's application-data folder
// unless a test points it elsewhere. The database is opened only when a series is kept or read,
// never at start. Nothing here stops practice: a failure is a message for the window to show.
//
// A series is written in one transaction, so a crash leaves it whole or absent. The database
// carries its version (SQLite's user_version); one written by a later release is left as it is.
// A file that is not a database, or is damaged, is set aside under a new name and a new one begun.

#include "outcome.h"
#include "record.h"

#include <QString>

#include <vector>

namespace vjezbe {

class RecordStore {
public:
    // The version of the database this release writes.
    static constexpr int schemaVersion = 1;
    static constexpr const char* fileName = "rezultati.sqlite";

    explicit RecordStore(QString folder);

    const QString& folder() const { return folder_; }
    QString path() const;

    // Keeps a finished series and gives it its id. The answer's note, where there is one, is a
    // message for the pupil: why the series was not kept (said once for the store's life, a run of
    // the program, so that practice is not interrupted at every series), or that a damaged file
    // was set aside (said whenever it happens).
    struct Kept {
        std::int64_t id = 0; // 0 where it was not kept
        QString note;        // a message to show; empty when all went well
    };
    Kept keep(const SeriesRecord& record);

    // Every kept series, newest first; refused with the message to show.
    form::Outcome<std::vector<SeriesRecord>> records();

private:
    QString folder_;
    bool failureTold_ = false;
};

// The store in use: the application-data folder, unless a test has put another in place.
RecordStore& recordStore();

// Puts a store on another folder in place for its lifetime, and the previous one back after.
class ScopedRecordStore {
public:
    explicit ScopedRecordStore(const QString& folder);
    ~ScopedRecordStore();
    ScopedRecordStore(const ScopedRecordStore&) = delete;
    ScopedRecordStore& operator=(const ScopedRecordStore&) = delete;
    RecordStore& store() { return store_; }

private:
    RecordStore store_;
    RecordStore* previous_;
};

} // namespace vjezbe

/*
 * Keeps practice series in an SQLite file and reads them back, with a fresh named connection for
 * each keep or read that closes when it goes out of scope. keep calls openForWriting, which makes
 * the folder and checks the file with versionOf. A damaged file is renamed aside by setAside and a
 * new one begun; a file of a newer version is refused, and a new file gets the schema. keep then
 * writes the series row and its task rows in one transaction. records never creates a file and
 * lists series newest first, and recordStore hands out the scoped store a ScopedRecordStore has
 * put in `current`, else the one for the user's folder.
 */
#include "store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>

namespace vjezbe {
namespace {

// Carries only the translation macro, so Texts::tr translates in the "Vjezbe" context, the same
// context refusal passes to QCoreApplication::translate.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Vjezbe)
};

// Record fields are std::string holding UTF-8; these two carry them to and from Qt's strings.
QString qt(const std::string& text) { return QString::fromStdString(text); }
std::string utf8(const QString& text) { return text.toStdString(); }

// The refusal's second part is the translated program name, and the message is its first.
form::Refusal refusal(const QString& message)
{
    return {utf8(message), utf8(QCoreApplication::translate("Vjezbe", "Vježbe"))};
}

// Each statement of the first version; a later release adds its own steps after these.
constexpr const char* schema[] = {
    "CREATE TABLE series ("
    " id INTEGER PRIMARY KEY,"
    " finished TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " class TEXT NOT NULL,"
    " code TEXT NOT NULL,"
    " settings TEXT NOT NULL,"
    " right_count INTEGER NOT NULL,"
    " task_count INTEGER NOT NULL)",
    "CREATE TABLE task ("
    " series_id INTEGER NOT NULL REFERENCES series(id) ON DELETE CASCADE,"
    " number INTEGER NOT NULL,"
    " topic INTEGER NOT NULL CHECK (topic BETWEEN 0 AND 6),"
    " answer TEXT NOT NULL,"
    " right_answer TEXT NOT NULL,"
    " is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),"
    " PRIMARY KEY (series_id, number))",
    "PRAGMA user_version = 1",
};

// Numbers the connections so that no two Connection objects share a name in Qt's registry of named
// connections: the first is "vjezbe-store-1", the next "vjezbe-store-2".
int counter = 0;

// One connection for one keeping or reading, closed and let go at its end.
class Connection {
public:
    Connection()
        : name_(QStringLiteral("vjezbe-store-%1").arg(++counter))
    {
    }
    // The connection is fetched with open set to false, so this never reopens it; it is closed,
    // then unregistered.
    ~Connection()
    {
        if (QSqlDatabase::contains(name_)) {
            QSqlDatabase::database(name_, false).close();
            QSqlDatabase::removeDatabase(name_);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The database opened; a message where the driver or the file cannot be had.
    std::optional<QString> open(const QString& path)
    {
        // open may run twice on one Connection, because openForWriting reopens after setting a
        // damaged file aside, so any earlier registration under this name is dropped first.
        if (QSqlDatabase::contains(name_)) {
            QSqlDatabase::database(name_, false).close();
            QSqlDatabase::removeDatabase(name_);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        // The handle is invalid when the QSQLITE driver cannot be loaded.
        if (!db.isValid())
            return Texts::tr("Program ne može pisati rezultate: nedostaje upravljački program za SQLite.");
        db.setDatabaseName(path);
        // SQLite makes a missing file on open, so a new folder gets an empty database whose
        // user_version is 0.
        if (!db.open())
            return Texts::tr("Datoteka %1 se ne može otvoriti (%2).")
                .arg(QDir::toNativeSeparators(path), db.lastError().text());
        return std::nullopt;
    }
    // Looks the connection up without opening it, so after close it returns the closed handle.
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

// What the file is: a database of ours (with its version; 0 for a new, empty file), or damaged.
std::optional<int> versionOf(const QSqlDatabase& db)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return std::nullopt;
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next() ||
        check.value(0).toString() != QLatin1String("ok"))
        return std::nullopt;
    // A new, empty file gives 0; one this release has made gives 1.
    return version.value(0).toInt();
}

// The damaged file under a name of its own beside it, kept for whoever can still read it.
std::optional<QString> setAside(const QString& path)
{
    // The stamp goes to the second, so two set-asides in one second get "-2", "-3" after the
    // stamp, and an existing file is never overwritten.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".ostecena-") + stamp;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".ostecena-%1-%2").arg(stamp).arg(n);
    // A failed rename leaves the file where it is and returns nothing. The journal's own rename is
    // not checked.
    if (!QFile::rename(path, aside))
        return std::nullopt;
    // A journal left beside it belongs to the damaged file, not to the new one.
    if (QFile::exists(path + QStringLiteral("-journal")))
        QFile::rename(path + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
    return aside;
}

// Shared by keep and records for a file whose user_version is above schemaVersion.
QString newerMessage()
{
    return Texts::tr("Rezultate na ovom računaru zapisala je novija verzija programa Vježbe; ova verzija ih ne "
                     "mijenja i ne može ih pročitati.");
}

} // namespace

RecordStore::RecordStore(QString folder)
    : folder_(std::move(folder))
{
}

QString RecordStore::path() const { return QDir(folder_).filePath(QString::fromLatin1(fileName)); }

namespace {

// The store's database opened and at this release's version: a damaged file set aside (the note
// says so), a new one made. A message where none can be had.
struct Opened {
    // Set only when a damaged file was set aside, and carried even when a later step fails, so the
    // pupil still learns where the old file went.
    QString note;
    std::optional<QString> failure;
};

// The folder must exist before open, because SQLite does not make folders. The damaged file is
// closed before renaming so the connection does not hold it. The reopen makes an empty file that
// must read as version 0.
Opened openForWriting(Connection& connection, const QString& folder, const QString& path)
{
    Opened opened;
    if (!QDir().mkpath(folder))
        return {{}, Texts::tr("Fascikla %1 ne postoji i ne može se napraviti.").arg(QDir::toNativeSeparators(folder))};
    if ((opened.failure = connection.open(path)))
        return opened;
    std::optional<int> version = versionOf(connection.db());
    if (!version) {
        connection.db().close();
        const std::optional<QString> aside = setAside(path);
        if (!aside)
            return {{},
                    Texts::tr("Datoteka s rezultatima %1 je oštećena i ne može se skloniti.")
                        .arg(QDir::toNativeSeparators(path))};
        opened.note = Texts::tr("Datoteka s rezultatima bila je oštećena. Sačuvana je kao %1, a rezultati se dalje "
                                "pišu u novu datoteku.")
                          .arg(QDir::toNativeSeparators(*aside));
        if ((opened.failure = connection.open(path)))
            return opened;
        version = versionOf(connection.db());
        if (!version)
            return {opened.note, Texts::tr("Nova datoteka s rezultatima se ne može napraviti.")};
    }
    if (*version > RecordStore::schemaVersion)
        return {opened.note, newerMessage()};
    if (*version == 0) {
        QSqlDatabase db = connection.db();
        db.transaction();
        QSqlQuery query(db);
        for (const char* statement : schema)
            if (!query.exec(QString::fromLatin1(statement))) {
                const QString reason = query.lastError().text();
                db.rollback();
                return {opened.note, Texts::tr("Datoteka s rezultatima se ne može napraviti (%1).").arg(reason)};
            }
        if (!db.commit())
            return {opened.note,
                    Texts::tr("Datoteka s rezultatima se ne može napraviti (%1).").arg(db.lastError().text())};
    }
    return opened;
}

} // namespace

// std::exchange sets failureTold_ and returns its old value, so only the store's first failure
// carries the reason. A later one gives just the note, which may be empty. Id 0 tells the caller
// nothing was kept.
RecordStore::Kept RecordStore::keep(const SeriesRecord& record)
{
    const auto notKept = [this](const QString& note, const QString& reason) {
        if (std::exchange(failureTold_, true))
            return Kept{0, note};
        QString message = Texts::tr("Rezultat ove serije nije sačuvan: %1 Vježbanje se nastavlja.").arg(reason);
        return Kept{0, note.isEmpty() ? message : note + u'\n' + message};
    };
    // Each return leaves the scope, and the destructor closes and unregisters the connection.
    Connection connection;
    const Opened opened = openForWriting(connection, folder_, path());
    if (opened.failure)
        return notKept(opened.note, *opened.failure);

    QSqlDatabase db = connection.db();
    // Rolls back the open transaction, so a series is kept whole or not at all.
    const auto failed = [&](const QSqlError& error) {
        db.rollback();
        return notKept(opened.note, Texts::tr("pisanje u %1 nije uspjelo; disk je možda pun ili u fasciklu nije "
                                              "dozvoljeno pisati (%2).")
                                        .arg(QDir::toNativeSeparators(path()), error.text()));
    };
    if (!db.transaction())
        return failed(db.lastError());
    QSqlQuery series(db);
    series.prepare(QStringLiteral("INSERT INTO series (finished, name, class, code, settings, right_count, task_count)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The bind order follows the column list: task_count is the number of task records,
    // right_count what record.rightCount() gives.
    for (const QVariant& value : {QVariant(qt(record.when)), QVariant(qt(record.name)), QVariant(qt(record.className)),
                                  QVariant(qt(record.code)), QVariant(qt(record.settings)),
                                  QVariant(record.rightCount()), QVariant(qsizetype(record.tasks.size()))})
        series.addBindValue(value);
    if (!series.exec())
        return failed(series.lastError());
    // The id SQLite gave the new series row, used as every task row's series_id.
    const std::int64_t id = series.lastInsertId().toLongLong();
    QSqlQuery task(db);
    task.prepare(QStringLiteral(
        "INSERT INTO task (series_id, number, topic, answer, right_answer, is_right) VALUES (?, ?, ?, ?, ?, ?)"));
    // One prepared statement runs once per task; any failing insert rolls back the series row too.
    for (const TaskRecord& kept : record.tasks) {
        for (const QVariant& value : {QVariant(qint64(id)), QVariant(kept.number), QVariant(int(kept.topic)),
                                      QVariant(qt(kept.answer)), QVariant(qt(kept.rightAnswer)), QVariant(kept.right)})
            task.addBindValue(value);
        if (!task.exec())
            return failed(task.lastError());
    }
    if (!db.commit())
        return failed(db.lastError());
    return {id, opened.note};
}

form::Outcome<std::vector<SeriesRecord>> RecordStore::records()
{
    // Nothing kept yet: no file is made for a look.
    if (!QFile::exists(path()))
        return std::vector<SeriesRecord>{};
    Connection connection;
    // The file was seen to exist, so open here does not make one for a mere look.
    if (const std::optional<QString> failure = connection.open(path()))
        return refusal(*failure);
    const std::optional<int> version = versionOf(connection.db());
    // A damaged file is only reported here; keep is what sets it aside.
    if (!version)
        return refusal(Texts::tr("Datoteka s rezultatima %1 je oštećena. Biće sklonjena pod drugim imenom kad se "
                                 "sljedeća serija sačuva.")
                           .arg(QDir::toNativeSeparators(path())));
    if (*version > schemaVersion)
        return refusal(newerMessage());
    std::vector<SeriesRecord> records;
    // A file that exists but was never given the schema holds no series.
    if (*version == 0)
        return records;
    QSqlQuery series(connection.db());
    QSqlQuery task(connection.db());
    task.prepare(QStringLiteral(
        "SELECT number, topic, answer, right_answer, is_right FROM task WHERE series_id = ? ORDER BY number"));
    // Ids grow with each insert, so descending ids list the newest series first; tasks come in
    // their number order.
    if (!series.exec(QStringLiteral("SELECT id, finished, name, class, code, settings FROM series ORDER BY id DESC")))
        return refusal(Texts::tr("Rezultati se ne mogu pročitati (%1).").arg(series.lastError().text()));
    while (series.next()) {
        SeriesRecord record{.id = series.value(0).toLongLong(),
                            .when = utf8(series.value(1).toString()),
                            .name = utf8(series.value(2).toString()),
                            .className = utf8(series.value(3).toString()),
                            .code = utf8(series.value(4).toString()),
                            .settings = utf8(series.value(5).toString())};
        // Binds this series' id before each run of the prepared task query.
        task.addBindValue(qint64(record.id));
        if (!task.exec())
            return refusal(Texts::tr("Rezultati se ne mogu pročitati (%1).").arg(task.lastError().text()));
        while (task.next())
            record.tasks.push_back({.number = task.value(0).toInt(),
                                    .topic = Topic(std::clamp(task.value(1).toInt(), 0, topicCount - 1)),
                                    .answer = utf8(task.value(2).toString()),
                                    .rightAnswer = utf8(task.value(3).toString()),
                                    .right = task.value(4).toBool()});
        records.push_back(std::move(record));
    }
    return records;
}

namespace {
// Null while no ScopedRecordStore is alive.
RecordStore* current = nullptr;
} // namespace

RecordStore& recordStore()
{
    // Made at first use: the folder is looked up when a series is first kept or read.
    static RecordStore user(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The static is made on the first call even when a scope is active, and is used again once
    // every scope has ended.
    return current ? *current : user;
}

// Scopes must end in the reverse order of their making, as each puts back the pointer it found; a
// reference from recordStore to store_ must not outlive the scope.
ScopedRecordStore::ScopedRecordStore(const QString& folder)
    : store_(folder)
    , previous_(current)
{
    current = &store_;
}

ScopedRecordStore::~ScopedRecordStore() { current = previous_; }

} // namespace vjezbe

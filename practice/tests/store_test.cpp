/*
 * Tests a record store that keeps practice series in an SQLite file inside a given folder. Each
 * test builds stores on a temporary folder, keeps sample records with keep(), reads them with
 * records(), and checks the ids, the notes and the file's bytes. Fresh stores are opened on the
 * same folder, so reads come from the file rather than from the store that wrote it. Helpers write
 * raw bytes or run SQL on the file to stage damage, a full disk or a newer schema before the store
 * is used again.
 */
#include "store.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace vjezbe;

namespace {

// Appends n to the date, code and settings so that samples with different n compare unequal. The
// id is not set here, so expected records get the stored id through keptAs.
SeriesRecord sample(int n)
{
    return {
        .when = "2026-12-1" + std::to_string(n) + " 09:41",
        .name = "Ana Anić",
        .className = "3b",
        .code = "K7M4QX2" + std::to_string(n),
        .settings = "Serija 47" + std::to_string(n) + " · lako · 5 zadataka",
        .tasks = {
            {.number = 1, .topic = Topic::Binary, .answer = "1011", .rightAnswer = "1011", .right = true},
            {.number = 2, .topic = Topic::Parallel, .answer = "R = 7 Ω", .rightAnswer = "R = 2 Ω", .right = false}}};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs SQL on the store's file beside the store, as another program would.
void execute(const QString& path, const QString& statement)
{
    {
        // The inner block destroys db and query before removeDatabase, which wants the connection
        // unused. The name is removed each time, so later calls can add it again.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("beside"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("beside"));
}

class Store : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // The store's folder inside the temporary directory. No test creates it in advance.
    QString kept() const { return folder.filePath(QStringLiteral("kept")); }

    // The store's records as kept, which a failure must leave as they were.
    std::vector<SeriesRecord> readBack()
    {
        // A new store on the same folder, so the records come from the file and not from state
        // held by a store that wrote them.
        const form::Outcome<std::vector<SeriesRecord>> records = RecordStore(kept()).records();
        EXPECT_FALSE(records.refused()) << (records.refused() ? records.refusal().message : "");
        // On a refusal this gives an empty vector; the expectation above has already failed by
        // then.
        return records ? *records : std::vector<SeriesRecord>{};
    }
    SeriesRecord keptAs(SeriesRecord record, std::int64_t id)
    {
        // Stores assign ids themselves, so the expected record takes the id that was read back and
        // every other field is compared.
        record.id = id;
        return record;
    }
};

} // namespace

TEST_F(Store, SeriesAreKeptWholeAndReadBackNewestFirstAfterARestart)
{
    // A store whose folder holds no file reads as empty.
    EXPECT_TRUE(RecordStore(kept()).records()->empty());
    EXPECT_FALSE(QFile::exists(RecordStore(kept()).path())) << "a look makes no file";
    {
        // The block's end destroys this store before readBack, as a restart would.
        RecordStore store(kept());
        const RecordStore::Kept first = store.keep(sample(1));
        const RecordStore::Kept second = store.keep(sample(2));
        EXPECT_TRUE(first.note.isEmpty()) << first.note.toStdString();
        EXPECT_GT(second.id, first.id);
    }
    const std::vector<SeriesRecord> records = readBack();
    ASSERT_EQ(records.size(), 2u);
    // Newest first: sample(2), kept second, is read at index 0.
    EXPECT_EQ(records[0], keptAs(sample(2), records[0].id));
    EXPECT_EQ(records[1], keptAs(sample(1), records[1].id));

    // A separate named connection reads the file's user_version. db is closed and reset at the end
    // so that removeDatabase finds no open handle.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
    {
        db.setDatabaseName(RecordStore(kept()).path());
        ASSERT_TRUE(db.open());
        QSqlQuery version(db);
        ASSERT_TRUE(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        EXPECT_EQ(version.value(0).toInt(), RecordStore::schemaVersion);
        db.close();
    }
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("version"));
}

// The store's folder cannot be made: a regular file stands where its parent folder should be.
// (Permissions alone would not stop the tests' root user.)
TEST_F(Store, AFolderThatCannotBeWrittenGivesAMessage)
{
    // A regular file named "file" makes the folder "file/Vjezbe" impossible to create.
    write(folder.filePath(QStringLiteral("file")), "not a folder");
    RecordStore store(folder.filePath(QStringLiteral("file/Vjezbe")));
    const RecordStore::Kept kept = store.keep(sample(1));
    // Id 0 marks a series that was not kept.
    EXPECT_EQ(kept.id, 0);
    EXPECT_TRUE(kept.note.startsWith(QStringLiteral("Rezultat ove serije nije sačuvan: Fascikla ")))
        << kept.note.toStdString();
    EXPECT_TRUE(kept.note.endsWith(QStringLiteral("Vježbanje se nastavlja."))) << kept.note.toStdString();
    EXPECT_TRUE(store.records()->empty());
    // A second failure in the same store gives an empty note, so the message appears only once.
    const RecordStore::Kept again = store.keep(sample(2));
    EXPECT_EQ(again.id, 0);
    EXPECT_TRUE(again.note.isEmpty()) << "said once a run";
}

// A full disk: the process may not write files beyond 1 KiB, so the transaction's journal
// cannot be written and SQLite's write fails as it does on a full disk.
TEST_F(Store, AWriteThatFailsKeepsWhatWasKeptBefore)
{
    RecordStore store(kept());
    ASSERT_GT(store.keep(sample(1)).id, 0);
    // The file's bytes before the failing write, to show afterwards that the failure changed
    // nothing.
    const QByteArray before = contents(store.path());

    // The limit is lowered only around the one keep and restored right after it. Without ignoring
    // SIGXFSZ, the first write past 1024 bytes would end the whole test process instead of
    // failing.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const RecordStore::Kept failed = store.keep(sample(2));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(failed.id, 0);
    EXPECT_TRUE(failed.note.contains(QStringLiteral("disk je možda pun"))) << failed.note.toStdString();
    EXPECT_TRUE(failed.note.endsWith(QStringLiteral("Vježbanje se nastavlja.")));
    const std::vector<SeriesRecord> records = readBack();
    ASSERT_EQ(records.size(), 1u) << "nothing half kept, nothing lost";
    EXPECT_EQ(records[0], keptAs(sample(1), records[0].id));
    EXPECT_EQ(contents(store.path()), before);
    EXPECT_GT(store.keep(sample(3)).id, 0) << "once there is room again, series are kept";
}

// Files that are not the store's database: each is set aside under a new name, with its bytes as
// they were, and a new database begun with the series being kept.
TEST_F(Store, ADamagedFileIsSetAsideNeverDeleted)
{
    // Each case builds a damaged file at the store's path before the store reads it.
    struct Damage {
        const char* name;
        std::function<void(const QString& path)> make;
    };
    const Damage damages[] = {
        {"not a database",
         [](const QString& path) { write(path, QByteArray("Ovo nije baza podataka.\n").repeated(300)); }},
        {"pages overwritten",
         [](const QString& path) {
             // Keeps one real record, then overwrites every byte after the first 100 (the SQLite
             // file header) with one repeated byte.
             RecordStore(QFileInfo(path).path()).keep(sample(1));
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const qint64 size = file.size();
             file.seek(100);
             file.write(QByteArray(int(size - 100), '\xA5'));
         }},
        {"cut short",
         [](const QString& path) {
             RecordStore store(QFileInfo(path).path());
             for (int n = 1; n <= 5; ++n)
                 store.keep(sample(n));
             // Five kept series make the file longer than 1500 bytes, so truncating it cuts off
             // part of it.
             QFile::resize(path, 1500);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // A folder per case, so exactly one set-aside file can match the pattern below.
        QTemporaryDir own;
        RecordStore store(own.path());
        damage.make(store.path());
        const QByteArray damaged = contents(store.path());

        EXPECT_TRUE(store.records().refused()) << "a damaged file is reported when read";
        // Keeping into the damaged file is expected to set the file aside, begin a new database
        // and still return an id.
        const RecordStore::Kept kept = store.keep(sample(7));
        EXPECT_GT(kept.id, 0) << kept.note.toStdString();
        EXPECT_TRUE(kept.note.startsWith(QStringLiteral("Datoteka s rezultatima bila je oštećena. Sačuvana je kao ")))
            << kept.note.toStdString();
        const QStringList aside = QDir(own.path()).entryList({QStringLiteral("rezultati.sqlite.ostecena-*")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(kept.note.contains(aside[0]));
        EXPECT_EQ(contents(QDir(own.path()).filePath(aside[0])), damaged) << "set aside as it was";
        const form::Outcome<std::vector<SeriesRecord>> records = store.records();
        ASSERT_FALSE(records.refused());
        // The new database holds only sample(7); nothing is recovered from the damaged file.
        ASSERT_EQ(records->size(), 1u);
        EXPECT_EQ((*records)[0], keptAs(sample(7), (*records)[0].id));
    }
}

// A later release may change the database: this one neither writes into it nor reads it.
TEST_F(Store, ADatabaseFromANewerReleaseIsLeftAsItIs)
{
    RecordStore store(kept());
    ASSERT_GT(store.keep(sample(1)).id, 0);
    // Sets user_version one past this store's schemaVersion from outside, as a newer release would
    // leave it.
    execute(store.path(), QStringLiteral("PRAGMA user_version = %1").arg(RecordStore::schemaVersion + 1));
    const QByteArray before = contents(store.path());

    const RecordStore::Kept refused = store.keep(sample(2));
    EXPECT_EQ(refused.id, 0);
    EXPECT_EQ(refused.note, QStringLiteral("Rezultat ove serije nije sačuvan: Rezultate na ovom računaru zapisala je "
                                           "novija verzija programa Vježbe; ova verzija ih ne mijenja i ne može ih "
                                           "pročitati. Vježbanje se nastavlja."));
    ASSERT_TRUE(store.records().refused());
    EXPECT_TRUE(QString::fromStdString(store.records().refusal().message).contains(QStringLiteral("novija verzija")));
    EXPECT_EQ(contents(store.path()), before) << "left untouched";
    // A newer database is refused as it stands, with no copy named as damaged beside it.
    EXPECT_TRUE(QDir(kept()).entryList({QStringLiteral("*.ostecena-*")}).isEmpty()) << "not taken for damage";
}

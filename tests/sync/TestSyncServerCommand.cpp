// velmora-cli sync-server against a throwaway server: a user tries a server and chooses it; the
// settings keep the address, the password goes into libpq's password file only.
#include "TestServer.h"

#include "../cli/CliLauf.h"
#include "QBBenutzerEinstellungen.h"
#include "SyncServerAdresse.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(SyncServerCommand, CheckReportsTheServerAndUseKeepsThePasswordOutOfTheSettings)
{
    testserver::nutzer("carla");
    PostgresConnection admin("");
    ASSERT_TRUE(admin.connect(nullptr));
    admin.exec("ALTER ROLE carla PASSWORD 'geheim:wort'");
    const QString mitPasswort = u"postgresql://carla:geheim%3Awort@localhost:%1/postgres"_s.arg(qEnvironmentVariable("PGPORT"));
    const Lauf check = starteCli({u"sync-server"_s, u"check"_s, mitPasswort});
    ASSERT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out.rfind("server: PostgreSQL 1", 0), 0u) << check.out;
    EXPECT_NE(check.out.find("user: carla\nzone: com.velmora.rechnungen.sync.zone.schema2 (not made yet"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("records: 0\n"), std::string::npos);

    QTemporaryDir heim;
    qputenv("PGPASSFILE", heim.filePath(u"pgpass"_s).toUtf8());
    const Lauf use = starteCli({u"sync-server"_s, u"use"_s, mitPasswort});
    ASSERT_EQ(use.status, 0) << use.err;
    const QString gespeichert = QBBenutzerEinstellungen::sharedInstance()->syncServerAdresse();
    EXPECT_FALSE(gespeichert.contains(u"geheim"_s)) << gespeichert.toStdString();
    QFile datei(SyncServerAdresse::passwortDatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "localhost:" + qgetenv("PGPORT") + ":postgres:carla:geheim\\:wort\n");
    EXPECT_EQ(datei.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The kept address and the password file connect without the password.
    qunsetenv("PGPASSWORD");
    EXPECT_EQ(starteCli({u"sync-server"_s, u"check"_s, gespeichert}).status, 0);

    const std::pair<QStringList, int> falsch[] = {
        {{u"sync-server"_s, u"check"_s, u"host=localhost port=1 connect_timeout=1"_s}, 1},
        {{u"sync-server"_s, u"check"_s, u"postgresql://%zz"_s}, 2}, {{u"sync-server"_s, u"check"_s}, 2},
        {{u"sync-server"_s, u"drop"_s, mitPasswort}, 2}};
    for (const auto &[argumente, status] : falsch) {
        const Lauf lauf = starteCli(argumente);
        EXPECT_EQ(lauf.status, status) << argumente.join(u' ').toStdString();
        EXPECT_EQ(std::count(lauf.err.begin(), lauf.err.end(), '\n'), 1) << lauf.err;
    }
}

} // namespace

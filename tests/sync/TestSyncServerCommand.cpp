// velmora-cli sync-server against a throwaway server: a user tries a server and chooses it; the
// settings keep the address, the password goes into libpq's password file only.
#include "TestServer.h"

#include "../cli/CliLauf.h"
#include "QBBenutzerEinstellungen.h"
#include "SyncServerAdresse.h"
#include "harness/Prozesse.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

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
    const QByteArray passwort = qgetenv("PGPASSWORD");
    qunsetenv("PGPASSWORD");
    EXPECT_EQ(starteCli({u"sync-server"_s, u"check"_s, gespeichert}).status, 0);
    qputenv("PGPASSWORD", passwort);
    qunsetenv("PGPASSFILE");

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

// A server that speaks TLS with a certificate of a test CA: verify-full succeeds with that CA and
// is refused with another.
TEST(SyncServerCommand, TlsWithVerifyFullTrustsOnlyTheServersAuthority)
{
    QTemporaryDir ordner;
    QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const auto openssl = [&](const QStringList &argumente) {
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        p.start(u"openssl"_s, argumente);
        return p.waitForFinished() && p.exitCode() == 0;
    };
    const QString dn = u"/CN="_s;
    QFile erweiterung(ordner.filePath(u"san.ext"_s));
    ASSERT_TRUE(erweiterung.open(QIODevice::WriteOnly) && erweiterung.write("subjectAltName=DNS:localhost\n") > 0);
    erweiterung.close();
    for (const QString &ca : {u"ca"_s, u"fremd"_s})
        ASSERT_TRUE(openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s,
                             dn + ca, u"-keyout"_s, ca + u".key"_s, u"-out"_s, ca + u".crt"_s}));
    ASSERT_TRUE(openssl({u"req"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-subj"_s, dn + u"localhost"_s, u"-keyout"_s,
                         u"server.key"_s, u"-out"_s, u"server.csr"_s}));
    ASSERT_TRUE(openssl({u"x509"_s, u"-req"_s, u"-in"_s, u"server.csr"_s, u"-CA"_s, u"ca.crt"_s, u"-CAkey"_s, u"ca.key"_s,
                         u"-CAcreateserial"_s, u"-days"_s, u"2"_s, u"-extfile"_s, u"san.ext"_s, u"-out"_s, u"server.crt"_s}));
    if (::geteuid() == 0) { // the cluster runs as postgres
        ASSERT_EQ(QProcess::execute(u"chown"_s, {u"postgres"_s, ordner.filePath(u"server.key"_s), ordner.filePath(u"server.crt"_s)}), 0);
    }

    PostgresConnection admin("");
    ASSERT_TRUE(admin.connect(nullptr));
    admin.exec(QByteArray("ALTER SYSTEM SET ssl_cert_file = '" + ordner.filePath(u"server.crt"_s).toUtf8() + "'").constData());
    admin.exec(QByteArray("ALTER SYSTEM SET ssl_key_file = '" + ordner.filePath(u"server.key"_s).toUtf8() + "'").constData());
    admin.exec("ALTER SYSTEM SET ssl = on");
    admin.exec("SELECT pg_reload_conf()");
    testserver::nutzer("dora");
    const QString basis = u"host=localhost user=dora password=dora dbname=postgres sslmode=verify-full sslrootcert="_s;
    ASSERT_TRUE(harness::warteBis([&] { return starteCli({u"sync-server"_s, u"check"_s, basis + ordner.filePath(u"ca.crt"_s)}).status == 0; }))
        << "no TLS with the server's own authority";
    const Lauf fremd = starteCli({u"sync-server"_s, u"check"_s, basis + ordner.filePath(u"fremd.crt"_s)});
    EXPECT_EQ(fremd.status, 1);
    EXPECT_NE(fremd.err.find("certificate"), std::string::npos) << fremd.err;
    admin.exec("ALTER SYSTEM RESET ssl");
    admin.exec("SELECT pg_reload_conf()");
}

} // namespace

// The HTTP client as a process: requests in as datagrams, answers out as files, against real servers and evil ones.

#include "answerfile.h"
#include "directorytransport.h"
#include "peertest.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

static const char Password[] = "p@ss/w";
static const char Drip[] = "HTTP/1.1 200 OK\r\n\r\n";
static const char Good[] = "HTTP/1.1 200 OK\r\n\r\n<a/>";

/// Answers everything with the same bytes, and keeps what it was asked.
class EvilServer : public QTcpServer
{
public:
    explicit EvilServer(const QByteArray &answer)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, answer] {
            QTcpSocket *client = nextPendingConnection();
            connect(client, &QTcpSocket::disconnected, this, [this] { ++ended; });
            connect(client, &QTcpSocket::readyRead, this, [this, client, answer] {
                requests.append(client->readAll());
                client->write(answer);
                if (answer != Drip)
                    return client->disconnectFromHost();
                auto *timer = new QTimer(client);
                timer->start(50);
                connect(timer, &QTimer::timeout, client, [client] { client->write("x"); });
            });
        });
    }
    QByteArray url(const QByteArray &path = "/") const
    {
        return "http://me:" + QByteArray(Password) + "@127.0.0.1:" + QByteArray::number(serverPort()) + path;
    }

    QByteArrayList requests;
    int ended = 0;
};

class XcidTest : public PeerTest
{
    Q_OBJECT

    void setUp() override
    {
        makePhone("contact");
        m_phone->writeFile("config/xcid.conf", "[Limits]\nTime=many\nSize=-1\n");
        m_phone->writeFile("run/directory-oldOne.xml", "old");
        QVERIFY(startPeer("xcid"));
    }

    void tearDown() override
    {
        QCOMPARE(QDir(m_phone->home.runFolder()).entryList({"directory-*"}), QStringList());
        QVERIFY2(!m_log.contains(Password), m_log);
        PeerTest::tearDown();
    }

private slots:
    void faults()
    {
        const QByteArray good = "HTTP/1.1 200 OK\r\n", away = "HTTP/1.1 302 Go\r\nContent-Length: 0\r\nLocation: ";
        const QList<QPair<QByteArray, QByteArray>> answers
            = {{"it answers 500", "HTTP/1.1 500 No\r\nContent-Length: 1\r\n\r\nx"},
               {"it is packed", good + "Content-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx"},
               {"it announces 50000000 bytes", good + "Content-Length: 50000000\r\n\r\n"},
               {"it leads from address to address", away + "/\r\n\r\n"},
               {"it leads to an address that is none", away + "file:///etc/passwd\r\n\r\n"}};
        for (const auto &[reason, bytes] : answers) {
            const EvilServer server(bytes);
            ask(server.url("/page?key=secret"));
            QVERIFY2(logs(reason), reason);
        }
        QVERIFY2(!m_log.contains("secret"), m_log);
        // It still serves, and nothing came of the others.
        const EvilServer server(Good);
        ask(server.url());
        QCOMPARE(answer(), QByteArray("<a/>"));
    }

    void oddRequests()
    {
        ask("");
        QVERIFY(logs("A datagram was dropped: it names no server"));
        const EvilServer server(Good);
        // Where the provisioned address has the scheme in itself, and the id an "@".
        const QByteArray place = "127.0.0.1:" + QByteArray::number(server.serverPort());
        ask("a@b:p@x@http://" + place + "/1_a@b_2.xml?pid=a@b&key=%C3%BC");
        QCOMPARE(answer(), QByteArray("<a/>"));
        QVERIFY(server.requests.value(0).startsWith("GET /1_a@b_2.xml?pid=a@b&key=%C3%BC HTTP"));
        QVERIFY(server.requests.first().contains("Authorization: Basic " + QByteArray("a@b:p@x").toBase64()));
    }

    void redirects()
    {
        const EvilServer other(Good);
        const QByteArray target = "http://127.0.0.1:" + QByteArray::number(other.serverPort()) + "/x";
        const EvilServer first("HTTP/1.1 302 Go\r\nContent-Length: 0\r\nLocation: " + target + "\r\n\r\n");
        ask(first.url());
        QCOMPARE(answer(), QByteArray("<a/>"));
        QVERIFY(first.requests.first().contains("Authorization"));
        QVERIFY(!other.requests.first().contains("Authorization"));
    }

    void oneAtATime()
    {
        const EvilServer slow(Drip), good(Good);
        ask(slow.url());
        QTRY_COMPARE(slow.requests.size(), 1);
        ask(good.url());
        QTRY_COMPARE(slow.ended, 1);
        QCOMPARE(answer(), QByteArray("<a/>"));
        sendUI2HTTPDirectoryPageRequest(QString::fromLatin1(slow.url()));
        QTRY_COMPARE(slow.requests.size(), 2);
        sendUI2HTTPDirectorySearchCancel();
        QTRY_COMPARE(slow.ended, 2);
        // A phone that is not there takes nothing.
        m_server.reset();
        ask(good.url());
        QVERIFY(logs("No phone takes the answer"));
    }

    void webServer()
    {
        QTcpServer place;
        QVERIFY(place.listen(QHostAddress::LocalHost));
        const QByteArray port = QByteArray::number(place.serverPort());
        place.close();
        m_phone->writeFile("users", "me:{PLAIN}" + QByteArray(Password) + "\n");
        m_phone->writeFile("0_me_1_2.xml", "<directory/>");
        QByteArray paths;
        for (const char *kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
            paths += QByteArray(kind) + "_temp_path " + kind + ";";
        m_phone->writeFile(
            "nginx.conf",
            "daemon off; master_process off; pid nginx.pid; error_log stderr; events {} http {" + paths
                + "access_log off; server { listen 127.0.0.1:" + port
                + "; location /pages/ { alias ./; auth_basic phones; auth_basic_user_file users; } } }");
        QProcess nginx;
        nginx.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        nginx.start("/usr/sbin/nginx", {"-p", m_phone->home.root(), "-c", "nginx.conf", "-e", "stderr"});
        QTRY_VERIFY(QFile::exists(m_phone->home.path("nginx.pid")));
        ask("http://me:" + QByteArray(Password) + "@127.0.0.1:" + port + "/pages/0_me_1_2.xml");
        QCOMPARE(answer(), QByteArray("<directory/>"));
        ask("http://me:wrong@127.0.0.1:" + port + "/pages/0_me_1_2.xml");
        QVERIFY(logs("it answers 401"));
        nginx.kill();
        nginx.waitForFinished();
    }

private:
    void ask(const QByteArray &url) { sendUI2HTTPDirectorySearchRequest(QString::fromLatin1(url)); }

    /// The next answer, read as the contacts do.
    QByteArray answer()
    {
        if (!QTest::qWaitFor([this] { return !m_app->heard.isEmpty(); }))
            return "none";
        const QStringList words = m_app->heard.takeFirst().split(' ');
        if (words.size() != 2 || words.last() != "200" || (QFile::permissions(words.first()) & 0x77) != 0)
            return "not as agreed";
        const AnswerFile taken(m_phone->home, words.first());
        return readFile(QString::fromLatin1(taken.path()));
    }
};

PHONE_TEST_MAIN(XcidTest)
#include "tst_xcid.moc"

#include <talv/plugins/RedactedUrl.h>

#include <QtTest>

using talv::plugins::redactedUrls;

class RedactedUrlTest : public QObject
{
    Q_OBJECT

private slots:
    void hidesCredentials_data();
    void hidesCredentials();
};

void RedactedUrlTest::hidesCredentials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("user and password") << "http://user:Pa55w0rd@erp.example:8080/labels"
                                       << "http://erp.example:8080/labels";
    QTest::newRow("user alone") << "https://token@api.example/v1"
                                << "https://api.example/v1";
    QTest::newRow("secret query items go, others stay")
        << "https://api.example/items?page=2&api_key=K3y&Access_Token=T0k&PASSWORD=p&sig=ok&x=1"
        << "https://api.example/items?page=2&sig=ok&x=1";
    QTest::newRow("query of secrets only") << "https://api.example/items?token=T0k"
                                           << "https://api.example/items";
    QTest::newRow("fragment") << "https://api.example/cb#access_token=T0k"
                              << "https://api.example/cb";
    QTest::newRow("inside an error text")
        << "Error transferring http://u:Pa55w0rd@127.0.0.1:4711/x?key=K - server replied: Not Found"
        << "Error transferring http://127.0.0.1:4711/x - server replied: Not Found";
    QTest::newRow("two URLs") << "from ftp://a:b@h1/p to https://h2/q?secret=s."
                              << "from ftp://h1/p to https://h2/q";
    QTest::newRow("unparsable URL loses user-info and query")
        << "http://user:pa/ss@host:99999/p?token=T0k rest"
        << "http://host:99999/p rest";
    QTest::newRow("plain path unchanged") << "/srv/labels/data.csv"
                                          << "/srv/labels/data.csv";
    QTest::newRow("nothing to hide") << "https://api.example/items?page=2"
                                     << "https://api.example/items?page=2";
}

void RedactedUrlTest::hidesCredentials()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(redactedUrls(text), shown);
}

QTEST_GUILESS_MAIN(RedactedUrlTest)
#include "tst_redacted_url.moc"

#include "devices/AddressRules.h"

#include <QtTest>

class tst_AddressRules : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void tokens();
};

void tst_AddressRules::addresses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address"); // empty: refused
    QTest::newRow("number") << "192.168.1.20"
                            << "http://192.168.1.20";
    QTest::newRow("name and port") << " gate.local:8080 "
                                   << "http://gate.local:8080";
    QTest::newRow("https") << "HTTPS://Gate.local:8443/"
                           << "https://gate.local:8443";
    QTest::newRow("base path") << "http://gate/devices/7//"
                               << "http://gate/devices/7";
    QTest::newRow("IPv6") << "[fe80::1]:80"
                          << "http://[fe80::1]:80";
    QTest::newRow("nothing") << "  "
                             << "";
    QTest::newRow("scheme only") << "http://"
                                 << "";
    QTest::newRow("other scheme") << "ftp://gate"
                                  << "";
    QTest::newRow("text") << "the north gate"
                          << "";
    QTest::newRow("port too large") << "gate:70000"
                                    << "";
    QTest::newRow("user") << "http://me:secret@gate"
                          << "";
    QTest::newRow("query") << "http://gate/?a=b"
                           << "";
}

void tst_AddressRules::addresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, address);
    QString error;
    QCOMPARE(deviceAddress(typed, &error).toString(), address);
    QCOMPARE(error.isEmpty(), !address.isEmpty());
}

void tst_AddressRules::tokens()
{
    QVERIFY(whyNoToken("").isEmpty());
    QVERIFY(whyNoToken("aZ09-._~+/=").isEmpty());
    for (const char* token : {"two words", "line\nfeed", "Größe"})
        QVERIFY(!whyNoToken(QString::fromUtf8(token)).isEmpty());
}

QTEST_GUILESS_MAIN(tst_AddressRules)
#include "tst_AddressRules.moc"

// A driver's message without the password it was given: masked where the password stands, by
// attribute or as a value the driver repeats, and nowhere else.
#include "database/drivermessage.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_DriverMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masked_data();
    void masked();
};

// withoutPassword replaces the password with "***" only where it stands as a whole value. That is
// any repetition not joined to letters or digits, including its braced form after an attribute,
// and any value after a password attribute name, written in any case and with optional blanks
// around "=". Inside longer words the text stays.
void tst_DriverMessage::masked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("masked");
    QTest::newRow("one letter, repeated next to other text")
        << u"Login failed for user 'sa'. Password 'e' not accepted, see the server's log."_s
        << u"e"_s
        << u"Login failed for user 'sa'. Password '***' not accepted, see the server's log."_s;
    QTest::newRow("inside words it stays")
        << u"Geheimnis: der Server geheim1 ist unbekannt"_s << u"geheim"_s
        << u"Geheimnis: der Server geheim1 ist unbekannt"_s;
    QTest::newRow("every repetition")
        << u"x=Ge;heim, y=Ge;heim"_s << u"Ge;heim"_s << u"x=***, y=***"_s;
    // The braced value "{a;b}}c}" reads as a;b}c, the given password, and the whole braced form is
    // replaced.
    QTest::newRow("echoed connection string, braced")
        << u"[unixODBC]bad string DRIVER={FreeTDS};UID=sa;PWD={a;b}}c};DATABASE=Kontora"_s
        << u"a;b}c"_s << u"[unixODBC]bad string DRIVER={FreeTDS};UID=sa;PWD=***;DATABASE=Kontora"_s;
    // After Pwd= or "password =", the value is masked even when it is not the given password, such
    // as alt9.
    QTest::newRow("password attribute of another value, any case, blanks")
        << u"conn: password = alt9 refused; Pwd=neu"_s << u"neu"_s
        << u"conn: password = *** refused; Pwd=***"_s;
    // An unbraced attribute value ends at the quote, so the quote survives.
    QTest::newRow("bare value ends at a quote")
        << u"string 'UID=sa;PWD=x1' rejected"_s << u"x1"_s << u"string 'UID=sa;PWD=***' rejected"_s;
    QTest::newRow("characters of patterns are plain")
        << u"password a.b* is wrong, aXb is not"_s << u"a.b*"_s
        << u"password *** is wrong, aXb is not"_s;
    // A null password leaves the text unchanged.
    QTest::newRow("no password") << u"could not connect to server"_s << QString()
                                 << u"could not connect to server"_s;
}

void tst_DriverMessage::masked()
{
    QFETCH(QString, text);
    QFETCH(QString, password);
    QFETCH(QString, masked);
    QCOMPARE(withoutPassword(text, password), masked);
}

QTEST_GUILESS_MAIN(tst_DriverMessage)
#include "tst_drivermessage.moc"

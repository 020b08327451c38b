/*
 * Checks PasswordHash. A stored hash verifies only the exact password. Two hashes of one password
 * differ, because each is salted. isHash tells a hash from plain text, so a clear-text value never
 * verifies.
 */
#include "core/password_hash.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPasswordHash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verifiesOnlyTheExactPassword();
    void saltsEachHash();
    void tellsHashesFromClearText();
};

void TestPasswordHash::verifiesOnlyTheExactPassword()
{
    const QString stored = PasswordHash::hash(u"รหัส1234"_s);
    QVERIFY(PasswordHash::verify(stored, u"รหัส1234"_s));
    QVERIFY(!PasswordHash::verify(stored, u"รหัส123"_s));
    // One trailing blank is enough to refuse, so verify does not trim.
    QVERIFY(!PasswordHash::verify(stored, u"รหัส1234 "_s));
}

void TestPasswordHash::saltsEachHash()
{
    QVERIFY(PasswordHash::hash(u"1234"_s) != PasswordHash::hash(u"1234"_s));
}

void TestPasswordHash::tellsHashesFromClearText()
{
    QVERIFY(PasswordHash::isHash(PasswordHash::hash(u"x"_s)));
    QVERIFY(!PasswordHash::isHash(u"1234"_s));
    QVERIFY(!PasswordHash::verify(u"1234"_s, u"1234"_s));
}

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_password_hash.moc"

/*
 * Renders texts with QrImage::render and reads them back with qrTextsIn, a decoder independent of
 * the encoder. Each image must be square, a whole number of modules wide, and hold exactly one
 * code with the same text. A text too long for any QR code gives a null image.
 */
#include "promptpay/qr_image.h"
#include "tests/promptpay/qr_reader.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestQrImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBack_data();
    void readsBack();
    void tooLongTextGivesNoImage();
};

void TestQrImage::readsBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pixelsPerModule");
    QTest::newRow("payload with amount")
        << "00020101021229370016A000000677010111011300660000000005802TH530376454044.226304E469"_ba << 4;
    QTest::newRow("two pixels a module") << "00020101021129370016A000000677010111011300668012345675802TH530376463046197"_ba
                                        << 2;
    QTest::newRow("bill payment") << "00020101021230550016A0000006770101120115099999999999990021211122233344453037645802TH63043EE7"_ba
                                  << 3;
}

void TestQrImage::readsBack()
{
    QFETCH(QByteArray, text);
    QFETCH(int, pixelsPerModule);
    const QImage image = QrImage::render(text, pixelsPerModule);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), image.height());
    // The width must divide evenly by pixelsPerModule, so each module is drawn as whole pixels.
    QCOMPARE(image.width() % pixelsPerModule, 0);
    // Comparing against a one-item list checks both that exactly one code was found and that its
    // text matches.
    QCOMPARE(qrTextsIn(image), QStringList{QString::fromLatin1(text)});
}

void TestQrImage::tooLongTextGivesNoImage()
{
    // Rendering 4000 bytes fails and returns a null image, as the test name requires.
    QVERIFY(QrImage::render(QByteArray(4000, 'A')).isNull());
}

QTEST_APPLESS_MAIN(TestQrImage)
#include "tst_qr_image.moc"

// The definitions page and the loudness-level page: their widgets and layouts,
// the formula pictures, the texts with their formatting, and the buttons.
#include "mainwindow.h"
#include "edition_text.h"
#include "messagelog.h"
#include "settingtable.h"
#include "windowtest.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace {

const char* const russianOnlyLabels[] = {"label_13", "label_21", "label_33"};

// The runs of a rich text, each with its character format, paragraph by paragraph.
struct Run {
    QString text;
    QTextCharFormat format;
};

// Parses the HTML into a QTextDocument and walks it block by block. Each fragment is a maximal
// span sharing one character format, so each run carries a single format. A block with no text
// adds no runs.
QVector<Run> runsOf(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QVector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A "\n" run with a default format goes before every block except the first. Paragraph
        // breaks then appear in the text and also end any marked group.
        if (block != document.begin())
            runs.append({QStringLiteral("\n"), QTextCharFormat()});
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append({it.fragment().text(), it.fragment().charFormat()});
    }
    return runs;
}

// Builds the marks in a fixed order (b, i, sub, sup) and joins them with commas. Plain text gives
// an empty string.
QString flagsOf(const QTextCharFormat& format)
{
    QStringList flags;
    // Any weight heavier than Normal counts as bold, not just Bold itself.
    if (format.fontWeight() > QFont::Normal)
        flags << QStringLiteral("b");
    if (format.fontItalic())
        flags << QStringLiteral("i");
    // Vertical alignment holds a single value, so a run gets at most one of sub and sup.
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        flags << QStringLiteral("sub");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        flags << QStringLiteral("sup");
    return flags.join(QLatin1Char(','));
}

// The visible text with bold, italic, subscript and superscript runs marked as
// {flags:text}, e.g. "{i:I}{i,sub:0}". Neighbouring runs of equal marks are joined.
QString marked(const QString& html)
{
    // pendingText gathers the text of neighbouring runs whose marks equal pendingFlags. For
    // example, runs "I" (italic) and "0" (italic, subscript) give "{i:I}{i,sub:0}".
    QString result;
    QString pendingFlags;
    QString pendingText;
    auto flush = [&] {
        // Unmarked text is written bare. A marked group never has empty text, because pendingFlags
        // changes only just before a run's text is appended.
        result += pendingFlags.isEmpty() ? pendingText : QStringLiteral("{%1:%2}").arg(pendingFlags, pendingText);
        pendingText.clear();
    };
    for (const Run& run : runsOf(html)) {
        const QString flags = flagsOf(run.format);
        if (flags != pendingFlags) {
            flush();
            pendingFlags = flags;
        }
        pendingText += run.text;
    }
    // Writes out the last group. With no runs at all, both pending strings are empty and nothing
    // is added.
    flush();
    return result;
}

// Returns null when the window could not be shown, so the caller must check the result before
// using it.
std::unique_ptr<MainWindow> shownWindow(int page)
{
    auto window = std::make_unique<MainWindow>();
    if (!showOnScreen(window.get()))
        return nullptr;
    child<QStackedWidget>(window.get(), "stackedWidget")->setCurrentIndex(page);
    // Lets the pending show and layout events run, so that sizes and positions are settled before
    // anyone measures them.
    QCoreApplication::processEvents();
    return window;
}

// RGB32 has no alpha channel, so every pixel of the picture is exactly the given colour.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. It runs each name_data slot first
// to build rows, then calls the slot of the same name once per row. widgets and layouts share
// formWindow; the other tests make their own MainWindow.
class DefinitionsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void members();
    void widgets_data();
    void widgets();
    void layouts_data();
    void layouts();
    void imageLabels_data();
    void imageLabels();
    void imagesOfOtherSizes_data();
    void imagesOfOtherSizes();
    void buttonsAtTheEnds_data();
    void buttonsAtTheEnds();
    void texts_data();
    void texts();
    void formatting_data();
    void formatting();
    void fontsAndColours_data();
    void fontsAndColours();
    void pressureLegendNoBreakSpace();
    void headingsCentred();

private:
    // A window that is only looked at, for the tables of settings.
    std::unique_ptr<MainWindow> formWindow;
};

void DefinitionsPagesTest::initTestCase()
{
    // Built once and never shown: only its declared properties are read.
    formWindow = std::make_unique<MainWindow>();
}

void DefinitionsPagesTest::cleanupTestCase()
{
    // Destroys the window here, while the application object still exists, instead of when the
    // test object is destroyed.
    formWindow.reset();
}

// The two pages in the window's stack; the Russian-only labels exist in that
// edition alone.
void DefinitionsPagesTest::members()
{
    MainWindow window;
    for (const char* name : russianOnlyLabels) {
        // findChild searches the whole object tree by object name, so a label anywhere on any page
        // is found.
        QLabel* label = window.findChild<QLabel*>(QString::fromLatin1(name));
#ifdef ACOUSTICS_EDITION_RU
        QVERIFY2(label, name);
#else
        QVERIFY2(!label, name);
#endif
    }
}

// Where the pages stand, and each framed group: a plain box with its column
// installed on it.
void DefinitionsPagesTest::widgets_data()
{
    addSettingColumns();
    // The expected value names the stack widget and the index that the page holds in it. These
    // indices match the ones the page-switching tests use.
    settingRow("page_6", "page", "stackedWidget 3");
    settingRow("page_8", "page", "stackedWidget 4");
    // Each framed group must be a plain Box with line width 1. Its QVBoxLayout, named by column,
    // must be installed on the frame itself, and the frame must be parented to the page.
    const auto frame = [](const char* name, const char* column, const char* page) {
        settingRows(name, {{"frameShape", "Box"},
                           {"frameShadow", "Plain"},
                           {"lineWidth", 1},
                           {"layout", QStringLiteral("QVBoxLayout ") + QLatin1String(column)},
                           {"parent", page}});
    };
    frame("verticalFrame", "verticalLayout_6", "page_6");
    frame("verticalFrame1", "verticalLayout_7", "page_6");
    frame("verticalFrame2", "verticalLayout_8", "page_6");
    frame("verticalFrame_2", "verticalLayout_15", "page_8");
#ifdef ACOUSTICS_EDITION_RU
    // In the Russian edition label_21 is itself drawn as a box directly on page_8.
    settingRows("label_21", {{"frameShape", "Box"}, {"parent", "page_8"}});
#endif

    // The form's font of each label and button ("window's": none of its own)
    // and each label's word wrap.
    const auto label = [](const char* name, const char* font, bool wordWrap) {
        settingRows(name, {{"font", font}, {"wordWrap", wordWrap}});
    };
    label("label_7", "12 pt", false);
    label("label_6", "14 pt", true);
    label("label_12", "14 pt", true);
    label("label_14", "14 pt", true);
    label("label_16", "14 pt", true);
    label("label_17", "14 pt", false);
    label("label_18", "14 pt", true);
    label("label_40", "window's", true);
    label("label_3", "window's", false);
    label("label_20", "window's", true);
    label("label_30", "window's", true);
#ifdef ACOUSTICS_EDITION_RU
    label("label_13", "window's", false);
    label("label_33", "window's", true);
    label("label_21", "window's", true);
#endif
    for (const char* button : {"pushButton_8", "pushButton_13", "pushButton_16", "pushButton_17"})
        settingRow(button, "font", "12 pt");
    // Equal minimum and maximum fix pushButton_8 at 93 x 28. buttonsAtTheEnds checks the same size
    // on screen.
    settingRows("pushButton_8", {{"minimumSize", QSize(93, 28)}, {"maximumSize", QSize(93, 28)}});
}

void DefinitionsPagesTest::widgets()
{
    verifySetting(formWindow.get());
}

// The two page grids and the boxes in them: the items in the order added,
// with their cells and alignments. Installed layouts have margins 11, nested
// ones none; all space by 6.
void DefinitionsPagesTest::layouts_data()
{
    addSettingColumns();
    // The first entry gives the layout class, with rows x columns for a grid. For example,
    // "verticalLayout_5 @4,2" sits at row 4, column 2 of the 7x3 grid. Items are listed in the
    // order they were added, not by cell, which is why the spacers at rows 5 and 3 come last.
    const auto layout = [](const char* name, int margins, const QStringList& items) {
        settingRows(name, {{"items", items}, {"spacing", 6}, {"margins", margins}});
    };
    layout("gridLayout_8", 11,
           {"QGridLayout 7x3", "verticalLayout_5 @4,2", "horizontalLayout_2 @2,2", "horizontalLayout_8 @6,2",
            "vspacer @5,2", "vspacer @3,2"});
#ifdef ACOUSTICS_EDITION_RU
    // The Russian grid has one more row, holding label_21 at row 2. This moves the frame from row
    // 2 to row 3 and the button row from row 4 to row 5.
    layout("gridLayout_9", 11,
           {"QGridLayout 6x1", "verticalFrame_2 @3,0", "horizontalLayout_14 @0,0", "label_21 @2,0", "vspacer @1,0",
            "vspacer @4,0", "horizontalLayout_17 @5,0"});
#else
    layout("gridLayout_9", 11,
           {"QGridLayout 5x1", "verticalFrame_2 @2,0", "vspacer @3,0", "vspacer @1,0", "horizontalLayout_14 @0,0",
            "horizontalLayout_17 @4,0"});
#endif

    // A nested box has no margins of its own, unlike the boxes installed on frames.
    layout("verticalLayout_5", 0,
           {"QVBoxLayout", "verticalFrame", "verticalFrame1", "verticalFrame2", "vspacer", "vspacer"});
    layout("verticalLayout_6", 11, {"QVBoxLayout", "label_6", "horizontalLayout_5"});
    layout("horizontalLayout_5", 0, {"QHBoxLayout", "label_11", "label_12"});
    layout("verticalLayout_7", 11, {"QVBoxLayout", "label_14", "horizontalLayout_9", "label_17"});
    layout("horizontalLayout_9", 0, {"QHBoxLayout", "label_15", "label_16"});
#ifdef ACOUSTICS_EDITION_RU
    // label_13 stands between label_18 and the picture row in the Russian edition only.
    layout("verticalLayout_8", 11, {"QVBoxLayout", "label_18", "label_13", "horizontalLayout_18"});
#else
    layout("verticalLayout_8", 11, {"QVBoxLayout", "label_18", "horizontalLayout_18"});
#endif
    layout("horizontalLayout_18", 0, {"QHBoxLayout", "label_39", "label_40"});
    layout("horizontalLayout_2", 0, {"QHBoxLayout", "hspacer", "label_7", "hspacer"});
    // Only the right-hand button carries an alignment, which keeps it in the bottom-right corner
    // of its row.
    layout("horizontalLayout_8", 0, {"QHBoxLayout", "pushButton_8", "pushButton_13 [right,bottom]"});
#ifdef ACOUSTICS_EDITION_RU
    layout("verticalLayout_15", 11, {"QVBoxLayout", "label_20", "label_19 [hcenter]", "label_30", "label_33"});
#else
    layout("verticalLayout_15", 11, {"QVBoxLayout", "label_20", "label_19 [hcenter]", "label_30"});
#endif
    layout("horizontalLayout_14", 0, {"QHBoxLayout", "hspacer", "label_3", "hspacer"});
    layout("horizontalLayout_17", 0, {"QHBoxLayout", "pushButton_16 [left]", "pushButton_17 [right]"});
}

void DefinitionsPagesTest::layouts()
{
    verifySetting(formWindow.get());
}

void DefinitionsPagesTest::imageLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<bool>("scaled");

    QTest::newRow("intensity") << "label_11"
                               << "I.png" << QSize(124, 69) << true;
    QTest::newRow("level") << "label_15"
                           << "L.png" << QSize(231, 77) << true;
    // label_39's maximum differs between editions, and its contents are not scaled.
    QTest::newRow("pressure") << "label_39"
                              << "P.png" << inEdition(QSize(174, 100), QSize(180, 105)) << false;
    QTest::newRow("loudness level") << "label_19"
                                    << "Lh.png" << QSize(239, 71) << false;
}

void DefinitionsPagesTest::imageLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QSize, maximum);
    QFETCH(bool, scaled);

    MainWindow window;
    auto* label = child<QLabel>(&window, qPrintable(name));
    const QSizePolicy policy = label->sizePolicy();
    QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(policy.verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(policy.horizontalStretch(), 0);
    QCOMPARE(policy.verticalStretch(), 0);
    QCOMPARE(label->maximumSize(), maximum);
    QCOMPARE(label->minimumSize(), QSize(0, 0));
    QCOMPARE(label->hasScaledContents(), scaled);
    // A picture label holds a pixmap and no text.
    QCOMPARE(label->text(), QString());

    // The picture from the working folder, still there after the texts were set.
    const QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(file + " is missing from " + QDir::currentPath()));
    // The ReturnByValue overload returns the pixmap itself, or a null pixmap when there is none.
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    // Both images are converted to ARGB32, so a difference in storage format alone (for example,
    // an indexed PNG) does not fail the pixel comparison.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    // Unscaled pictures are cut beyond the limit, scaled ones stretched to it.
    QVERIFY2(expected.width() <= maximum.width() && expected.height() <= maximum.height(),
             qPrintable(QStringLiteral("%1 is %2 x %3").arg(file).arg(expected.width()).arg(expected.height())));
    if (scaled) {
        // A scaled label stretches its picture to the label's shape, so the picture's aspect must
        // be within 5% of the maximum's. Against 124 x 69 (1.797), a 120 x 67 picture (1.791)
        // passes, while a 120 x 60 picture (2.0, off by 11%) fails.
        const double aspect = double(expected.width()) / expected.height();
        const double limit = double(maximum.width()) / maximum.height();
        QVERIFY2(qAbs(aspect / limit - 1) < 0.05, qPrintable(file));
    }
}

// Pictures larger or smaller than their labels, or none at all: the scaled
// labels stretch them, the unscaled ones show them at their own size (cut off
// beyond the limit), and nothing is reported.
void DefinitionsPagesTest::imagesOfOtherSizes_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::newRow("larger than every label") << QSize(600, 400);
    QTest::newRow("smaller than every label") << QSize(24, 12);
    // An invalid size means that no picture files are written at all.
    QTest::newRow("no files") << QSize();
}

void DefinitionsPagesTest::imagesOfOtherSizes()
{
    QFETCH(QSize, imageSize);
    const QColor red(255, 0, 0);

    // The folder and the pictures in it are removed when dir goes out of scope at the end of the
    // row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (imageSize.isValid()) {
        // All four labels get the same solid red picture under their own file names.
        for (const char* file : {"I.png", "L.png", "P.png", "Lh.png"})
            QVERIFY(filled(imageSize, red).save(dir.filePath(QString::fromLatin1(file))));
    }
    const QString previousDir = QDir::currentPath();
    // The pictures are read while the window is built, so the temporary folder is current only for
    // that step. The previous folder is restored before any check that could leave the test early.
    QVERIFY(QDir::setCurrent(dir.path()));
    // Captures every message emitted while the window is built. Missing or oddly sized pictures
    // must produce no warning.
    MessageLog log;
    auto window = std::make_unique<MainWindow>();
    log.stop();
    QDir::setCurrent(previousDir);
    QVERIFY2(log.messages().isEmpty(), qPrintable(log.text()));
    QVERIFY(showOnScreen(window.get()));

    // Compares the pixel against pure red exactly, without any tolerance.
    auto isRed = [&](const QImage& image, int x, int y) { return QColor(image.pixel(x, y)) == red; };
    // Each page is made current before its labels are checked, because labels on a hidden page are
    // not visible and cannot be measured.
    for (int page : {3, 4}) {
        child<QStackedWidget>(window.get(), "stackedWidget")->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QStringList names = page == 3 ? QStringList{"label_11", "label_15", "label_39"} : QStringList{"label_19"};
        for (const QString& name : names) {
            auto* label = child<QLabel>(window.get(), qPrintable(name));
            QVERIFY2(label->isVisible(), qPrintable(name));
            const QSize size = label->size();
            // Even a 600 x 400 picture must not push a label beyond its maximum size.
            QVERIFY2(size.width() <= label->maximumWidth() && size.height() <= label->maximumHeight(),
                     qPrintable(name));
            // With no files, each label simply has no pixmap, and there are no pixels to check.
            if (!imageSize.isValid()) {
                QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(name));
                continue;
            }
            // grab renders the label at its current size, so the screenshot's coordinates are the
            // label's own.
            const QImage shot = label->grab().toImage();
            const int w = shot.width(), h = shot.height();
            // At 600 x 400 every label takes this branch: label_11 and label_15 scale, and the
            // picture is wider than the maxima of label_39 and label_19. At 24 x 12 only the two
            // scaled labels take it.
            if (label->hasScaledContents() || imageSize.width() > label->maximumWidth()) {
                // Stretched to the label, or cut off at its edges: the label is filled.
                for (QPoint p :
                     {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w / 2, h / 2)})
                    QVERIFY2(isRed(shot, p.x(), p.y()),
                             qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(p.x()).arg(p.y())));
            } else if (name == QLatin1String("label_39")) {
                // At the label's own size: at its left edge, centred vertically.
                QVERIFY(w > imageSize.width() && h > imageSize.height());
                // With a 24 x 12 picture, columns 1 and 22 at mid-height are red and column 26 is
                // not. The top-left and bottom-left corners stay unpainted, which shows the
                // picture is centred vertically.
                QVERIFY(isRed(shot, 1, h / 2));
                QVERIFY(isRed(shot, imageSize.width() - 2, h / 2));
                QVERIFY(!isRed(shot, imageSize.width() + 2, h / 2));
                QVERIFY(!isRed(shot, 1, 1));
                QVERIFY(!isRed(shot, 1, h - 2));
            } else {
                // label_19 is as wide as the picture and stays in the middle of its frame.
                QCOMPARE(size.width(), imageSize.width());
                // The label shrinks to the picture's width but may be taller, and the picture's
                // centre lands on the label's centre.
                QVERIFY(size.height() >= imageSize.height());
                QVERIFY(isRed(shot, w / 2, h / 2));
            }
        }
        if (page == 4) {
            auto* label = child<QLabel>(window.get(), "label_19");
            auto* frame = child<QFrame>(window.get(), "verticalFrame_2");
            // label_19 lies in the frame's layout, so its geometry is in the frame's coordinates
            // and can be compared with frame->rect(). One pixel of slack allows for rounding odd
            // widths.
            QVERIFY(qAbs(label->geometry().center().x() - frame->rect().center().x()) <= 1);
        }
    }
    // The texts beside the pictures are in place whatever the pictures are.
    for (const char* name : {"label_6", "label_12", "label_40", "label_20", "label_30"})
        QVERIFY2(!visibleText(child<QLabel>(window.get(), name)->text()).trimmed().isEmpty(), name);
}

// Menu and Next, Back and Menu, at the two ends of the button rows.
void DefinitionsPagesTest::buttonsAtTheEnds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("definitions") << 3 << "pushButton_8"
                                 << "pushButton_13";
    QTest::newRow("loudness level") << 4 << "pushButton_16"
                                    << "pushButton_17";
}

void DefinitionsPagesTest::buttonsAtTheEnds()
{
    QFETCH(int, page);
    QFETCH(QString, left);
    QFETCH(QString, right);

    auto window = shownWindow(page);
    QVERIFY(window);
    QWidget* shown = child<QStackedWidget>(window.get(), "stackedWidget")->currentWidget();
    auto* leftButton = child<QPushButton>(window.get(), qPrintable(left));
    auto* rightButton = child<QPushButton>(window.get(), qPrintable(right));
    QVERIFY(leftButton->isVisible() && rightButton->isVisible());
    // The buttons belong to the page itself, not to a frame, so their geometry is in page
    // coordinates.
    QCOMPARE(leftButton->parentWidget(), shown);
    // 11 is the margin of the page's installed grid.
    QCOMPARE(leftButton->geometry().left(), 11);
    // QRect::right() is x + width - 1, so width - 12 leaves exactly 11 free pixels. On an
    // 800-pixel page, right() is 788 and columns 789 to 799 stay free.
    QCOMPARE(rightButton->geometry().right(), shown->width() - 12);
    // Both at the bottom of the page, on one line.
    QCOMPARE(rightButton->geometry().bottom(), shown->height() - 12);
    // A one-pixel difference between centres is allowed, for rounding.
    QVERIFY(qAbs(leftButton->geometry().center().y() - rightButton->geometry().center().y()) <= 1);
    if (page == 3)
        QCOMPARE(leftButton->size(), QSize(93, 28));
}

// What each label and button shows. The Russian full-sentence definitions are
// checked by their fragments under formatting.
void DefinitionsPagesTest::texts_data()
{
    addTextColumns();
    // editionText gives the text for the edition being built. The visible text drops the sub- and
    // superscript marking, so "10{sup:-12}" is written here as "10-12".
    const auto paragraphs = Written::AsParagraphs;
    const auto exactly = Written::Exactly;
    textRow("label_7", paragraphs, editionText("Основные определения", "Definitions"));
    textRow("label_3", paragraphs, editionText("Основные определения", "Definitions"));
    textRow("pushButton_8", exactly, editionText("Меню", "Menu"));
    textRow("pushButton_13", exactly, editionText("Далее", "Next"));
    textRow("pushButton_16", exactly, editionText("Назад", "Back"));
    textRow("pushButton_17", exactly, editionText("Меню", "Menu"));
    // The formula pictures' labels have no text.
    for (const char* name : {"label_11", "label_15", "label_39", "label_19"})
        textRow(name, exactly, QString());
    textRow("label_12", paragraphs,
            editionText("; единица измерения в СИ — ватт на квадратный метр (Вт/м2).",
                        "; P - acoustic power, S - area, [I] = W/m2"));
    textRow("label_16", paragraphs,
            editionText(", где I — интенсивность звука, I0 — стандартный порог слышимости.",
                        "; I — acoustic intensity, I0 — acoustic threshold, [L] = dB."));
    textRow("label_17", paragraphs, editionText("Порог слышимости I0 = 10-12 Вт/м2.", "I0 = 10-12 W/m2."));
#ifdef ACOUSTICS_EDITION_RU
    textRow("label_13", paragraphs, "Связь давления с интенсивностью звука:");
#else
    textRow("label_6", paragraphs, "Acoustic intensity:");
    textRow("label_14", paragraphs, "Sound intensity level:");
    textRow("label_18", paragraphs, "Acoustic pressure is related to acoustic intensity:");
    textRow("label_40", paragraphs,
            "; I — acoustic intensity, <p2>t — time-averaged acoustic pressure, Z— acoustic impedance.");
    textRow("label_20", paragraphs, "Loudness Lh (measured in phons):");
    textRow("label_30", paragraphs,
            "pf — acoustic pressure of acoustic signal with a frequency of 1000 Hz the loudness of which "
            "is equal to the loudness of the measured acoustic signal;\n"
            "p0 = 20uPa — standard acoustic threshold.");
#endif
}

void DefinitionsPagesTest::texts()
{
    MainWindow window;
    verifyShownText(&window);
}

// Marked fragments ({flags:text}, see marked()) that must appear in each text,
// in this order. For the Russian definitions they also hold the wording that
// must stand as given.
void DefinitionsPagesTest::formatting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fragments");

    // The row is named after the label. The fragments are UTF-8 literals, converted so that the
    // Cyrillic text and the no-break spaces survive.
    auto row = [](const char* name, std::initializer_list<const char*> fragments) {
        QStringList list;
        for (const char* fragment : fragments)
            list << QString::fromUtf8(fragment);
        QTest::newRow(name) << QString::fromLatin1(name) << list;
    };
#ifdef ACOUSTICS_EDITION_RU
    row("label_6", {"{b:Интенсивность звука} — ", "мощности {i:P}", "площади {i:S}", ":"});
    row("label_12", {"(Вт/м{sup:2})."});
    row("label_14", {"{b:Сила звука} (", "децибел", "дБ", ") — ", "логарифм", "интенсивности звука",
                     "порогу слышимости", "{i:f} = 1 кГц", ":"});
    row("label_16", {", где {i:I} — интенсивность звука, {i:I}{i,sub:0} — стандартный порог слышимости."});
    row("label_17", {"Порог слышимости {i:I}{i,sub:0} = 10{sup:-12} Вт/м{sup:2}."});
    row("label_18",
        {"{b:Звуковое давление} — ", "переменное давление", "упругой среде", "звуковой волны", "паскаль (Па)"});
    row("label_40", {", где {i:I} —\u00a0интенсивность звука, ", "<{i:p}{i,sup:2}{i:>}{i,sub:t} — ", "по времени",
                     "звуковое давление, ", "{i:Z}— ", "акустическое сопротивление среды."});
    // A bare "\n" fragment matches the break that runsOf inserts between paragraphs.
    row("label_20", {"{b:Уровень громкости звука} {i:L}{i,sub:h} (", "{i:фонах}", ") — ", "относительная величина",
                     "\n", "формулой:"});
    row("label_30", {"Обозначения в формуле:\n", "{i:p}{i,sub:f} — звуковое давление", "1 кГц", "громк",
                     "измеряемый звук", "\n{i:p}{i,sub:0} — ", "пороговое звуковое давление", "20 мкПа", "\n",
                     "{i:f} = 1 кГц", "уровень громкости {i:L}{i,sub:h}", "уровнем звука {i:L}"});
    row("label_33", {"уровня громкости", "частоты", "уровня звука", "{b:кривые равной громкости}",
                     "частоты и интенсивности", "одинаково громки"});
    row("label_21",
        {"{b:Громкость звука} — ", "субъективное", "восприятие", "звукового давления", "частоты колебаний",
         "спектральный состав", "локализация в пространстве", "тембр", "длительность воздействия", "другие факторы"});
#else
    row("label_6", {"{b:Acoustic intensity:}"});
    row("label_12", {"W/m{sup:2}"});
    row("label_14", {"{b:Sound intensity level:}"});
    row("label_16", {"; {i:I} — acoustic intensity, {i:I}{i,sub:0} — acoustic threshold, [L] = dB."});
    row("label_17", {"{i:I}{i,sub:0} = 10{sup:-12} W/m{sup:2}."});
    row("label_18", {"{b:Acoustic pressure} is related to acoustic intensity:"});
    row("label_40", {"; {i:I} —\u00a0acoustic intensity, <{i:p}{i,sup:2}{i:>}{i,sub:t} — time-averaged acoustic "
                     "pressure, {i:Z}— acoustic impedance."});
    row("label_20", {"{b:Loudness} {i:L}{i,sub:h} (measured in {i:phons}):"});
    row("label_30", {"{i:p}{i,sub:f} — acoustic pressure", ";\n{i:p}{i,sub:0} = 20uPa"});
#endif
}

void DefinitionsPagesTest::formatting()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fragments);

    MainWindow window;
    const QString text = marked(child<QLabel>(&window, qPrintable(name))->text());
    int from = 0;
    for (const QString& fragment : fragments) {
        // Each search starts just past the end of the previous match, so fragments must appear in
        // the given order and cannot overlap. In "BA B", the fragments "A" then "B" are found at 1
        // and 3. An empty list passes.
        const int at = text.indexOf(fragment, from);
        QVERIFY2(at >= 0,
                 qPrintable(
                     QStringLiteral("\"%1\" not found after position %2 in \"%3\"").arg(fragment).arg(from).arg(text)));
        from = at + fragment.size();
    }
}

// Family, colour and the point size shown, at the first run holding a fragment.
// An empty family or colour means the label's own.
void DefinitionsPagesTest::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("pointSize");

    // The row name combines the label and the fragment, so several rows for one label stay
    // distinct.
    auto row = [](const char* name, const QString& fragment, const char* family, const char* colour, int pointSize) {
        QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), fragment)))
            << QString::fromLatin1(name) << fragment << QString::fromLatin1(family) << QString::fromLatin1(colour)
            << pointSize;
    };
    // label_7's form font is 12 pt, but its text asks for 16 pt, which is what must be shown.
    row("label_7", editionText("Основные", "Definitions"), "", "", 16);
    row("label_3", editionText("Основные", "Definitions"), "", "", 16);
    row("label_6", editionText("Интенсивность звука", "Acoustic intensity"), "sans-serif", "#252525", 14);
    row("label_12", editionText("единица", "acoustic power"), "sans-serif", "#252525", 14);
    row("label_12", "2", "sans-serif", "#252525", 14);
    row("label_14", editionText("Сила звука", "Sound intensity level"), "sans-serif", "#000000", 14);
    row("label_16", editionText(", где", "; "), "", "", 14);
    row("label_16", "I", "", "", 14);
    row("label_16", editionText("интенсивность звука", "acoustic intensity"), "sans-serif", "#252525", 14);
    row("label_16", editionText("стандартный порог", "acoustic threshold"), "sans-serif", "#252525", 14);
    row("label_17", editionText("Вт/м", "W/m"), "", "", 14);
    row("label_18", editionText("Звуковое давление", "Acoustic pressure"), "sans-serif", "#252525", 14);
    row("label_18", editionText("паскаль", "is related"), "sans-serif", "#252525", 14);
    row("label_40", editionText(", где", "; "), "", "", 14);
    row("label_40", "I", "", "", 14);
    row("label_40", "<", "", "", 14);
    row("label_40", "Z", "", "", 14);
    row("label_40", editionText("интенсивность звука", "acoustic intensity"), "sans-serif", "#252525", 14);
    row("label_40", editionText("по времени", "time-averaged"), "sans-serif", "#252525", 14);
    row("label_40", editionText("сопротивление", "impedance"), "sans-serif", "#252525", 14);
    row("label_20", editionText("Уровень громкости звука", "Loudness"), "", "", 14);
    row("label_20", "h", "", "", 14);
    row("label_30", editionText("Обозначения", "acoustic pressure"), "", "", 14);
    row("label_30", editionText("20 мкПа", "20uPa"), "", "", 14);
#ifdef ACOUSTICS_EDITION_RU
    row("label_14", "логарифм", "sans-serif", "#252525", 14);
    row("label_14", "децибел", "sans-serif", "#000000", 14);
    row("label_13", "Связь давления", "sans-serif", "#252525", 14);
    row("label_20", "формулой", "", "", 14);
    row("label_30", "совпадает", "", "", 14);
    // label_33 names a whole list of families in one family string, and this must match exactly.
    row("label_33", "кривые равной громкости", "Tahoma,sans-serif,Arial,Helvetica", "#000000", 14);
    row("label_33", "одинаково", "Tahoma,sans-serif,Arial,Helvetica", "#000000", 14);
    row("label_21", "Громкость звука", "sans-serif", "#252525", 14);
    row("label_21", "другие факторы", "sans-serif", "#252525", 14);
#endif
}

void DefinitionsPagesTest::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, fragment);
    QFETCH(QString, family);
    QFETCH(QString, colour);
    QFETCH(int, pointSize);

    MainWindow window;
    auto* label = child<QLabel>(&window, qPrintable(name));
    const QVector<Run> runs = runsOf(label->text());
    const Run* found = nullptr;
    for (const Run& run : runs) {
        // Takes the first run that contains the fragment. A fragment split over two runs is never
        // found.
        if (run.text.contains(fragment)) {
            found = &run;
            break;
        }
    }
    QVERIFY2(found, qPrintable(QStringLiteral("no run holds \"%1\"").arg(fragment)));
    const QTextCharFormat& format = found->format;
    // A run with no family of its own returns an empty family, which is what an empty expected
    // value stands for.
    QCOMPARE(format.fontFamily(), family);
    if (colour.isEmpty())
        QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
    else
        QCOMPARE(format.foreground().color().name(), colour);
    // A run without its own point size is shown at the label's font size. QCOMPARE on doubles
    // compares with a small tolerance.
    const double shown =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : label->font().pointSizeF();
    QCOMPARE(shown, double(pointSize));
}

// The legend of the pressure formula keeps "I —" with the word after it.
void DefinitionsPagesTest::pressureLegendNoBreakSpace()
{
    MainWindow window;
    QTextDocument legend;
    legend.setHtml(child<QLabel>(&window, "label_40")->text());
    // toRawText keeps U+00A0, whereas toPlainText would turn it into an ordinary space.
    const QString raw = legend.toRawText();
    const QString nbsp(QChar(0x00A0));
    // Exactly one no-break space appears, the one that binds "I —" to the next word.
    QCOMPARE(raw.count(nbsp), 1);
    QVERIFY(raw.contains(QString::fromUtf8("I —") + nbsp + editionText("интенсивность", "acoustic")));
    // A single block means the legend has no paragraph breaks inside it.
    QCOMPARE(legend.blockCount(), 1);
}

// The definitions heading is a centred paragraph; the loudness-level heading
// has no alignment of its own, the spacers around it centre it.
void DefinitionsPagesTest::headingsCentred()
{
    MainWindow window;
    QTextDocument heading;
    heading.setHtml(child<QLabel>(&window, "label_7")->text());
    QCOMPARE(heading.blockCount(), 1);
    QCOMPARE(heading.begin().blockFormat().alignment(), Qt::AlignHCenter);
    // setHtml replaces the document's content, so one document serves both headings.
    heading.setHtml(child<QLabel>(&window, "label_3")->text());
    QCOMPARE(heading.blockCount(), 1);
    // Without an alignment of its own, label_3 relies on the spacers in horizontalLayout_14 to be
    // centred.
    QVERIFY(!heading.begin().blockFormat().hasProperty(QTextFormat::BlockAlignment));
}

// Creates the application object, runs every slot of the test object, and returns the test result
// as the exit code.
QTEST_MAIN(DefinitionsPagesTest)
#include "tst_definitions_pages.moc"

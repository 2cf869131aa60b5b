// The window frame, the title and authors pages, navigation and exit.
#include "mainwindow.h"
#include "mainwindowform.h"
#include "edition_text.h"
#include "messagelog.h"
#include "screenimage.h"
#include "windowtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>

namespace {
// Runs the event loop; a loop that does not end by itself ends with 77.
int execWithFailsafe()
{
    // If the code never quits the loop, the timer ends it after 10 s with 77, so the test fails on
    // the exit code instead of hanging.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(77); });
    failsafe.start(10000);
    return QCoreApplication::exec();
}

const char* const imageLabels[] = {"label_23", "label_26", "label_60", "label_62", "label_66", "label_67"};

// The contrast ratio of two colours, as the web's accessibility rules define it.
double contrastRatio(QRgb a, QRgb b)
{
    // Relative luminance: each channel is scaled to 0..1, linearised, then weighted. White gives 1
    // and black gives 0.
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance over the darker one, each plus 0.05. The ratio runs from 1 for equal
    // colours to 21 for black on white, since (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The two commonest colours of a line of text: its background and, among the
// rest, the full colour of its text (glyph stems are wider than their smoothed
// edges).
std::pair<QRgb, QRgb> backgroundAndText(const QImage& image)
{
    // Alpha is forced to opaque, so pixels of one colour with different alpha are counted
    // together.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    // One pass keeps the two highest counts. Only a strictly greater count replaces an entry, so
    // on a tie the colour that comes first in map order wins.
    std::pair<QRgb, int> first{0, 0}, second{0, 0};
    for (const auto& entry : counts) {
        if (entry.second > first.second) {
            second = first;
            first = entry;
        } else if (entry.second > second.second) {
            second = entry;
        }
    }
    return {first.first, second.first};
}
}

class WindowFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void recordHoldsOnePointerPerObject();
    void startState();
    void navigation_data();
    void navigation();
    void warningAlwaysFirst();
    void exitButtonEndsLoopWithZero();
    void closingWindowEndsLoopWithZero();
    void pageTexts_data();
    void pageTexts();
    void imagesShown();
    void missingOrBrokenImagesLeaveBlankLabels_data();
    void missingOrBrokenImagesLeaveBlankLabels();
    void listItemsReadable_data();
    void listItemsReadable();
};

// The form must hold nothing but pointers, one per widget, so adding any member breaks this count.
void WindowFrameTest::recordHoldsOnePointerPerObject()
{
    // The Russian edition has three labels more.
    QCOMPARE(sizeof(MainWindowForm), inEdition<std::size_t>(185, 182) * sizeof(void*));
}

void WindowFrameTest::startState()
{
    // The log records messages while the window is built, and none may appear.
    MessageLog log;
    MainWindow window;
    log.stop();
    QVERIFY2(log.messages().isEmpty(), qPrintable(log.text()));

    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(1092, 700));
    QCOMPARE(window.minimumSize(), QSize(500, 700));
    QCOMPARE(window.styleSheet(), QStringLiteral("background-color: rgb(224, 235, 255);"));
    QVERIFY(window.windowIcon().isNull());

    auto* stack = child<QStackedWidget>(&window, "stackedWidget");
    auto* inner = child<QStackedWidget>(&window, "stackedWidget_2");
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(inner->currentIndex(), 0);
    QCOMPARE(stack->count(), 7);
    QCOMPARE(inner->count(), 2);
    // The page names in stack order; the numbers in the names do not follow the index, e.g. page_6
    // sits at index 3.
    const char* const pages[] = {"page", "page_2", "page_3", "page_6", "page_8", "page_7", "page_9"};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(stack->widget(i)->objectName(), QString::fromLatin1(pages[i]));
    QCOMPARE(inner->widget(0)->objectName(), QStringLiteral("page_4"));
    QCOMPARE(inner->widget(1)->objectName(), QStringLiteral("page_5"));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralWidget"));

    QMenuBar* menuBar = window.menuBar();
    QCOMPARE(menuBar->objectName(), QStringLiteral("menuBar"));
    QCOMPARE(menuBar->actions().size(), 1);
    QCOMPARE(menuBar->actions().first()->text(), QString());
    QCOMPARE(menuBar->actions().first()->menu()->objectName(), QStringLiteral("menu"));
    auto* toolBar = child<QToolBar>(&window, "mainToolBar");
    QVERIFY(toolBar->actions().isEmpty());
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(window.statusBar()->objectName(), QStringLiteral("statusBar"));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

// Each row: the buttons clicked in turn from the title page, and the pages then shown.
void WindowFrameTest::navigation_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("innerPage");

    QTest::newRow("perception opens on the warning") << QStringList{"pushButton"} << 1 << 1;
    QTest::newRow("warning OK shows listening") << QStringList{"pushButton", "pushButton_5"} << 1 << 0;
    QTest::newRow("warning Menu") << QStringList{"pushButton", "pushButton_15"} << 0 << 1;
    // Menu from the listening page leaves the inner page at 0, so the next visit could skip the
    // warning unless pushButton resets it.
    QTest::newRow("listening Menu keeps inner page")
        << QStringList{"pushButton", "pushButton_5", "pushButton_3"} << 0 << 0;
    QTest::newRow("contours") << QStringList{"pushButton_2"} << 2 << 0;
    QTest::newRow("contours Menu") << QStringList{"pushButton_2", "pushButton_6"} << 0 << 0;
    QTest::newRow("definitions") << QStringList{"pushButton_7"} << 3 << 0;
    QTest::newRow("definitions Menu") << QStringList{"pushButton_7", "pushButton_8"} << 0 << 0;
    QTest::newRow("definitions Next") << QStringList{"pushButton_7", "pushButton_13"} << 4 << 0;
    QTest::newRow("loudness level Back") << QStringList{"pushButton_7", "pushButton_13", "pushButton_16"} << 3 << 0;
    QTest::newRow("loudness level Menu") << QStringList{"pushButton_7", "pushButton_13", "pushButton_17"} << 0 << 0;
    QTest::newRow("loudness level back and forth")
        << QStringList{"pushButton_7", "pushButton_13", "pushButton_16", "pushButton_13"} << 4 << 0;
    QTest::newRow("menu, then definitions again")
        << QStringList{"pushButton_7", "pushButton_13", "pushButton_17", "pushButton_7"} << 3 << 0;
    QTest::newRow("authors") << QStringList{"pushButton_11"} << 5 << 0;
    QTest::newRow("authors Menu") << QStringList{"pushButton_11", "pushButton_10"} << 0 << 0;
    QTest::newRow("decibel scale") << QStringList{"pushButton_20"} << 6 << 0;
    QTest::newRow("decibel scale Menu") << QStringList{"pushButton_20", "pushButton_19"} << 0 << 0;
}

// Each row starts from a fresh window, and every click must land on a button of the page shown or
// the row fails, naming the button.
void WindowFrameTest::navigation()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(int, innerPage);

    MainWindow window;
    QVERIFY(showOnScreen(&window, window.size()));
    for (const QString& name : clicks)
        QVERIFY2(clickVisible(&window, qPrintable(name)), qPrintable(name + " is not on the page shown"));
    auto* stack = child<QStackedWidget>(&window, "stackedWidget");
    QCOMPARE(stack->currentIndex(), page);
    QVERIFY(stack->currentWidget()->isVisible());
    QCOMPARE(child<QStackedWidget>(&window, "stackedWidget_2")->currentIndex(), innerPage);
}

// The warning must show on every entry to the perception page, not only the first: after a return
// with the inner page at 0, pushButton must lead to 1/1 again.
void WindowFrameTest::warningAlwaysFirst()
{
    MainWindow window;
    QVERIFY(showOnScreen(&window, window.size()));
    auto* inner = child<QStackedWidget>(&window, "stackedWidget_2");
    for (int round = 0; round < 2; ++round) {
        QVERIFY(clickVisible(&window, "pushButton"));
        QCOMPARE(inner->currentIndex(), 1);
        QVERIFY(child<QWidget>(&window, "page_5")->isVisible());
        QVERIFY(clickVisible(&window, "pushButton_5"));
        QVERIFY(child<QWidget>(&window, "page_4")->isVisible());
        QVERIFY(clickVisible(&window, "pushButton_3"));
        QCOMPARE(inner->currentIndex(), 0);
    }
    // Buttons of pages not shown cannot be reached.
    QVERIFY(!clickVisible(&window, "pushButton_5"));
    // pushButton_10 belongs to the authors page, which is not shown.
    QVERIFY(!clickVisible(&window, "pushButton_10"));
}

void WindowFrameTest::exitButtonEndsLoopWithZero()
{
    MainWindow window;
    QVERIFY(showOnScreen(&window, window.size()));
    bool clicked = false;
    // The click is queued with zero delay so that it runs inside exec(), where Exit has a loop to
    // end with 0.
    QTimer::singleShot(0, &window, [&] { clicked = clickVisible(&window, "pushButton_12"); });
    const int result = execWithFailsafe();
    QVERIFY(clicked);
    QCOMPARE(result, 0);
}

void WindowFrameTest::closingWindowEndsLoopWithZero()
{
    MainWindow window;
    QVERIFY(showOnScreen(&window, window.size()));
    // Closing the only window must end the loop by itself, with 0, before the 10 s failsafe fires.
    QTimer::singleShot(0, &window, [&] { window.close(); });
    QCOMPARE(execWithFailsafe(), 0);
}

// What each label and button of the title and authors pages shows.
void WindowFrameTest::pageTexts_data()
{
    addTextColumns();
    const auto paragraphs = Written::AsParagraphs;
    const auto exactly = Written::Exactly;
    textRow("pushButton_7", exactly, editionText("Основные определения", "Definitions"));
    textRow("label_27", paragraphs, editionText("Вельмора", "Velmora"));
    textRow("pushButton_11", exactly, editionText("Авторы", "Authors"));
    textRow("label_28", paragraphs, editionText("Карроуби", "Carrowby"));
    textRow("pushButton_2", exactly, editionText("Кривые равной громкости", "Equal-loudness contours"));
    textRow("pushButton", exactly, editionText("Восприятие звука на различных частотах", "Acoustic perception"));
    textRow("label_25", paragraphs, editionText("2016 г.", "2016"));
    textRow("pushButton_12", exactly, editionText("Выход", "Exit"));
    textRow("label_22", paragraphs,
            editionText("Тарнвик\nимени Тарнвика\nБрайтслайд по курсу лекций\nЛУМБРАЛ",
                        "Tarnwick\nBrightslide\nLecture course\nLUMBRAL"));
    textRow("label_24", paragraphs, editionText("Квессиди", "Quessidy"));
    textRow("pushButton_20", exactly, editionText("Шкала децибел", "Decibel scale"));
    textRow("label_61", paragraphs, editionText("Карроуби", "Carrowby"));
    textRow("label_65", paragraphs, editionText("Лекторы: Браннок,\nСелвин", "Lecturers: Brannoc,\nSellwyn"));
    textRow("label_64", paragraphs, editionText("Квессиди", "Quessidy"));
    textRow("label_59", paragraphs,
            editionText("Тарнвик\nимени Тарнвика\nБрайтслайд по курсу лекций\nЛУМБРАЛ",
                        "Tarnwick\nBrightslide\nLecture course\nLUMBRAL"));
    textRow("label_68", paragraphs, editionText("Марвесса", "Marvessa"));
    textRow("label_69", paragraphs, editionText("Толван", "Tolvane"));
    textRow("label_63", paragraphs, editionText("Вельмора", "Velmora"));
    textRow("pushButton_10", exactly, editionText("Меню", "Menu"));
    // The image labels show no text, only pixmaps.
    for (const char* name : imageLabels)
        textRow(name, exactly, QString());
}

void WindowFrameTest::pageTexts()
{
    MainWindow window;
    verifyShownText(&window);
}

void WindowFrameTest::imagesShown()
{
    MainWindow window;
    QVERIFY(showOnScreen(&window));
    // The fixed size of each label in imageLabels order; both the minimum and the maximum must
    // equal it.
    const QSize sizes[] = {{140, 140}, {180, 140}, {180, 140}, {140, 140}, {200, 200}, {200, 200}};
    for (int i = 0; i < 6; ++i) {
        auto* label = child<QLabel>(&window, imageLabels[i]);
        QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), imageLabels[i]);
        QVERIFY(label->hasScaledContents());
        QCOMPARE(label->minimumSize(), sizes[i]);
        QCOMPARE(label->maximumSize(), sizes[i]);
    }
    // The title page's logos are on screen at their fixed size and show something.
    window.findChild<QStackedWidget*>("stackedWidget")->setCurrentIndex(0);
    auto* logo = child<QLabel>(&window, "label_23");
    QCOMPARE(logo->size(), QSize(140, 140));
    const QImage shot = logo->grab().toImage();
    // The logo must not be one flat colour: either its centre or a point halfway to its left edge
    // must differ from the corner.
    QVERIFY(shot.pixel(70, 70) != shot.pixel(0, 0) || shot.pixel(35, 70) != shot.pixel(0, 0));
}

void WindowFrameTest::missingOrBrokenImagesLeaveBlankLabels_data()
{
    QTest::addColumn<bool>("brokenFiles");
    QTest::newRow("no image files") << false;
    QTest::newRow("empty orvex.png, text nessa.jpg") << true;
}

void WindowFrameTest::missingOrBrokenImagesLeaveBlankLabels()
{
    QFETCH(bool, brokenFiles);

    // Where the labels sit with every image present.
    QHash<QString, QRect> placed;
    {
        // This first window records each label's geometry on pages 0 and 5 with every image in
        // place; the window is destroyed at the end of the block.
        MainWindow window;
        QVERIFY(showOnScreen(&window));
        for (int page : {0, 5}) {
            child<QStackedWidget>(&window, "stackedWidget")->setCurrentIndex(page);
            // Lets the page switch reach the layout before the geometries are read.
            QCoreApplication::processEvents();
            for (QLabel* label : child<QWidget>(&window, page == 0 ? "page" : "page_7")->findChildren<QLabel*>())
                placed[label->objectName()] = label->geometry();
        }
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (brokenFiles) {
        QFile empty(dir.filePath("orvex.png"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QFile text(dir.filePath("nessa.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture\n");
        text.close();
    }
    const QString previousDir = QDir::currentPath();
    // The window is built with the temporary directory, empty or holding the broken files, as the
    // current directory.
    QVERIFY(QDir::setCurrent(dir.path()));

    MessageLog log;
    auto window = std::make_unique<MainWindow>();
    const bool exposed = showOnScreen(window.get());
    log.stop();
    // The old directory is restored before any check can fail, so later tests do not run from the
    // temporary one.
    QDir::setCurrent(previousDir);
    QVERIFY(exposed);
    // No warning may be logged for absent or unreadable images.
    QVERIFY2(log.messages().isEmpty(), qPrintable(log.text()));

    for (const char* name : imageLabels) {
        auto* label = child<QLabel>(window.get(), name);
        QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(), name);
        // Without pixmaps the labels keep a fixed size, and the loop below checks that every label
        // sits where it did with the images.
        QCOMPARE(label->minimumSize(), label->maximumSize());
    }
    for (int page : {0, 5}) {
        child<QStackedWidget>(window.get(), "stackedWidget")->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QLabel* label : child<QWidget>(window.get(), page == 0 ? "page" : "page_7")->findChildren<QLabel*>())
            QCOMPARE(label->geometry(), placed.value(label->objectName()));
    }
}

// The two lists' popups: the current item, and the item under the pointer,
// read as dark text on their background.
void WindowFrameTest::listItemsReadable_data()
{
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("hovered"); // -1: the pointer stays off the items
    QTest::newRow("level list, current item") << "pushButton_2" << "comboBox" << -1;
    QTest::newRow("level list, item under the pointer") << "pushButton_2" << "comboBox" << 4;
    QTest::newRow("source list, current item") << "pushButton_20" << "comboBox_2" << -1;
    QTest::newRow("source list, item under the pointer") << "pushButton_20" << "comboBox_2" << 7;
}

void WindowFrameTest::listItemsReadable()
{
    QFETCH(QString, pageButton);
    QFETCH(QString, list);
    QFETCH(int, hovered);

    MainWindow window;
    QVERIFY(showOnScreen(&window));
    QVERIFY(clickVisible(&window, qPrintable(pageButton)));
    auto* combo = child<QComboBox>(&window, qPrintable(list));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // -1 means the check reads the combo's current row.
    const int row = hovered < 0 ? combo->currentIndex() : hovered;
    // The part of the item inside the popup: the view may be laid out wider.
    const QRect item = view->visualRect(view->model()->index(row, 0)).intersected(view->viewport()->rect());
    if (hovered >= 0) {
        QTest::mouseMove(view->viewport(), item.center());
        // Waits until the hover has made that row current in the view.
        QTRY_COMPARE(view->currentIndex().row(), hovered);
    }
    QApplication::processEvents();

    // Inside the item's frame.
    const QImage shown = widgetOnScreen(view->window(), view->viewport()).copy(item.adjusted(3, 3, -3, -3));
    const auto colours = backgroundAndText(shown);
    const QString seen = QStringLiteral("text %1 on %2")
                             .arg(QColor(colours.second).name(), QColor(colours.first).name());
    // The contrast must be at least 4.5, and by grey value the text must be darker than its
    // background.
    QVERIFY2(contrastRatio(colours.first, colours.second) >= 4.5, qPrintable(seen));
    QVERIFY2(qGray(colours.second) < qGray(colours.first), qPrintable(seen));
    // The popup is hidden before the window is destroyed.
    combo->hidePopup();
}

QTEST_MAIN(WindowFrameTest)
#include "tst_window_frame.moc"

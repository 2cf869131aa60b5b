/*
 * Declares MainWindowForm, a plain struct of pointers into the seven-page main window, together
 * with the two public methods that fill them. setupForm assigns each pointer through the private
 * per-page builders, and retranslateForm writes the texts through the matching per-page setters.
 * The fields carry no initial value, so nothing may read them before setupForm has run. Fields
 * guarded by ACOUSTICS_EDITION_RU exist only in that edition, and any code that touches them needs
 * the same guard.
 */
#pragma once
// The main window's widget tree: one pointer per object the form creates, in
// creation order. The pointers own nothing; every object belongs to the
// window's Qt object tree.
#include <QtCore/QtGlobal>

// The Qt classes are forward-declared inside Qt's namespace macros so the declarations still match
// a namespaced Qt build. Code that uses a member must include that member's header itself.
QT_BEGIN_NAMESPACE
class QComboBox;
class QFont;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QSpacerItem;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;
QT_END_NAMESPACE
class QCustomPlot;

// setupForm builds one FormFonts on its own stack and passes it by const reference to each page
// builder, so no builder may keep a reference to it.
struct FormFonts;

struct MainWindowForm {
    // Window frame
    QWidget* centralWidget;
    QGridLayout* gridLayout;
    // setupForm leaves index 0 current, so the window opens on the title page.
    QStackedWidget* stackedWidget;

    // Title page (page 0)
    QWidget* page;
    QGridLayout* gridLayout_2;
    QSpacerItem* horizontalSpacer;
    QSpacerItem* horizontalSpacer_2;
    QPushButton* pushButton_7;
    QVBoxLayout* verticalLayout_9;
    QLabel* label_23;
    QLabel* label_27;
    QPushButton* pushButton_11;
    QVBoxLayout* verticalLayout_10;
    QLabel* label_26;
    QLabel* label_28;
    QPushButton* pushButton_2;
    QPushButton* pushButton;
    QSpacerItem* verticalSpacer;
    QLabel* label_25;
    QPushButton* pushButton_12;
    QSpacerItem* verticalSpacer_2;
    QLabel* label_22;
    QLabel* label_24;
    QSpacerItem* verticalSpacer_3;
    QPushButton* pushButton_20;

    // Listening page: page 1 (the perception page), with the listening (inner 0)
    // and warning (inner 1) pages
    QWidget* page_2;
    QGridLayout* gridLayout_3;
    QHBoxLayout* horizontalLayout_4;
    // This is the inner stack of the listening page. setupForm sets it back to index 0 only after
    // every page exists.
    QStackedWidget* stackedWidget_2;
    QWidget* page_4;
    QGridLayout* gridLayout_6;
    // This is the listening page's plot. It, widget and widget_3 are the only members whose type
    // is not a Qt class.
    QCustomPlot* widget_2;
    QLabel* label_35;
    QVBoxLayout* verticalLayout_4;
    QHBoxLayout* horizontalLayout_6;
    QPushButton* pushButton_9;
    QLineEdit* lineEdit_6;
    QLabel* label_10;
    QPushButton* pushButton_3;
    QLabel* label_37;
    QFrame* frame;
    QVBoxLayout* verticalLayout_12;
    QLabel* label;
    QSlider* horizontalSlider;
    QHBoxLayout* horizontalLayout_7;
    QPushButton* pushButton_4;
    QLineEdit* lineEdit;
    QSpacerItem* horizontalSpacer_3;
    QWidget* page_5;
    QGridLayout* gridLayout_4;
    QSpacerItem* verticalSpacer_4;
    QSpacerItem* verticalSpacer_5;
    QLabel* label_5;
    QVBoxLayout* verticalLayout_2;
    QLabel* label_2;
    QHBoxLayout* horizontalLayout;
    QPushButton* pushButton_5;
    QSpacerItem* verticalSpacer_6;
    QSpacerItem* verticalSpacer_7;
    QPushButton* pushButton_15;
    QSpacerItem* horizontalSpacer_4;
    QSpacerItem* horizontalSpacer_5;
    QHBoxLayout* horizontalLayout_11;
    QSpacerItem* horizontalSpacer_6;
    QLabel* label_9;
    QSpacerItem* horizontalSpacer_7;

    // Contour page (page 2)
    QWidget* page_3;
    QGridLayout* gridLayout_5;
    QGridLayout* gridLayout_7;
    QHBoxLayout* horizontalLayout_13;
    // Holds the loudness levels. retranslateContourPage refills it with seven entries from 0 to
    // 120 phon in steps of 20, so the entry at index i reads 20·i phon; for example, index 3 reads
    // 60 phon.
    QComboBox* comboBox;
    QLabel* label_29;
    QSpacerItem* horizontalSpacer_8;
    // The contour plot expands both ways and takes the room that the list row and the readout row
    // leave.
    QCustomPlot* widget;
    QHBoxLayout* horizontalLayout_3;
    QVBoxLayout* verticalLayout;
    // lineEdit_2, lineEdit_5, lineEdit_4 and lineEdit_3 are the contour page's read-only readouts.
    // They sit in two columns of two, in that order.
    QLineEdit* lineEdit_2;
    QLineEdit* lineEdit_5;
    QVBoxLayout* verticalLayout_11;
    QLineEdit* lineEdit_4;
    QLineEdit* lineEdit_3;
    QLabel* label_4;
    QPushButton* pushButton_6;
    QVBoxLayout* verticalLayout_3;
    QHBoxLayout* horizontalLayout_12;
    QSpacerItem* horizontalSpacer_9;
    QLabel* label_8;
    QSpacerItem* horizontalSpacer_10;
    QLabel* label_38;

    // Definitions page (page 3)
    QWidget* page_6;
    QGridLayout* gridLayout_8;
    QVBoxLayout* verticalLayout_5;
    QFrame* verticalFrame;
    QVBoxLayout* verticalLayout_6;
    QLabel* label_6;
    QHBoxLayout* horizontalLayout_5;
    QLabel* label_11;
    QLabel* label_12;
    QFrame* verticalFrame1;
    QVBoxLayout* verticalLayout_7;
    QLabel* label_14;
    QHBoxLayout* horizontalLayout_9;
    QLabel* label_15;
    QLabel* label_16;
    QLabel* label_17;
    QFrame* verticalFrame2;
    QVBoxLayout* verticalLayout_8;
    QLabel* label_18;
#ifdef ACOUSTICS_EDITION_RU
    // Exists only in the Russian edition. It holds the line that introduces the pressure relation,
    // and its creation and its text are both guarded.
    QLabel* label_13;
#endif
    QHBoxLayout* horizontalLayout_18;
    QLabel* label_39;
    QLabel* label_40;
    QSpacerItem* verticalSpacer_8;
    QSpacerItem* verticalSpacer_9;
    QHBoxLayout* horizontalLayout_2;
    QSpacerItem* horizontalSpacer_11;
    QLabel* label_7;
    QSpacerItem* horizontalSpacer_12;
    QHBoxLayout* horizontalLayout_8;
    QPushButton* pushButton_8;
    QPushButton* pushButton_13;
    QSpacerItem* verticalSpacer_10; // grid row 5
    QSpacerItem* verticalSpacer_11; // grid row 3

    // Loudness-level page (page 4); the two editions lay it out differently
    QWidget* page_8;
    QGridLayout* gridLayout_9;
    QFrame* verticalFrame_2;
    QVBoxLayout* verticalLayout_15;
    QLabel* label_20;
    QLabel* label_19;
    QLabel* label_30;
#ifdef ACOUSTICS_EDITION_RU
    // The Russian branch declares label_33, the heading row and the boxed label_21 in the order
    // that edition creates them; label_21 exists only there.
    QLabel* label_33;
    QHBoxLayout* horizontalLayout_14;
    QSpacerItem* horizontalSpacer_13;
    QLabel* label_3;
    QSpacerItem* horizontalSpacer_14;
    QLabel* label_21;
    QSpacerItem* verticalSpacer_12; // grid row 1
    QSpacerItem* verticalSpacer_13; // grid row 4
#else
    // Without the Russian texts, the spacers come before the heading row, following this branch's
    // creation order. This branch has no label_33 and no label_21.
    QSpacerItem* verticalSpacer_13; // grid row 3
    QSpacerItem* verticalSpacer_12; // grid row 1
    QHBoxLayout* horizontalLayout_14;
    QSpacerItem* horizontalSpacer_13;
    QLabel* label_3;
    QSpacerItem* horizontalSpacer_14;
#endif
    QHBoxLayout* horizontalLayout_17;
    QPushButton* pushButton_16;
    QPushButton* pushButton_17;

    // Authors page (page 5)
    QWidget* page_7;
    QGridLayout* gridLayout_17;
    QVBoxLayout* verticalLayout_23;
    QLabel* label_60;
    QLabel* label_61;
    QSpacerItem* horizontalSpacer_15;
    QLabel* label_65;
    QSpacerItem* horizontalSpacer_16;
    QLabel* label_64;
    QLabel* label_59;
    QSpacerItem* verticalSpacer_14;
    QGridLayout* gridLayout_18;
    QLabel* label_66;
    QLabel* label_67;
    QLabel* label_68;
    QLabel* label_69;
    QVBoxLayout* verticalLayout_24;
    QLabel* label_62;
    QLabel* label_63;
    QSpacerItem* verticalSpacer_15;
    QSpacerItem* verticalSpacer_16;
    QPushButton* pushButton_10;

    // Decibel-scale page (page 6)
    QWidget* page_9;
    QGridLayout* gridLayout_10;
    QCustomPlot* widget_3;
    QHBoxLayout* horizontalLayout_10;
    QSpacerItem* horizontalSpacer_17;
    QLabel* label_34;
    QSpacerItem* horizontalSpacer_18;
    QHBoxLayout* horizontalLayout_16;
    QVBoxLayout* verticalLayout_17;
    QLabel* label_36;
    // Holds the sound sources. It is refilled from sourceNames, in array order, every time the
    // texts are set.
    QComboBox* comboBox_2;
    QVBoxLayout* verticalLayout_16;
    QLineEdit* lineEdit_7;
    QLineEdit* lineEdit_9;
    QVBoxLayout* verticalLayout_18;
    QLineEdit* lineEdit_8;
    QLineEdit* lineEdit_10;
    QPushButton* pushButton_19;

    // Window bars
    QMenuBar* menuBar;
    // The menu is created with the menu bar as its parent and receives an empty title on each
    // retranslation.
    QMenu* menu;
    QToolBar* mainToolBar;
    QStatusBar* statusBar;

    // Must run once, before any other use of the fields; it ends by calling retranslateForm and
    // connecting slots.
    void setupForm(QMainWindow* mainWindow);
    // May run again after setupForm to reset every text. It clears and refills both combo boxes,
    // so any selection made in them is lost.
    void retranslateForm(QMainWindow* mainWindow);

private:
    // One builder and one text setter per page, called in page order.
    void setupTitlePage(const FormFonts& fonts);
    void setupListeningPage(const FormFonts& fonts);
    void setupContourPage(const FormFonts& fonts);
    void setupDefinitionsPage(const FormFonts& fonts);
    void setupLoudnessLevelPage(const FormFonts& fonts);
    void setupAuthorsPage(const FormFonts& fonts);
    void setupDecibelPage(const FormFonts& fonts);

    void retranslateTitlePage();
    void retranslateListeningPage();
    void retranslateContourPage();
    void retranslateDefinitionsPage();
    void retranslateLoudnessLevelPage();
    void retranslateAuthorsPage();
    void retranslateDecibelPage();
};

#pragma once
// Small pieces every page of the form is built from, so that each page file
// states only its own widgets, places and texts.
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QSpacerItem>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

// The four fonts of the form, made once by setupForm.
struct FormFonts {
    QFont pt12;
    QFont pt12Bold;
    QFont pt14;
    QFont pt16;
};

namespace form {

// Every text of the form goes through translation in the window's context;
// no translator is installed, so the edition's own text is shown.
inline QString translated(const char* sourceText)
{
    return QCoreApplication::translate("MainWindow", sourceText, nullptr);
}

// The colours of a plain desktop: the standard palette of Qt's own Fusion
// style, the same on every machine. Its highlighted text is white for a dark
// highlight, but the form's style sheet gives the lists' current item the
// window's light blue, so that text is dark instead.
inline QPalette presentationPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    return palette;
}

// The presentation's colours are its own, not the desktop's: a dark desktop
// palette would give white text on the light-blue background. The style sheet
// keeps widgets from taking a palette from their parents, so the palette is
// the application's, for every widget and popup alike.
inline void usePresentationPalette()
{
    QApplication::setPalette(presentationPalette());
}

inline QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

inline QSpacerItem* verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A layout installed on a widget: spacing 6, margins 11.
template <class Layout>
Layout* installedLayout(QWidget* owner, const char* name)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(QString::fromUtf8(name));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    return layout;
}

// A layout nested in another one: spacing 6, the default (zero) margins.
template <class Layout>
Layout* nestedLayout(const char* name)
{
    auto* layout = new Layout();
    layout->setObjectName(QString::fromUtf8(name));
    layout->setSpacing(6);
    return layout;
}

// A page: a widget without a parent, with its grid installed on it.
inline QWidget* newPage(const char* name, QGridLayout*& grid, const char* gridName)
{
    auto* page = new QWidget();
    page->setObjectName(QString::fromUtf8(name));
    grid = installedLayout<QGridLayout>(page, gridName);
    return page;
}

template <class Widget>
Widget* newWidget(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

inline void setSizePolicy(QWidget* widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

// A missing or unreadable file gives an empty pixmap: the label stays blank.
inline void loadImage(QLabel* label, const char* fileName)
{
    label->setPixmap(QPixmap(QString::fromUtf8(fileName)));
}

// An image label of fixed size that stretches its image to that size.
inline void setFixedImage(QLabel* label, int width, int height, const char* fileName)
{
    label->setMinimumSize(QSize(width, height));
    label->setMaximumSize(QSize(width, height));
    loadImage(label, fileName);
    label->setScaledContents(true);
}

} // namespace form

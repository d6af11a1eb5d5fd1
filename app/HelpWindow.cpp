/*
 * Shows HTML help pages from the program's resources in a single window whose browser draws the
 * diagram images on request. A page name goes through PageUrl, which puts the folder of the
 * current language before it, to the browser, and the browser's signals then drive the title and
 * the history buttons. A language change sends the page on view down the same path again. Help
 * creates the window on first use and keeps it in one pointer until DestroyHelp.
 */
#include "app/HelpWindow.h"

#include "app/StructureDiagram.h"
#include "engine/Language.h"
#include "toolkit/HelpPages.h"
#include "toolkit/WindowFrame.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>


// Kept outside the unnamed namespace because Q_INIT_RESOURCE declares an external function; inside
// a namespace that name would not link.
static void LoadHelpResources() { Q_INIT_RESOURCE(help); }

namespace {

const QString kFolder = QStringLiteral(":/help/");
const QString kEnglishFolder = QStringLiteral(":/help/en/");

// The pages of the language shown; every Czech page has its English one under the same name.
QString pageFolder() { return CurrentLanguage() == Language::English ? kEnglishFolder : kFolder; }

QImage Diagram(StructureDiagram::Structure structure)
{
    // A parentless widget that is never shown: it serves just as the painter of one picture. At
    // its hint of 280 x 170 and ratio 2 the image gets 560 x 340 pixels.
    StructureDiagram diagram(nullptr, QStringLiteral("HelpDiagram"), structure);
    diagram.resize(diagram.sizeHint());
    const qreal ratio = 2;  // crisp on a screen at 200 % too
    QImage image(diagram.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so the painter works in the widget's own units and the help text lays
    // the image out 280 wide, not 560.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    diagram.render(&painter);
    return image;
}

HelpWindow* theHelp = nullptr;

}  // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // "diagram:series.png" has no slashes, so it parses to the scheme "diagram" and the path
    // "series.png".
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("diagram")) {
        using Structure = StructureDiagram::Structure;
        const QString which = name.path();
        if (which == QLatin1String("series.png"))
            return Diagram(Structure::Series);
        if (which == QLatin1String("parallel.png"))
            return Diagram(Structure::Parallel);
        if (which == QLatin1String("series-parallel.png"))
            return Diagram(Structure::SeriesParallel);
        if (which == QLatin1String("parallel-series.png"))
            return Diagram(Structure::ParallelSeries);
        // An unknown diagram name gives an invalid QVariant and is not looked up among the stored
        // pages.
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    LoadHelpResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nápověda – Velmora")));
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    back_ = new QPushButton(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "◀ Předchozí")), this);
    forward_ = new QPushButton(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Další ▶")), this);
    auto* contents = new QPushButton(HelpTexts::Contents, this);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("index.html")); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // The title is taken from the loaded document, so it follows links and the history buttons as
    // well as showPage.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nápověda – %1"))).arg(browser_->documentTitle()));
    });
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    FitToScreen(this, Opening::Centred, QSize(760, 640));
    AddHelpKey(this, QStringLiteral("index.html"));
}

// "qrc" and ":/help/" and "index.html" join to "qrc:/help/index.html"; an anchor such as "#pocet"
// may follow the name.
QUrl HelpWindow::PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc") + pageFolder() + page); }

void HelpWindow::changeEvent(QEvent* event)
{
    // Before the first page is shown the source is empty and there is nothing to reload.
    if (event->type() == QEvent::LanguageChange && !browser_->source().isEmpty()) {
        const QUrl shown = browser_->source();
        // Just the file name and the anchor are kept, so PageUrl can put the new language's folder
        // before them and the reader stays at the same place.
        const QString page = shown.fileName() + (shown.hasFragment() ? QLatin1Char('#') + shown.fragment() : QString());
        // Setting the source again would reload a page that is already in the right language.
        if (browser_->source() != PageUrl(page))
            browser_->setSource(PageUrl(page));
    }
    QWidget::changeEvent(event);
}

QStringList HelpWindow::Pages()
{
    // Being static, this may run before any help window exists, so it registers the resources
    // itself.
    LoadHelpResources();
    return QDir(kFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

void HelpWindow::showPage(const QString& page)
{
    browser_->setSource(PageUrl(page));
    show();
    raise();
    activateWindow();
}

void InstallHelp()
{
    // Help is called inside the lambda, so installing the viewer creates no window; the first
    // request does.
    SetHelpViewer([](const QString& page) { Help()->showPage(page); });
}

HelpWindow* Help()
{
    if (!theHelp)
        theHelp = new HelpWindow();
    return theHelp;
}

void DestroyHelp()
{
    // Deleting null does nothing, so this also holds when help was never opened. The reset lets a
    // later Help create a new window.
    delete theHelp;
    theHelp = nullptr;
}

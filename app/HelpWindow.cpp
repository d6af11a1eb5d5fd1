#include "app/HelpWindow.h"

#include "app/StructureDiagram.h"
#include "toolkit/HelpPages.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>


static void LoadHelpResources() { Q_INIT_RESOURCE(help); }

namespace {

const QString kFolder = QStringLiteral(":/help/");

QImage Diagram(StructureDiagram::Structure structure)
{
    StructureDiagram diagram(nullptr, QStringLiteral("HelpDiagram"), structure);
    diagram.resize(diagram.sizeHint());
    const qreal ratio = 2;  // crisp on a screen at 200 % too
    QImage image(diagram.size() * ratio, QImage::Format_ARGB32_Premultiplied);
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
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    LoadHelpResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Nápověda – Velmora"));
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    back_ = new QPushButton(QStringLiteral("◀ Předchozí"), this);
    forward_ = new QPushButton(QStringLiteral("Další ▶"), this);
    auto* contents = new QPushButton(HelpTexts::Contents, this);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("index.html")); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(QStringLiteral("Nápověda – %1").arg(browser_->documentTitle()));
    });
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    resize(760, 640);
    AddHelpKey(this, QStringLiteral("index.html"));
}

QUrl HelpWindow::PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc") + kFolder + page); }

QStringList HelpWindow::Pages()
{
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
    delete theHelp;
    theHelp = nullptr;
}

#pragma once
// The program's help: Czech pages kept in the program's resources (app/help), shown in one window
// with the structures drawn as the main window draws them. Each window's F1 opens its own page.
#include <QTextBrowser>
#include <QWidget>

class QPushButton;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    // The diagrams of the four structures ("diagram:series.png", …) are drawn, not stored.
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page ("series.html", "messages.html#pocet") and brings the window up.
    void showPage(const QString& page);
    HelpBrowser* browser() const { return browser_; }

    // Every page the help holds, as "index.html", …
    static QStringList Pages();
    static QUrl PageUrl(const QString& page);

private:
    HelpBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
};

// Creates the help window once and lets every window's F1 and "Nápověda" reach it.
void InstallHelp();
// The help window, created when it is first asked for; DestroyHelp releases it with the windows.
HelpWindow* Help();
void DestroyHelp();

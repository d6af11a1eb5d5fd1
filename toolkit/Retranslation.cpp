#include "toolkit/Retranslation.h"

#include "engine/Language.h"
#include "toolkit/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace {

const char* const kOwnCaption = "velmoraOwnCaption";
const char* const kSense = "velmoraCaptionSense";

// The source of a caption and what it was last shown as, kept on the object per caption.
struct CaptionKeys {
    const char* source;
    const char* shown;
};
constexpr CaptionKeys kTitle{"velmoraTitleSource", "velmoraTitleShown"};
constexpr CaptionKeys kText{"velmoraTextSource", "velmoraTextShown"};
constexpr CaptionKeys kToolTip{"velmoraToolTipSource", "velmoraToolTipShown"};

// A caption with its key letter marked ("&Soubor") is translated without the mark, which then
// goes on the translation's first letter.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

QString translatedCaption(const QString& text, const QByteArray& sense)
{
    const auto translate = [&sense](const QString& czech) {
        return sense.isEmpty() ? Translated(czech) : Translated(czech, sense.constData());
    };
    const QString whole = translate(text);
    if (whole != text || !text.contains(QLatin1Char('&')))
        return whole;
    const QString plain = withoutMnemonic(text);
    const QString translated = translate(plain);
    if (translated == plain)
        return text;
    QString marked = translated;
    marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + marked;
}

// A caption that still shows what it was last given here has its source; any other text is
// what code wrote since, in Czech, and becomes the source.
QString sourceOf(const QObject* object, const CaptionKeys& keys, const QString& current)
{
    const QVariant shown = object->property(keys.shown);
    if (shown.isValid() && shown.toString() == current)
        return object->property(keys.source).toString();
    return current;
}

void retranslate(QObject* object, const CaptionKeys& keys, const QString& current,
                 const std::function<void(const QString&)>& show)
{
    const QString source = sourceOf(object, keys, current);
    // A title marked for the change mark keeps the mark after the translated title.
    const QString mark = QStringLiteral("[*]");
    const QByteArray sense = object->property(kSense).toByteArray();
    const QString translated = source.endsWith(mark) ? translatedCaption(source.chopped(mark.size()), sense) + mark
                                                     : translatedCaption(source, sense);
    object->setProperty(keys.source, source);
    object->setProperty(keys.shown, translated);
    if (translated != current)
        show(translated);
}

void retranslateWidget(QWidget* widget)
{
    if (widget->property(kOwnCaption).toBool())
        return;
    if (!widget->toolTip().isEmpty() || widget->property(kToolTip.shown).isValid())
        retranslate(widget, kToolTip, widget->toolTip(), [widget](const QString& tip) { widget->setToolTip(tip); });
    if (auto* label = qobject_cast<QLabel*>(widget))
        retranslate(label, kText, label->text(), [label](const QString& text) { label->setText(text); });
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        retranslate(button, kText, button->text(), [button](const QString& text) { button->setText(text); });
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        retranslate(group, kText, group->title(), [group](const QString& text) { group->setTitle(text); });
    else if (auto* grid = qobject_cast<StringGrid*>(widget))
        grid->labelsChanged();
}

}  // namespace

void RetranslateWindow(QWidget* window)
{
    retranslate(window, kTitle, window->windowTitle(), [window](const QString& title) { window->setWindowTitle(title); });
    retranslateWidget(window);
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        retranslateWidget(widget);
    // Menus are actions too: a menu's title is the text of its action.
    const auto actions = window->findChildren<QAction*>();
    for (QAction* action : actions)
        retranslate(action, kText, action->text(), [action](const QString& text) { action->setText(text); });
}

void KeepOwnCaption(QWidget* widget) { widget->setProperty(kOwnCaption, true); }

void SetCaptionSense(QObject* object, const char* sense) { object->setProperty(kSense, QByteArray(sense)); }

#pragma once
// What the report of a window holds, gathered as texts from the window or from a plain run: the
// system's name, the date and the file; every field as typed, the check boxes, the input tables
// shown; every result table as shown and the critical time; the three curves with their headings
// and subject lines; the notes on the model. The report is drawn from this alone.
#include "engine/ModelNotes.h"
#include "engine/ResultTables.h"
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct ReportCurve {
    QString heading;
    QString valueAxis;
    QString subject;  // empty while the curve has no points
    QList<QPointF> points;
};

struct ReportContent {
    QString title;     // the system's name, as the window's title reads
    QString fileName;  // the saved system's file name, or empty
    QDateTime made;
    QList<std::pair<QString, QString>> fields;  // caption, text as typed
    QList<std::pair<QString, bool>> checks;     // caption, ticked
    QList<ShownTable> inputs;
    QList<ShownTable> results;
    QString criticalTimeLabel;
    QString criticalTime;
    bool criticalTimeShown = false;
    std::array<ReportCurve, 3> curves;
    QStringList notes;
};

ReportContent CollectReport(const SystemDescription& window, const SystemInput& in,
                            const std::function<bool(const QString&)>& shown, const CurvePoints& curves,
                            const QString& fileName, const QDateTime& made);

namespace ReportTexts {
inline const QString StateTable = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzity přechodu"));
inline const QString PowerTable = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzity přechodu ve tvaru a^(u-b)"));
inline const QString KindTable = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry druhů"));
// The inputs' part, in a report and in the export alike: its heading and a box ticked or not.
inline const QString Inputs = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadání"));
inline const QString Yes = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "ano"));
inline const QString No = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "ne"));
}  // namespace ReportTexts

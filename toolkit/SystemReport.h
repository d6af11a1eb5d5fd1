#pragma once
// The report of a system window, to print or to keep as PDF: A4 in Czech, the system's name, the
// date and the file, the inputs as typed, every result table as shown with the critical time,
// the three charts as vector drawings under their headings and subject lines, and the notes on
// the model. Tables break across pages with their header row repeated, wide tables are cut into
// parts of a few columns, and every page carries its number. Drawn with Qt's own text layout and
// painter, so it needs a GUI application but no display (the offscreen platform does).
#include "engine/ReportContent.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// Lays the report out page after page on a printer or a PDF writer.
void PaintReport(QPagedPaintDevice& device, const ReportContent& report);

// The report as the bytes of a PDF file.
QByteArray ReportPdf(const ReportContent& report);

// What the window shows now, as its report holds it.
ReportContent WindowReport(QWidget* window, const SystemDescription& description);

// Each returns whether it did its work; whatever went wrong was shown with ShowMessage.
bool ExportReportFile(QWidget* window, const SystemDescription& description, const QString& path);
// The system's print dialog, then the report on the printer chosen.
bool PrintReport(QWidget* window, const SystemDescription& description);

namespace SystemReportTexts {
inline const QString Subtitle = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zpráva o výpočtu"));
inline const QString Date = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Datum"));
inline const QString File = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Soubor zadání"));
inline const QString Unsaved = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "neuloženo"));
inline const QString Field = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Pole"));
inline const QString Typed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadáno"));
inline const QString Choice = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Volba"));
inline const QString Ticked = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zaškrtnuto"));
inline const QString Results = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Výsledky"));
inline const QString NoResults = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Okno zatím neukazuje žádné výsledky."));
inline const QString Charts = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Grafy"));
inline const QString EmptyChart = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Graf je prázdný."));
inline const QString Columns = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "sloupce %1 až %2"));
inline const QString Page = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Strana %1 z %2"));
}  // namespace SystemReportTexts

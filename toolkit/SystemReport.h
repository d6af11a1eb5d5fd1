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
inline const QString Subtitle = QStringLiteral("Zpráva o výpočtu");
inline const QString Date = QStringLiteral("Datum");
inline const QString File = QStringLiteral("Soubor zadání");
inline const QString Unsaved = QStringLiteral("neuloženo");
inline const QString Inputs = QStringLiteral("Zadání");
inline const QString Field = QStringLiteral("Pole");
inline const QString Typed = QStringLiteral("Zadáno");
inline const QString Choice = QStringLiteral("Volba");
inline const QString Ticked = QStringLiteral("Zaškrtnuto");
inline const QString Yes = QStringLiteral("ano");
inline const QString No = QStringLiteral("ne");
inline const QString Results = QStringLiteral("Výsledky");
inline const QString NoResults = QStringLiteral("Okno zatím neukazuje žádné výsledky.");
inline const QString Charts = QStringLiteral("Grafy");
inline const QString EmptyChart = QStringLiteral("Graf je prázdný.");
inline const QString Columns = QStringLiteral("sloupce %1 až %2");
inline const QString Page = QStringLiteral("Strana %1 z %2");
}  // namespace SystemReportTexts

/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they stay in the
 * global namespace beside the Qt types; failed assertions then show quoted texts, bracketed lists
 * and coordinates.
 */
#pragma once
// Readable failure messages for Qt values in assertions.
#include <QPointF>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[';
    for (int i = 0; i < texts.size(); ++i)
        *out << (i ? ", " : "") << '"' << texts[i].toStdString() << '"';
    *out << ']';
}

inline void PrintTo(const QPointF& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }

#pragma once
// JSON written for people as well as programs: an object one member a line, an array one item a
// line, and whatever is short (a text, a number, a grid row, a point) on a line of its own.
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

using JsonMembers = QList<std::pair<QString, QByteArray>>;

// A value as compact JSON on one line.
QByteArray JsonText(const QJsonValue& value);
// Members and items already written; `indent` is the indent of the line that opens them.
QByteArray JsonObjectLines(const JsonMembers& members, const QByteArray& indent);
QByteArray JsonArrayLines(const QList<QByteArray>& items, const QByteArray& indent);

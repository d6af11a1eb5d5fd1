/*
 * Joins JSON pieces that are already serialized, so nested values keep the layout they came with;
 * only member names are turned into JSON here.
 */
#include "engine/JsonLines.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray JsonText(const QJsonValue& value)
{
    // The value is wrapped in an array, and the brackets are then cut off: 5 becomes [5] and again
    // 5.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray JsonObjectLines(const JsonMembers& members, const QByteArray& indent)
{
    if (members.isEmpty())
        return "{}";
    QByteArray text = "{";
    for (int i = 0; i < members.size(); ++i)
        text += (i ? ",\n" : "\n") + indent + "    " + JsonText(members[i].first) + ": " + members[i].second;
    return text + "\n" + indent + "}";
}

QByteArray JsonArrayLines(const QList<QByteArray>& items, const QByteArray& indent)
{
    if (items.isEmpty())
        return "[]";
    QByteArray text = "[";
    for (int i = 0; i < items.size(); ++i)
        text += (i ? ",\n" : "\n") + indent + "    " + items[i];
    return text + "\n" + indent + "]";
}

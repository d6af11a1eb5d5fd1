#include "engine/SavedFileBounds.h"

FileReading ReadSavedFileBytes(const QString& path)
{
    return ReadRegularFile(path, kMaxSavedFileBytes,
                           QStringLiteral("uložené zadání největšího systému, jaký program dovolí, s velkou rezervou"));
}

QString SavedShapeProblem(const QByteArray& json)
{
    // Every value after the first of an array or object follows a comma, and every member's value
    // a colon, so commas, colons and containers together bound the values.
    qint64 values = 1;
    qint64 containers = 0;
    bool inText = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"')
            inText = true;
        else if (c == ',' || c == ':')
            ++values;
        else if (c == '[' || c == '{')
            ++containers;
    }
    if (containers > kMaxSavedContainers)
        return QStringLiteral("má %1 polí a objektů, největší systém, jaký program dovolí, jich má nejvýše %2")
            .arg(containers)
            .arg(kMaxSavedContainers);
    if (values + containers > kMaxSavedValues)
        return QStringLiteral("má %1 hodnot, největší systém, jaký program dovolí, jich má nejvýše %2")
            .arg(values + containers)
            .arg(kMaxSavedValues);
    return {};
}

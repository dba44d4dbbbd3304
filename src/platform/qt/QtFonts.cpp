#include "platform/qt/QtFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

bool QtFonts::ArialNarrowInstalled()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(QStringLiteral("Arial Narrow"), Qt::CaseInsensitive)
        || families.contains(QStringLiteral("Liberation Sans Narrow"), Qt::CaseInsensitive);
}

void MapWindowsFontNames()
{
    const struct {
        const char* name;
        const char* face;
    } map[] = {
        {"COURIER NEW", "Liberation Mono"},
        {"ARIAL", "Liberation Sans"},
        {"ARIAL NARROW", "Liberation Sans Narrow"},
        {"TIMES", "Liberation Serif"},
        {"TIMES NEW ROMAN", "Liberation Serif"},
    };
    for (const auto& m : map)
        QFont::insertSubstitution(QString::fromLatin1(m.name), QString::fromLatin1(m.face));
}

}  // namespace platform

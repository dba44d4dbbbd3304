#include "platform/qt/QtFonts.h"
#include "platform/qt/QtPrinter.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

bool QtFonts::ArialNarrowInstalled()
{
    const QStringList families = QFontDatabase::families();
    // Either family counts, matched ignoring case, since the Liberation face keeps Arial Narrow's
    // widths.
    return families.contains(QStringLiteral("Arial Narrow"), Qt::CaseInsensitive)
           || families.contains(QStringLiteral("Liberation Sans Narrow"), Qt::CaseInsensitive);
}

void MapWindowsFontNames() { InstallFontSubstitutions(); }

}  // namespace platform

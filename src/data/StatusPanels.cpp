/*
 * Holds the three status-bar texts and one listener; each change stores the text and then passes
 * it on.
 */
#include "data/StatusPanels.h"

namespace {
// Texts stay empty until SetStatusPanel sets them.
QString texts[3];
std::function<void(int, const QString&)> listener;

QString PanelText(int panel, int value)
{
    switch (panel) {
    case 0:
        // Any value other than 1 or 2 shows the screen output.
        if (value == 1)
            return QStringLiteral("Ausgabe: Drucker");
        if (value == 2)
            return QStringLiteral("Ausgabe: Datei");
        return QStringLiteral("Ausgabe: Bildschirm");
    case 1: return value == 1 ? QStringLiteral("Länderwertung: Ein") : QStringLiteral("Länderwertung: Aus");
    default: return value == 1 ? QStringLiteral("Außer Konkurrenz: Ein") : QStringLiteral("Außer Konkurrenz: Aus");
    }
}
}  // namespace

void SetStatusPanel(int panel, int value)
{
    if (panel < 0 || panel > 2)
        return;
    texts[panel] = PanelText(panel, value);
    // The text is stored before the call, so StatusPanelText already gives the new text inside the
    // listener.
    if (listener)
        listener(panel, texts[panel]);
}

QString StatusPanelText(int panel) { return panel >= 0 && panel <= 2 ? texts[panel] : QString(); }

void SetStatusPanelListener(std::function<void(int, const QString&)> l) { listener = std::move(l); }

#pragma once
// The three panels of the main window's status bar, kept as texts so that code without
// widgets can set them; the main window listens and shows them.
#include <QString>
#include <functional>

// Panel 0 output medium, 1 country scoring, 2 out-of-competition scoring; other panel
// numbers change nothing.
void SetStatusPanel(int panel, int value);
QString StatusPanelText(int panel);
void SetStatusPanelListener(std::function<void(int panel, const QString& text)> listener);

/*
 * Routes each box to the installed implementation or, when none is installed, to a single
 * recording double kept as a function-local static; the double logs every box in `shown` and
 * answers Ask from its queue, front first.
 */
#include "platform/MessageBoxes.h"

namespace platform {

namespace {
MessageBoxes* current = nullptr;
}

RecordingMessageBoxes& RecordingDouble()
{
    static RecordingMessageBoxes boxes;
    return boxes;
}

MessageBoxes& Messages() { return current ? *current : RecordingDouble(); }

void SetMessages(MessageBoxes* boxes) { current = boxes; }

void RecordingMessageBoxes::Warning(const QString& text)
{
    shown.push_back({QStringLiteral("Warnung"), text, Buttons::Ok, Icon::Warning});
}

void RecordingMessageBoxes::Error(const QString& text)
{
    shown.push_back({QStringLiteral("Fehler"), text, Buttons::Ok, Icon::None});
}

Answer RecordingMessageBoxes::Ask(const QString& caption, const QString& text, Buttons buttons, Icon icon)
{
    shown.push_back({caption, text, buttons, icon});
    // An empty queue falls back to defaultAnswer, so a test that queues nothing still gets an
    // answer.
    if (answers.empty())
        return defaultAnswer;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

QStringList RecordingMessageBoxes::Texts() const
{
    QStringList texts;
    for (const Shown& s : shown)
        texts << s.text;
    return texts;
}

}  // namespace platform

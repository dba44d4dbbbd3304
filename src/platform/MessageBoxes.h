#pragma once
// The seam to modal message boxes. The program talks to Messages(); the Qt implementation
// (platform/qt) shows real boxes, RecordingMessageBoxes answers in advance for tests.
#include <QString>
#include <QStringList>
#include <deque>

namespace platform {

enum class Answer { Ok, Cancel, Yes, No };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Question, Critical };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A beep and a box with caption "Warnung", an exclamation icon and OK.
    virtual void Warning(const QString& text) = 0;
    // A box with caption "Fehler", no icon and OK.
    virtual void Error(const QString& text) = 0;
    // Any other box: caption, text, icon and buttons as given; returns the button pressed
    // (closing the box counts as Cancel, or No when there is no Cancel).
    virtual Answer Ask(const QString& caption, const QString& text, Buttons buttons, Icon icon) = 0;
    // As Ask, with `defaultButton` the button that Enter presses (a destructive question
    // defaults to Cancel). Boxes that cannot set it ask as Ask does.
    virtual Answer AskWithDefault(const QString& caption, const QString& text, Buttons buttons, Icon icon,
                                  Answer defaultButton)
    {
        (void)defaultButton;
        return Ask(caption, text, buttons, icon);
    }
};

MessageBoxes& Messages();
// Installs the boxes the program uses; nullptr restores the recording double.
void SetMessages(MessageBoxes* boxes);

// Records every box; answers from a queue, then with the default answer.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString kind;  // "Warnung", "Fehler" or the caption of an Ask box
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };
    void Warning(const QString& text) override;
    void Error(const QString& text) override;
    Answer Ask(const QString& caption, const QString& text, Buttons buttons, Icon icon) override;

    void QueueAnswer(Answer a) { answers.push_back(a); }
    QStringList Texts() const;
    void Clear()
    {
        shown.clear();
        answers.clear();
    }

    std::deque<Answer> answers;
    Answer defaultAnswer = Answer::Ok;
    std::vector<Shown> shown;
};

RecordingMessageBoxes& RecordingDouble();

}  // namespace platform

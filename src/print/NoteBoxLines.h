#pragma once

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QPlainTextEdit;
class QString;
class QWidget;

// A stand-in for one of the two text boxes whose lines are printed, built
// from the same control table entry as the dialogs build theirs: the day-notes
// box (dialog 315) and the notes-pad box (dialog 348), multi-line, no
// scrolling, in the dialog font. A note breaks here into exactly the lines the
// user sees in the dialog, also when no dialog is open.
class CNoteBoxLines {
  public:
    enum class EBox { DayNote, NotesPad };

    explicit CNoteBoxLines(EBox eBox);
    ~CNoteBoxLines();

    QStringList Lines(const QString& strText);
    // The same lines, always through the box filled with strText.
    QStringList BoxLines(const QString& strText);

    // Width of the box in dialog units.
    static int BoxWidthDu(EBox eBox);

  private:
    std::unique_ptr<QWidget> m_pWindow;
    QPlainTextEdit* m_pBox = nullptr;
};

// UTF-8 copies, as the page model takes them.
std::vector<std::string> ToStdLines(const QStringList& lines);

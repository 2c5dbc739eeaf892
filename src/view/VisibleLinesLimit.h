#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

// Keeps a multi-line text box to what it can show: an edit by the user (typing,
// Return, pasting, dropping) that would need a line below the box's last
// visible one is undone, so the box never scrolls. Texts set by the program are
// left alone, so nothing stored is ever cut.
class CVisibleLinesLimit : public QObject {
    Q_OBJECT
public:
    // Installs itself on the box and lives as long as the box.
    static CVisibleLinesLimit* Install(QPlainTextEdit* pEdit);

    // Lines the box can show, and lines its text takes, wrapped as displayed.
    static int VisibleLines(const QPlainTextEdit* pEdit);
    static int DisplayLines(const QPlainTextEdit* pEdit);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit CVisibleLinesLimit(QPlainTextEdit* pEdit);
    // Runs one user edit and takes it back when the text no longer fits.
    template <class Edit> void Guarded(Edit edit);

    QPlainTextEdit* m_pEdit;
    bool m_bInside = false;
};

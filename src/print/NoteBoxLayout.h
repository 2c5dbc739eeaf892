#pragma once

#include "print/NoteBoxLines.h"

#include <QFont>
#include <QStringList>
#include <QTextOption>

class QString;

// The lines of a note as one of the two note boxes (see CNoteBoxLines) breaks
// them, worked out without the box: its dialog font, the width its frame and
// document margin leave for a line, its wrapping, and the text as its document
// gives it back. A print-out of a stored month needs no widget kit for this.
class CNoteBoxLayout {
  public:
    explicit CNoteBoxLayout(CNoteBoxLines::EBox eBox);

    QStringList Lines(const QString& strText) const;

    // The width a line may take, in pixels of the dialog font's screen.
    qreal LineWidth() const { return m_rLineWidth; }

  private:
    QFont m_font;
    qreal m_rLineWidth;
    QTextOption m_option;
};

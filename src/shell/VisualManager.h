#pragma once

#include <QColor>
#include <QString>

// The frame's visual styles. Each look command (205 to 219) selects a drawing
// style and a set of colours for the command bar and its menus; the form and
// the dialogs keep their own fixed colours.
struct CLook {
    QString strManager; // which family of looks, "Office2007" for 211 to 219
    QString strQtStyle; // the Qt style the bar's controls are drawn with
    QColor clrBarTop;   // the bar's background gradient, top to bottom
    QColor clrBarBottom;
    QColor clrBorder; // the line under the bar
    QColor clrWindow; // menus and buttons
    QColor clrText;
    QColor clrHighlight; // hovered and chosen items
    QColor clrHighlightText;
};

class CVisualManager {
  public:
    // The colour variants of the Office 2007 look, by their own numbers.
    enum Office2007Style { LunaBlue = 0, ObsidianBlack = 1, Aqua = 2, Silver = 3 };

    // Switches to the look of command nId (205 to 219). 211 to 214 and 219 keep
    // the Office 2007 variant that is current.
    void Select(int nId);

    const CLook& Current() const { return m_look; }
    Office2007Style Office2007() const { return m_office2007; }

    static CLook LookOf(int nId, Office2007Style office2007);

  private:
    Office2007Style m_office2007 = LunaBlue;
    CLook m_look = LookOf(215, LunaBlue);
};

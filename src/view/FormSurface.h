#pragma once

#include <QWidget>

class CHoraluxView;

// The view's own code (HoraluxView_FormSurface.cpp): it hands the mouse to the view.
// The form's own surface: parent of every control, painted in the form's
// colour. Mouse movements over the surface itself or over its static texts and
// lines (never over fields, boxes or buttons) reach the view.
class CFormSurface : public QWidget {
    Q_OBJECT
  public:
    explicit CFormSurface(CHoraluxView* pView);

    // True when a mouse at pt (surface coordinates) is over the surface itself.
    bool IsOwnSurfaceAt(const QPoint& pt) const;
    // Lets mouse moves over the static texts and lines reach the surface; call
    // once the controls are created.
    void TakeMovesFromStatics();

  protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

  private:
    CHoraluxView* m_pView;
};

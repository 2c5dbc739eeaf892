#pragma once

#include <QPushButton>

// A push button whose caption stays its text (for the keyboard and for
// accessibility) but is no longer drawn once an icon is set: only the icon shows.
class CIconButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

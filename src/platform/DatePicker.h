#pragma once

#include <QDateEdit>

// The date picker of the control tables: a QDateEdit whose digits typed at the
// start of a part (day, month, year) replace that part, as in every date field
// of a desktop. Qt's own edit inserts them before the old digits there, finds
// the part too long and keeps the old value: "01" typed over the 31st gave 31.
class CDatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit CDatePicker(QWidget* pParent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};

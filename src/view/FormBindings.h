#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

class CHoraluxView;
class CPictureEx;
class QPlainTextEdit;
class QPushButton;

// One binding of the form's data exchange: a control and the view member it
// carries, with the kind of transfer.
enum class EBind { Text, Int, Check, Combo, Date, Control, Picture };

using BindTarget =
    std::variant<QString*, int*, QDateTime*, QPushButton**, QPlainTextEdit**, std::unique_ptr<CPictureEx>*>;

struct SBinding {
    EBind eKind;
    int nId;
    BindTarget target;
};

// The bindings of one view, in the template's order.
std::vector<SBinding> BuildBindings(CHoraluxView& view);

/*
 * Changes what a screen reader learns from two sorts of widget, through two hooks that
 * InstallAccessibility sets up. The factory gives combo boxes an interface that answers with the
 * field's name and keeps the shown entry as the value. The event filter on the application
 * flattens rich tooltips with PlainToolTip into accessible descriptions, and marks those it wrote
 * so that a description already set elsewhere is left alone.
 */
#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTextDocumentFragment>

namespace {

// A combo box as Qt's own interface shows it, but named by its field.
class CNamedComboAccessible : public QAccessibleWidget {
  public:
    explicit CNamedComboAccessible(QWidget* pWidget) : QAccessibleWidget(pWidget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        auto* pCombo = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Value)
            return pCombo->currentText();
        if (t == QAccessible::Name && pCombo->accessibleName().isEmpty())
            return pCombo->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& strAction) override {
        if (strAction == showMenuAction() || strAction == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
    }
};

QAccessibleInterface* NamedComboFactory(const QString& strClass, QObject* pObject) {
    // Qt asks with each class name up the inheritance chain, so a subclass such as CComboBox
    // arrives here under its base's name; nullptr leaves the object to Qt's other factories.
    if (strClass == QLatin1String("QComboBox") && pObject && pObject->isWidgetType())
        return new CNamedComboAccessible(static_cast<QWidget*>(pObject));
    return nullptr;
}

// Puts the plain text of every rich tooltip into the control's description,
// which the reader speaks instead of the tooltip.
class CToolTipDescriptions : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // Show also catches tooltips that were set before the filter was installed.
        if ((pEvent->type() == QEvent::ToolTipChange || pEvent->type() == QEvent::Show) &&
            pWatched->isWidgetType()) {
            auto* pWidget = static_cast<QWidget*>(pWatched);
            const QString strTip = pWidget->toolTip();
            // Only a description written here may be replaced with a new tooltip, or cleared once
            // the tooltip turns plain.
            const bool bOurs = pWidget->property(kOwnDescription).toBool();
            if (Qt::mightBeRichText(strTip) && (bOurs || pWidget->accessibleDescription().isEmpty())) {
                pWidget->setAccessibleDescription(PlainToolTip(strTip));
                pWidget->setProperty(kOwnDescription, true);
            } else if (bOurs && !Qt::mightBeRichText(strTip)) {
                pWidget->setAccessibleDescription(QString());
                pWidget->setProperty(kOwnDescription, false);
            }
        }
        return false;
    }

  private:
    static constexpr const char* kOwnDescription = "horaluxPlainToolTip";
};

bool g_bAccessibilityInstalled = false;
} // namespace

QString PlainToolTip(const QString& strToolTip) {
    if (!Qt::mightBeRichText(strToolTip))
        return strToolTip;
    return QTextDocumentFragment::fromHtml(strToolTip).toPlainText().simplified();
}

void InstallAccessibility() {
    // Without an application object the flag stays false, so a later call can still install.
    if (g_bAccessibilityInstalled || !qApp)
        return;
    g_bAccessibilityInstalled = true;
    QAccessible::installFactory(&NamedComboFactory);
    qApp->installEventFilter(new CToolTipDescriptions(qApp));
}

#include "reports/DruckerEinrichtung.h"

#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>

#include "reports/LlReport.h"

namespace brn::reports {

namespace {

std::optional<std::string> Druckdialog(QWidget* pParent, const std::string& aktuell)
{
    QPrinter drucker;
    if (!aktuell.empty()) drucker.setPrinterName(QString::fromStdString(aktuell));
    QPrintDialog dlg(&drucker, pParent);
    dlg.setWindowTitle(QString::fromUtf8("Druckereinrichtung"));
    // Only the printer is chosen here; what to print is asked when printing.
    dlg.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return drucker.printerName().toStdString();
}

}  // namespace

DruckerWahl& DruckerWahlDialog()
{
    static DruckerWahl wahl = Druckdialog;
    return wahl;
}

void DruckerEinrichten(QWidget* pParent)
{
    if (!DruckerWahlDialog()) return;
    if (const auto gewaehlt = DruckerWahlDialog()(pParent, LlStandardDrucker())) LlSetzeStandardDrucker(*gewaehlt);
}

}  // namespace brn::reports

#include "ui/CFolderBrowse.h"

#include <QtWidgets/QFileDialog>

bool CFolderBrowse::BrowseForFolder(QWidget* pOwner, const std::string& strTitel, unsigned, std::string& strPfad)
{
    strPfad.clear();
    const QString pfad = QFileDialog::getExistingDirectory(pOwner, QString::fromStdString(strTitel), QString(),
                                                           QFileDialog::ShowDirsOnly);
    if (pfad.isEmpty()) return false;
    strPfad = pfad.toStdString();
    return true;
}

#include "ui/CFolderBrowse.h"

#include <QtWidgets/QFileDialog>

bool CFolderBrowse::BrowseForFolder(QWidget* pOwner, const std::string& strTitel, unsigned, std::string& strPfad)
{
    // strPfad names the folder to start in (empty: the working folder).
    const QString start = QString::fromStdString(strPfad);
    strPfad.clear();
    const QString pfad = QFileDialog::getExistingDirectory(pOwner, QString::fromStdString(strTitel), start,
                                                           QFileDialog::ShowDirsOnly);
    if (pfad.isEmpty()) return false;
    strPfad = pfad.toStdString();
    return true;
}

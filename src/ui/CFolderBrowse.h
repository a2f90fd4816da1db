#pragma once
// The folder-selection dialog; the general presets choose the data folder with it.
#include <string>

class QWidget;

class CFolderBrowse {
public:
    // Starts in the folder strPfad names (empty: the working folder) and empties it; false when the
    // user cancels, else the chosen folder in strPfad and true.
    // nFlags are kept for the callers; the dialog always offers folders only.
    bool BrowseForFolder(QWidget* pOwner, const std::string& strTitel, unsigned nFlags, std::string& strPfad);
};

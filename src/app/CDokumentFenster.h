#pragma once
// The window of one document in the main frame's MDI area. It owns the document, takes the
// document's own commands (save, close, undo) and asks before unsaved changes are lost. Until the
// schematic view exists it shows the project's name.
#include <memory>

#include <QtWidgets/QWidget>

class CBrantelApp;
class CBrantelDoc;
class QAction;
class QLabel;

class CDokumentFenster : public QWidget {
public:
    CDokumentFenster(CBrantelApp& app, std::unique_ptr<CBrantelDoc> pDoc, QWidget* parent = nullptr);
    ~CDokumentFenster() override;

    CBrantelDoc& Dokument() { return *m_pDoc; }
    // The title: the file name of the project, or "Unbenannt" before its first save.
    QString Titel() const;
    void AktualisiereTitel();

    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, QAction* pAction);
    // Asks whether to save changes; false when the user cancelled or the save failed.
    bool SaveModified();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CBrantelApp& m_app;
    std::unique_ptr<CBrantelDoc> m_pDoc;
    QLabel* m_pName = nullptr;
};

#pragma once
// The window of one document in the main frame's MDI area. It owns the document, takes the
// document's own commands (save, close, undo) and asks before unsaved changes are lost. It is split
// into the result pane on the left and the document view (the schematic) on the right.
#include <memory>

#include <QtWidgets/QWidget>

class CBrantelApp;
class CBrantelDoc;
class QAction;
class CFunkView;
class CBrantelView;
class QSplitter;

class CDokumentFenster : public QWidget {
public:
    CDokumentFenster(CBrantelApp& app, std::unique_ptr<CBrantelDoc> pDoc, QWidget* parent = nullptr);
    ~CDokumentFenster() override;

    CBrantelDoc& Dokument() { return *m_pDoc; }
    // The title: the file name of the project, or "Unbenannt" before its first save.
    QString Titel() const;
    // The window's title is the project's, marked while it has unsaved changes; the frame's follows.
    void AktualisiereTitel();
    // Only the mark of unsaved changes, when it no longer matches the document.
    void AktualisiereGeaendert();
    // Both panes follow the document (result page, schematic).
    void AktualisiereAnsichten();

    QSplitter* Splitter() const { return m_pSplitter; }
    CFunkView* FunkView() const { return m_pFunk; }
    CBrantelView* View() const { return m_pView; }
    // The frame was activated or left.
    void Aktiviert(bool bAktiv);

    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, QAction* pAction);
    // Asks whether to save changes; false when the user cancelled or the save failed.
    bool SaveModified();
    // Closes the window and its pages without taking anything over or asking: its document holds
    // nothing of the user's (an import that failed).
    void Verwerfen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CBrantelApp& m_app;
    std::unique_ptr<CBrantelDoc> m_pDoc;
    QSplitter* m_pSplitter = nullptr;
    CFunkView* m_pFunk = nullptr;
    CBrantelView* m_pView = nullptr;
    bool m_bSchliessenNachRechnung = false;  // closed during its calculation: closes after it
    bool m_bVerwerfen = false;               // closes without a question (Verwerfen)
    // The window's own commands, without the view's.
    bool FensterBefehl(int nId);
};

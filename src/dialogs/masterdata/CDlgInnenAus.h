#pragma once
// "Auswahl Innenmaße" (template 141): the standard inner dimensions of one cross-section shape, from
// the chosen chimney system's rows in QUERSCHN or, when it has none of the shape, from the user's
// table file "INNENTAB.INI", whose entries may be added and deleted here.
#include <filesystem>
#include <string>

#include "dialogs/elements/CBrnDialog.h"

class CQuerschnTab;
class CTabListe;

class CDlgInnenAus : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 141;
    enum : int { IDC_HINZU = 1166, IDC_LISTE = 1167, IDC_LBL_MASS = 1168, IDC_LOESCHEN = 1169 };

    // pQuerschn: the cross-section table; null takes the program's.
    explicit CDlgInnenAus(QWidget* pParent = nullptr, CQuerschnTab* pQuerschn = nullptr);

    void OnHinzufuegen();
    void OnLoeschen();
    void SaveAndClose() override;
    // Writes the list into the table file; false when a write failed (after the messages).
    bool SchreibeInnenTab();
    CTabListe* Liste() const { return m_pListe; }

    int m_nForm = 0;       // 0 round, 1 square, 2 rectangular, 3 oval
    int m_nSysNr = 0;      // the system whose rows are offered, 0 none
    int m_bSchacht = 0;    // the shaft's widths of the rows where they are filled
    double m_dWert1 = 0.0; // chosen first dimension, m
    double m_dWert2 = 0.0; // chosen second side, m
    int m_bGeaendert = 0;  // the file's entries changed
    // The file was written by this dialog (whatever it ended with): the opener reloads its table.
    bool m_bDateiGeschrieben = false;
    std::filesystem::path m_strDatei;
    std::string m_szForm;  // "R", "Q" or "O"
    int m_nAnzahl = 0;     // entries after filling

protected:
    void OnInitDialog() override;

private:
    // Adds an entry; message 89 and false when the list refuses it.
    bool Hinzu(const std::string& text);

    CQuerschnTab* m_pQuerschn;
    CTabListe* m_pListe = nullptr;
};

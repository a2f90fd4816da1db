#pragma once
// "Allgemeine Voreinstellungen": program-wide calculation switches kept in the application INI
// file, and the data folder. Always opens in restrictive mode, which fixes the input limits to
// "Standard" and switches condensation heat and gas-constant interpolation off.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/CISCDialog.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class CDlgVoreinstellung : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 88;  // also its help topic

    explicit CDlgVoreinstellung(QWidget* pParent = nullptr);

    // Ends with OK; writes nothing (SchreibeIni does, once the change is agreed to).
    void SaveAndClose() override;
    // Ended without OK: the calculation mode and the input limits are as before the dialog.
    void done(int nErgebnis) override;
    void OnBerechnungsart();
    void OnDatenpfad();
    // Shows the data folder in use beside "&Datenpfad...".
    void ZeigeDatenOrdner();

    // The values of the nine check boxes' members, in a fixed order: what OK chose.
    std::array<int, 9> Einstellungen() const;
    // The settings that differ between two choices of Einstellungen(), one line each with the box's
    // label and its state before and after ("…: ein → aus").
    static std::vector<std::string> Aenderungen(const std::array<int, 9>& vorher, const std::array<int, 9>& nachher);
    // Writes a choice of Einstellungen(), the calculation mode and the input limits to the settings
    // file, all in one edit. A failure is said once, with the file and the reason; the choice then
    // holds until the program ends. False: not stored.
    static bool SchreibeIni(const std::array<int, 9>& einstellungen, bool bRestriktiv, int nGrenzen);

    // The chosen folder without a final separator; the root keeps its own.
    static std::string OhneEndTrenner(std::string pfad);

    // The folder browser; replaceable (tests). Empty string: cancelled.
    std::function<std::string(const std::string& titel)> m_ordnerWahl;

    int m_nKondensat = 0;
    int m_nGaskonstante = 0;
    int m_nSchichten = 1;
    int m_nHose = 1;
    int m_nStroemSicherung = 1;
    int m_nDIN18160 = 0;
    int m_nPwuModus = 0;
    int m_nRSVariante = 1;
    int m_nEN13384A3 = 0;

    // The controls (tests, shots).
    QRadioButton* m_pKeine = nullptr;
    QRadioButton* m_pRestriktiv = nullptr;
    QGroupBox* m_pGrenzenBox = nullptr;
    QRadioButton* m_apGrenzen[3] = {};
    QCheckBox* m_pGaskonstante = nullptr;
    QCheckBox* m_pSchichten = nullptr;
    QCheckBox* m_pHose = nullptr;
    QCheckBox* m_pKondensat = nullptr;
    QCheckBox* m_pStroemSicherung = nullptr;
    QCheckBox* m_pDIN18160 = nullptr;
    QCheckBox* m_pPwuModus = nullptr;
    QCheckBox* m_pRSVariante = nullptr;
    QCheckBox* m_pEN13384A3 = nullptr;
    // "Datenpfad: <folder>": the data folder the open and save dialogs use.
    QLabel* m_pDatenOrdner = nullptr;

protected:
    void OnInitDialog() override;

private:
    // The program's mode and limits when the dialog was made; the dialog changes them as it goes.
    bool m_bRestriktivVorher = true;
    int m_nGrenzenVorher = 0;
    // The check boxes and their members.
    std::array<std::pair<QCheckBox*, int*>, 9> Felder();
    void LadeFelder();
    void LeseFelder();
};

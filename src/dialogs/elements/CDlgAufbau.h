#pragma once
// "Aufbau Abgasanlage" (template 490), page 0 of the layout: operation mode, wet operation,
// combustion-air supply, position, arrangement tree, chimney sections, top piece, exhaust-air layout
// and air-transfer opening of the layout's working copy, and the named variants of the VARIANTE
// table (save, apply, delete).
#include <functional>
#include <optional>
#include <string>

#include "dialogs/elements/CBrnDialog.h"

class CAufBauE;
class CBrantelDoc;
class CVarianteTab;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgAufbau : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 490;
    enum : int {
        IDC_BETRIEBSWEISE = 1666, IDC_FEUCHT = 1667, IDC_ZULUFT = 1668, IDC_LAGE = 1669, IDC_VARIANTE = 1670,
        IDC_ANORDNUNG = 1671, IDC_VARIANTE_SPEICHERN = 1672, IDC_ABSCHNITTE = 1674, IDC_AUFSATZ = 1675,
        IDC_ABGASABLUFT = 1320, IDC_UEBERSTROEM = 1321, IDC_UEBERSTROEM_LABEL = 1677, IDC_VARIANTE_LOESCHEN = 1537,
    };
    static constexpr int kRaumluftunabhaengig = 0x20010130;  // the first code of the room-sealed tree
    static constexpr int kRaumluftabhaengig = 0x10000000;

    // The name for a new variant (the dialog "Variante definieren"); nothing when cancelled.
    static std::function<std::optional<std::string>(QWidget*)> s_fnVarianteName;

    CDlgAufbau(CAufBauE& kopie, CBrantelDoc* pDoc);
    ~CDlgAufbau() override;

    void OnBetriebsweise();
    void OnZuluft();
    void OnVarianteGewaehlt();
    void OnBaumAuswahl(QTreeWidgetItem* neu);
    void OnVarianteSpeichern();
    void OnVarianteLoeschen();
    void UpdateUeberstroem();
    void VergissVariante();

    QComboBox* Liste(int nId) const;
    QTreeWidget* Baum() const { return m_pBaum; }
    QTreeWidgetItem* BaumItem(int nCode) const;
    void reject() override;
    // F2 on the variant list: the chosen variant becomes the default of new layouts.
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    bool m_bVariantenGeloescht = false;
    bool m_bVarianteAktiv = false;
    bool m_bBaumFuellen = false;
    QTreeWidgetItem* m_hBaumItem = nullptr;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    void FuelleBaum();
    void FuelleVarianten();
    void WendeVarianteAn();
    void WaehleBaumItem(int nCode);
    static CVarianteTab* Tabelle();

    CAufBauE& m_Aufbau;
    CBrantelDoc* m_pDoc;
    QTreeWidget* m_pBaum = nullptr;
};

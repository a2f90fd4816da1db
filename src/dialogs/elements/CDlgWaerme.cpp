/*
 * Edits a working copy of a heat generator. In four rows one edit serves two alternative values,
 * such as output or volume flow; flags in the copy choose, ShowFeldPaar points the edits at the
 * chosen ones, and Umschalten flips the flag. Handlers read the controls with ExchangeWerte(true),
 * change the copy or the registration and show the result with ExchangeWerte(false). Manufacturers
 * and types come from the database by fuel; a chosen or found record goes through ReadWaermeDB and
 * OnDatenUebernommen. The database is opened in the constructor and released in the destructor.
 */
#include "dialogs/elements/CDlgWaerme.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "database/WaermeDBSperre.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/elements/CDlgCalcMassenstrom.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "dialogs/elements/WrzListen.h"
#include "dialogs/elements/WrzSpeichern.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "exchange/FeuerstaettenText.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CRechnen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CBitmapButton.h"
#include "ui/CComboWrzTyp.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {

enum : int {
    IDC_HERSTELLER = 107, IDC_TYP = 108, IDC_BAUJAHR = 109, IDC_CENR = 110, IDC_BESCHREIBUNG = 1594,
    IDC_BRENNSTOFF = 123, IDC_QFORM = 121, IDC_KONZ = 1216,
    IDC_TEILLAST = 128, IDC_EINSTELLWERT = 1324, IDC_MITPFMAX = 1772,
    IDC_LBL_LEISTUNG = 1036, IDC_LBL_ETA = 1037, IDC_LBL_CO2 = 1038, IDC_LBL_PW = 1046,
    IDC_QN = 1035, IDC_QN_TL = 124, IDC_QN_EW = 130, IDC_EH_QN = 129,
    IDC_ETA = 103, IDC_ETA_TL = 106, IDC_ETA_EW = 131, IDC_EH_ETA = 1042,
    IDC_CO2 = 101, IDC_CO2_TL = 114, IDC_CO2_EW = 132, IDC_EH_CO2 = 1570,
    IDC_M = 111, IDC_M_TL = 115, IDC_M_EW = 133, IDC_EH_M = 1039,
    IDC_TW = 112, IDC_TW_TL = 116, IDC_TW_EW = 134, IDC_EH_TW = 1040,
    IDC_PW = 113, IDC_PW_TL = 117, IDC_PW_EW = 135, IDC_EH_PW = 1041,
    IDC_PFMAX = 1071, IDC_PFMAX_TL = 1072, IDC_EH_PFMAX = 1047,
    IDC_BETA = 1070,
    IDC_LBL_DHW = 125, IDC_DHW = 120, IDC_EH_DHW = 1043, IDC_LBL_L2 = 126, IDC_L2 = 122, IDC_EH_L2 = 127,
    IDC_LBL_DHA = 1584, IDC_DHA = 136, IDC_EH_DHA = 137,
    IDC_FEUBR = 1044, IDC_FEUH = 104, IDC_WRZSAVE = 1238, IDC_WRZSEARCH = 1239, IDC_WRZINFO = 1645, IDC_CALCM = 1750,
    IDC_GRUPPE_TYP = 1310, IDC_GRUPPE_DATEN = 1311, IDC_GRUPPE_STUTZEN = 1312,
    IDC_LBL_UEBERDRUCK_IST = 1048, IDC_EH_UEBERDRUCK_IST = 1045, IDC_BILD = 1641,
};
constexpr int kUeberdruckIst[3] = {118, 138, 139};  // full load, part load, setting value
constexpr long IDB_WAERME = 10, IDB_WAERME_KONZENTRISCH = 11;  // pictures of the picture table
// Why the setting-value column takes nothing while its switch is off.
constexpr const char* kEinstellwertAus =
    "Die Einstellwerte zählen nur mit \"Einstellwert\"; ohne ihn rechnet die Feuerstätte mit Volllast.";

enum : int {
    IDS_NORMVOLUMENSTROM = 12, IDS_NENNLEISTUNG = 13, IDS_FEUERUNGSLEISTUNG = 14, IDS_WIRKUNGSGRAD = 15,
    IDS_O2 = 16, IDS_CO2 = 17, IDS_UEBERDRUCK = 18, IDS_FOERDERDRUCK = 19, IDS_NORMKESSEL = 20,
    IDS_FEUERRAUM_BREITE = 21, IDS_FEUERRAUM_HOEHE = 22, IDS_BETRIEBSVOLUMENSTROM = 1080,
    IDS_MF_VOLUMENSTROM = 10007, IDS_MF_UEBERDRUCK = 10008, IDS_MAX_UNTERDRUCK = 10933, IDS_MIN_UEBERDRUCK = 10934,
    IDS_DURCHMESSER = 8, IDS_LICHTE_WEITE = 9, IDS_LICHTE_WEITE_1 = 10, IDS_LICHTE_WEITE_2 = 11,
    IDS_PROMPT_F2_F4 = 57, IDS_PROMPT_F4 = 266, IDS_PROMPT_HERSTELLER = 10712, IDS_PROMPT_TYP = 10716,
    IDS_PROMPT_HERSTELLER_FREI = 10711, IDS_PROMPT_TYP_FREI = 10713, IDS_PROMPT_HILFE = 40,
    IDS_FORM_RUND = 196, IDS_FORM_OVAL = 199, IDS_KONZENTRISCH = 10958, IDS_SEPARAT = 10907,
    IDS_DRUCKART_GEAENDERT = 19869,
};

// Manufacturer and type take free text in their twins: an editable field with its frame.
template <class Combo>
class FreiCombo : public Combo {
public:
    typename Combo::EditStil GetEditStyle() const override { return {false, true, true}; }
};

// Calls a function when the watched window is shown or hidden (the type list's drop-down).
class SichtWaechter : public QObject {
public:
    // The parent owns the watcher, so with the page as parent a function that captures the page
    // goes when the page does.
    SichtWaechter(QObject* pParent, std::function<void(bool)> fn) : QObject(pParent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Show passes true and hide false; the event itself goes on to the watched window.
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) m_fn(e->type() == QEvent::Show);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool)> m_fn;
};

void Meldung(int nString)
{
    brn::Messages().Show(brn::LoadString(nString), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
}

// A push button beside a list that never takes Enter from the page.
QPushButton* Knopf(QWidget* pDlg, int nId, const char* text, const char* tip)
{
    auto* b = new QPushButton(QString::fromUtf8(text), pDlg);
    SetControlId(b, nId);
    b->setAutoDefault(false);
    b->setToolTip(QString::fromUtf8(tip));
    return b;
}

// A database button: its pictures by name, its text the fallback and the name for the keyboard.
CBitmapButton* BildKnopf(QWidget* pDlg, int nId, const char* text, const char* tip, const char* bild)
{
    auto* b = new CBitmapButton(pDlg);
    SetControlId(b, nId);
    b->setText(QString::fromUtf8(text));
    b->setToolTip(QString::fromUtf8(tip));
    b->AutoLoad(bild);
    return b;
}

}  // namespace

// Hooks to be filled from outside; an empty one switches its feature off: no notice is asked, and
// the search or information button is disabled. The mass-flow hook alone has a default, the dialog
// below.
std::function<int(QWidget*)> CDlgWaerme::s_fnHaftung;
std::function<long(QWidget*, int, const std::string&)> CDlgWaerme::s_fnWrzSuche;
std::function<void(QWidget*, long)> CDlgWaerme::s_fnHrstInfo;
std::function<bool(QWidget*, CCalcMassenstrom&)> CDlgWaerme::s_fnMassenstrom = [](QWidget* pParent,
                                                                                   CCalcMassenstrom& calc) {
    CDlgCalcMassenstrom dlg(pParent);
    // The dialog works on its own calculator; only an accepted dialog copies it back, so a cancel
    // leaves the caller's figures as they were.
    dlg.m_Calc.Copy(calc);
    if (dlg.exec() != QDialog::Accepted) return false;
    calc.Copy(dlg.m_Calc);
    return true;
};

void CDlgWaerme::ParseWertEinheit(const std::string& text, CWerte& wert)
{
    brn::feuerstaette::ParseWertEinheit(text, wert);
}

// The order matters: plain controls first, then the typed fields bound over them by id, then the
// list connections, which look the bound controls up again through Liste. The table opened here is
// given back in the destructor.
CDlgWaerme::CDlgWaerme(CWaerme& kopie, CBrantelDoc* pDoc, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_Waerme(kopie), m_pDoc(pDoc)
{
    m_nHilfeId = 130;
    m_nStatusAnfang = kopie.m_nStatus;
    Datenbank().OpenWaermeDB(1);
    auto* haupt = new QVBoxLayout(this);
    auto label = [this](int nId, const QString& text) {
        auto* l = new QLabel(text, this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };

    // Manufacturer and type.
    auto* gTyp = new QGroupBox(QString::fromUtf8("Hersteller/Typ"), this);
    SetControlId(gTyp, IDC_GRUPPE_TYP);
    auto* gridTyp = new QGridLayout(gTyp);
    auto* brst = new QComboBox(this);
    SetControlId(brst, IDC_BRENNSTOFF);
    gridTyp->addWidget(label(0, QString::fromUtf8("B&rennstoffart")), 0, 0);
    gridTyp->addWidget(brst, 0, 1, 1, 6);  // up to the buttons' right edge: fuel names are long
    const struct { int id; const char* text; } texte[] = {
        {IDC_HERSTELLER, "&Hersteller"}, {IDC_TYP, "T&ype"}, {IDC_CENR, "CENR"},
        {IDC_BAUJAHR, "B&au-/Erfassungsjahr"}, {IDC_BESCHREIBUNG, "Beschreibung"},
    };
    int r = 1;
    for (const auto& t : texte) {
        gridTyp->addWidget(label(0, QString::fromUtf8(t.text)), r, 0);
        if (t.id == IDC_HERSTELLER || t.id == IDC_TYP) {
            // Lists of the heat-generator table that also take a text typed by hand.
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            SetControlId(c, t.id);
            gridTyp->addWidget(c, r, 1, 1, 3);
            if (t.id == IDC_HERSTELLER) {
                auto* info = BildKnopf(this, IDC_WRZINFO, "Info", "Informationen über Hersteller.", "WRZINFO_");
                connect(info, &QAbstractButton::clicked, this, &CDlgWaerme::OnWrzInfo);
                gridTyp->addWidget(info, r, 4);
            } else {
                auto* speichern = BildKnopf(this, IDC_WRZSAVE, "Speichern", "Wärmeerzeugerdaten in Datenbank speichern.",
                                           "WRZSAVE_");
                connect(speichern, &QAbstractButton::clicked, this, &CDlgWaerme::OnWrzSave);
                gridTyp->addWidget(speichern, r, 4);
                auto* suchen = BildKnopf(this, IDC_WRZSEARCH, "Suchen", "Feuerstätte suchen.", "WRZSEARCH_");
                connect(suchen, &QAbstractButton::clicked, this, &CDlgWaerme::OnWrzSearch);
                gridTyp->addWidget(suchen, r, 5);
                BaueUebernahmeKnoepfe(gridTyp);
            }
            ++r;
        } else {
            gridTyp->addWidget(edit(t.id), r++, 1, 1, 6);  // to the right edge of the buttons
        }
    }
    // The text fields take the width the buttons leave: makers and types have long names.
    for (int c = 1; c <= 3; ++c) gridTyp->setColumnStretch(c, 1);
    haupt->addWidget(gTyp);

    // Firing data: three columns.
    auto* gDaten = new QGroupBox(QString::fromUtf8("Feuerungstechnische Daten"), this);
    SetControlId(gDaten, IDC_GRUPPE_DATEN);
    auto* grid = new QGridLayout(gDaten);
    grid->addWidget(label(0, "Volllast"), 0, 1);
    auto* teil = new QCheckBox(QString::fromUtf8("Tei&llast"), this);
    SetControlId(teil, IDC_TEILLAST);
    teil->setToolTip(QString::fromUtf8("Ausgewählt, Berechnung mit Teillast."));
    auto* ew = new QCheckBox("Einstellwert", this);
    SetControlId(ew, IDC_EINSTELLWERT);
    ew->setToolTip(QString::fromUtf8("Ausgewählt, Kessel auf Leistung X kW eingestellt."));
    grid->addWidget(teil, 0, 2);
    grid->addWidget(ew, 0, 3);
    auto* calcM = Knopf(this, IDC_CALCM, "m", "");
    calcM->setToolTip({});
    calcM->hide();
    connect(calcM, &QPushButton::clicked, this, &CDlgWaerme::OnMassenstrom);
    grid->addWidget(calcM, 0, 4);
    // One entry is one grid row: caption id, caption, the edits for full load, part load and
    // setting value, and the unit's id. A caption id of 0 marks a row that has no partner value
    // and is not renamed.
    const struct { int lbl; const char* text; int e[3]; int eh; } zeilen[] = {
        {IDC_LBL_LEISTUNG, "&Nennwärmeleistung", {IDC_QN, IDC_QN_TL, IDC_QN_EW}, IDC_EH_QN},
        {IDC_LBL_ETA, "Wirkungs&grad", {IDC_ETA, IDC_ETA_TL, IDC_ETA_EW}, IDC_EH_ETA},
        {IDC_LBL_CO2, "Volumenkonzentration CO&2", {IDC_CO2, IDC_CO2_TL, IDC_CO2_EW}, IDC_EH_CO2},
        {0, "Abgas&massenstrom", {IDC_M, IDC_M_TL, IDC_M_EW}, IDC_EH_M},
        {0, "Abgas&temperatur", {IDC_TW, IDC_TW_TL, IDC_TW_EW}, IDC_EH_TW},
        {IDC_LBL_PW, "&Förderdruck", {IDC_PW, IDC_PW_TL, IDC_PW_EW}, IDC_EH_PW},
    };
    r = 1;
    for (const auto& z : zeilen) {
        grid->addWidget(label(z.lbl, QString::fromUtf8(z.text)), r, 0);
        for (int i = 0; i < 3; ++i) grid->addWidget(edit(z.e[i]), r, 1 + i);
        grid->addWidget(label(z.eh, {}), r, 4);
        ++r;
    }
    // The over-pressure the appliance had in the last calculation: shown only after one.
    grid->addWidget(label(IDC_LBL_UEBERDRUCK_IST, QString::fromUtf8("tatsächlicher Überdruck")), r, 0);
    // Six rows counted from 1 leave r at 7, so this row comes right below the draught.
    for (int i = 0; i < 3; ++i) grid->addWidget(edit(kUeberdruckIst[i]), r, 1 + i);
    grid->addWidget(label(IDC_EH_UEBERDRUCK_IST, QStringLiteral("Pa")), r++, 4);
    // The fire opening of an open fireplace takes the places of output and efficiency, in the tab
    // order as well.
    for (auto [nId, nStatt, nZeile] : {std::tuple{IDC_FEUBR, IDC_QN, 1}, std::tuple{IDC_FEUH, IDC_ETA, 2}}) {
        QWidget* e = edit(nId);
        // Rows 1 and 2 of column 1 already hold the output and efficiency edits. Two widgets
        // therefore share a cell, and the page must show at most one of them.
        grid->addWidget(e, nZeile, 1);
        QWidget::setTabOrder(GetDlgItem(nStatt), e);
    }
    auto* pfmax = new QCheckBox(QString::fromUtf8("max. zulässiger Unterdruck"), this);
    SetControlId(pfmax, IDC_MITPFMAX);
    grid->addWidget(pfmax, r, 0);
    grid->addWidget(edit(IDC_PFMAX), r, 1);
    grid->addWidget(edit(IDC_PFMAX_TL), r, 2);
    grid->addWidget(label(IDC_EH_PFMAX, {}), r++, 4);
    grid->addWidget(label(0, QString::fromUtf8("Verhältnis Luft-/Abgasm&enge")), r, 0);
    grid->addWidget(edit(IDC_BETA), r++, 1);
    haupt->addWidget(gDaten);

    // Flue outlet and air connection.
    auto* gStutzen = new QGroupBox(QString::fromUtf8("Abgasstutzen"), this);
    SetControlId(gStutzen, IDC_GRUPPE_STUTZEN);
    auto* gridS = new QGridLayout(gStutzen);
    auto* form = new QComboBox(this);
    SetControlId(form, IDC_QFORM);
    form->addItems({"rund", "quadratisch", "rechteckig"});
    gridS->addWidget(label(0, QString::fromUtf8("Abgas. &Querschnittsform")), 0, 0);
    gridS->addWidget(form, 0, 1);
    gridS->addWidget(label(IDC_LBL_DHW, QString::fromUtf8("&Durchmesser")), 1, 0);
    gridS->addWidget(edit(IDC_DHW), 1, 1);
    gridS->addWidget(label(IDC_EH_DHW, "m"), 1, 2);
    gridS->addWidget(label(IDC_LBL_L2, QString::fromUtf8("lichte Weite &2")), 2, 0);
    gridS->addWidget(edit(IDC_L2), 2, 1);
    gridS->addWidget(label(IDC_EH_L2, "m"), 2, 2);
    auto* konz = new QComboBox(this);
    SetControlId(konz, IDC_KONZ);
    konz->addItems({"-", "konzentrisch", "separat"});
    gridS->addWidget(label(0, QString::fromUtf8("Verbrennungsluftanschluss")), 3, 0);
    gridS->addWidget(konz, 3, 1);
    gridS->addWidget(label(IDC_LBL_DHA, QString::fromUtf8("Durchm. Verbrennungsluft. (2)")), 4, 0);
    gridS->addWidget(edit(IDC_DHA), 4, 1);
    gridS->addWidget(label(IDC_EH_DHA, "m"), 4, 2);
    gridS->setColumnStretch(3, 1);
    // The outlet's picture: plain or concentric, after the layout.
    auto* bild = new QFrame(this);
    SetControlId(bild, IDC_BILD);
    // The frame only reserves the place; paintEvent draws the picture for the id IDC_BILD.
    bild->setFixedSize(160, 120);
    gridS->addWidget(bild, 0, 4, 5, 1, Qt::AlignRight | Qt::AlignVCenter);
    haupt->addWidget(gStutzen);
    haupt->addStretch(1);

    // Binding puts the typed fields in place; values that share an edit with their pair partner
    // bind the edit once and point it at the shown member later.
    CWaerme& w = m_Waerme;
    // Vol, Qf, O2, Pwu and L1 are not in this list: they have no edit of their own and reach the
    // page through Setze, which points the partner's edit at them.
    for (CWerte* p : std::initializer_list<CWerte*>{&w.CENR, &w.Baujahr, &w.Qn, &w.Qn_TL,
                                                    &w.Qn_EW, &w.Eta, &w.Eta_TL, &w.Eta_EW, &w.CO2, &w.CO2_TL,
                                                    &w.CO2_EW, &w.M, &w.M_TL, &w.M_EW, &w.Tw, &w.Tw_TL, &w.Tw_EW,
                                                    &w.Pw, &w.Pw_TL, &w.Pw_EW, &w.PfMax, &w.PfMax_TL, &w.Beta,
                                                    &w.Dhw, &w.L2, &w.Dha, &w.FeuBr, &w.FeuH})
        (new CParsedEdit)->BindWert(p, this);
    // With Mehrfachbelegung the description is not bound, and OnInitDialog leaves it unregistered
    // under the same condition; the two tests must stay alike.
    if (!IstMehrfach()) (new CParsedEdit)->BindWert(&w.Beschreibung, this);
    for (int i = 0; i < 3; ++i) {
        // These three values belong to the page, not to the heat generator, so showing a result
        // writes nothing into the copy.
        m_cwdUeberdruckIst[i].Init(static_cast<unsigned short>(kUeberdruckIst[i]), 0, IDS_PROMPT_HILFE, WT_HILFE,
                                   EA_ZAHL, EH_PA, EH_PA, IDC_EH_UEBERDRUCK_IST, WS_VORSCHLAG, 0, 0.0, 0.0);
        (new CParsedEdit)->BindWert(&m_cwdUeberdruckIst[i], this);
    }
    // Manufacturer and type: the lists of the heat-generator table, or by F6 free entry in a twin edit.
    w.Hersteller.m_nPromptID = IDS_PROMPT_HERSTELLER;
    // The manufacturer takes the preset key and the type does not; OnZidMsg stores the preset
    // manufacturer, and OnInitDialog offers it to a new heat generator.
    w.Hersteller.m_nTasten = WT_HILFE | WT_VOREINSTELLUNG | WT_AUSWAHL | WT_EINGABE;
    w.Typ.m_nPromptID = IDS_PROMPT_TYP;
    w.Typ.m_nTasten = WT_HILFE | WT_AUSWAHL | WT_EINGABE;
    auto* hersteller = new FreiCombo<CMyComboBox>;
    hersteller->m_bEntfLoescht = 1;
    // InDatenbank picks the side shown first, list or free entry. Manufacturer and type get the
    // same answer, as ListeOderFrei switches them together.
    hersteller->BindWert(&w.Hersteller, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, w.InDatenbank != 0,
                         IDS_PROMPT_HERSTELLER_FREI, WT_HILFE | WT_VOREINSTELLUNG | WT_EINGABE, true);
    auto* typ = new FreiCombo<CComboWrzTyp>;
    typ->m_bEntfLoescht = 1;
    typ->BindWert(&w.Typ, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, w.InDatenbank != 0, IDS_PROMPT_TYP_FREI,
                  WT_HILFE | WT_EINGABE, true);
    for (CMyComboBox* c : {static_cast<CMyComboBox*>(hersteller), static_cast<CMyComboBox*>(typ)})
        c->setInsertPolicy(QComboBox::NoInsert);
    // The fixed lists: F2 keeps fuel and outlet form as presets, F4 opens the list.
    for (auto [pWert, nPrompt, nTasten] :
         {std::tuple<CWShort*, int, int>{&w.Brennstoff, IDS_PROMPT_F2_F4, WT_HILFE | WT_VOREINSTELLUNG | WT_AUSWAHL},
          {&w.QForm, IDS_PROMPT_F2_F4, WT_HILFE | WT_VOREINSTELLUNG | WT_AUSWAHL},
          {&w.Konz, IDS_PROMPT_F4, WT_HILFE | WT_AUSWAHL}}) {
        pWert->m_nPromptID = static_cast<unsigned short>(nPrompt);
        pWert->m_nTasten = static_cast<unsigned short>(nTasten);
        (new CMyComboBox)->BindWert(pWert, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, pWert->m_nTasten);
    }
    for (int id : {IDC_GRUPPE_TYP, IDC_GRUPPE_DATEN, IDC_GRUPPE_STUTZEN}) AddHighlightId(id);

    // The clicked signal does not come from setChecked, so DatenAustausch can set the boxes
    // without starting a handler.
    connect(teil, &QCheckBox::clicked, this, &CDlgWaerme::OnTeillast);
    connect(ew, &QCheckBox::clicked, this, &CDlgWaerme::OnEinstellwert);
    connect(pfmax, &QCheckBox::clicked, this, &CDlgWaerme::OnMitPfMax);
    connect(Liste(IDC_BRENNSTOFF), &QComboBox::activated, this, &CDlgWaerme::OnBrennstoff);
    connect(Liste(IDC_QFORM), &QComboBox::activated, this, &CDlgWaerme::OnQForm);
    connect(Liste(IDC_KONZ), &QComboBox::activated, this, &CDlgWaerme::OnKonz);
    connect(Liste(IDC_HERSTELLER), &QComboBox::activated, this, &CDlgWaerme::OnSelchangeHersteller);
    connect(Liste(IDC_TYP), &QComboBox::activated, this, &CDlgWaerme::OnSelchangeTyp);
    // Entering a list of a new heat generator opens it.
    m_fokusVerbindung = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        // Only a step from outside into a list counts. A move between a list and its own line edit
        // has both ends inside, so it does not open the drop-down a second time.
        auto in = [](const QWidget* c, const QWidget* w) { return c && w && (w == c || c->isAncestorOf(w)); };
        for (int nId : {IDC_HERSTELLER, IDC_TYP}) {
            const QWidget* c = GetDlgItem(nId);
            if (in(c, neu) && !in(c, alt)) nId == IDC_HERSTELLER ? OnHerstellerFocus() : OnTypFocus();
        }
    });
    // The type list's drop-down shows the record information beside it.
    typ->view()->window()->installEventFilter(
        new SichtWaechter(this, [this](bool bAuf) { bAuf ? OnTypDropDown() : OnCloseupTyp(); }));
    // The labels' mnemonics lead to their fields.
    brn::ui::SetzeKurzwahlPartner(this);
}

// Closes in a fixed order: the focus watch, the window, a pending pack, and the table last, since
// packing needs it open. Packing can renumber records, and the lists and m_nLetzterSatz hold
// record numbers while the page lives, so it must not run earlier.
CDlgWaerme::~CDlgWaerme()
{
    // The focus moves while the bases take the fields down: no list of this page is asked then.
    disconnect(m_fokusVerbindung);
    hide();
    if (m_bPacken)
        if (CWaermeDBTab* pTab = Datenbank().m_pWAERMEDB.get(); pTab && pTab->IsOpen()) pTab->GetData()->Pack();
    Datenbank().OpenWaermeDB(0);
}

CParsedEdit* CDlgWaerme::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }
QComboBox* CDlgWaerme::Liste(int nId) const { return qobject_cast<QComboBox*>(GetDlgItem(nId)); }
QCheckBox* CDlgWaerme::Schalter(int nId) const { return qobject_cast<QCheckBox*>(GetDlgItem(nId)); }

bool CDlgWaerme::IstMehrfach() const { return m_pDoc && m_pDoc->Mehrfachbelegung != 0; }
int CDlgWaerme::Feuerstaette() const { return m_Waerme.Aufbau ? m_Waerme.Aufbau->Feuerstaette.m_sW : 0; }

// Removing first keeps the value registered once, however often a handler runs.
void CDlgWaerme::Binde(CWerte& w)
{
    RemoveWert(&w);
    AddWert(&w);
}

// Moves a shared edit to the given value and registers it. The partner that held the edit before
// is not taken out here; the caller does that, as ShowFeldPaar and OnQForm do.
void CDlgWaerme::Setze(int nEdit, CWerte& w)
{
    if (CParsedEdit* e = Edit(nEdit)) e->m_pWert = &w;
    Binde(w);
}

void CDlgWaerme::Zeige(int nId, bool bAn)
{
    if (QWidget* c = GetDlgItem(nId)) c->setVisible(bAn);
}

// Serves labels and check boxes alike, since the caption of the limit row is a check box; a
// missing control is passed over.
void CDlgWaerme::Beschrifte(int nId, int nString)
{
    if (QWidget* c = GetDlgItem(nId)) {
        const QString t = QString::fromStdString(brn::LoadString(nString));
        if (auto* l = qobject_cast<QLabel*>(c)) l->setText(t);
        if (auto* b = qobject_cast<QCheckBox*>(c)) b->setText(t);
    }
}

// Sets the page up in a fixed order: the notice first, then the registration for the kind of
// appliance, the lists, the enabling, and last the handlers that exchange values.
void CDlgWaerme::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_bKeinAustausch = 1;
    CWaerme& w = m_Waerme;
    // May take the database away and clear InDatenbank, so it has to run before the code below
    // asks for either.
    Haftung();
    if (IstMehrfach())
        setWindowTitle(windowTitle() +
                       QString::fromStdString(brn::FormatString(1063, w.m_nBelegung, w.m_nPosition)));

    // Every value the page shows in a fixed place.
    for (CWerte* p : std::initializer_list<CWerte*>{&w.CENR, &w.Baujahr, &w.M, &w.M_TL,
                                                    &w.M_EW, &w.Tw, &w.Tw_TL, &w.Tw_EW, &w.PfMax, &w.PfMax_TL,
                                                    &w.Beta, &w.Dha})
        AddWert(p);
    if (!IstMehrfach()) AddWert(&w.Beschreibung);
    Zeige(IDC_FEUBR, false);
    Zeige(IDC_FEUH, false);
    for (int id : std::initializer_list<int>{IDC_LBL_UEBERDRUCK_IST, IDC_EH_UEBERDRUCK_IST, kUeberdruckIst[0],
                                              kUeberdruckIst[1], kUeberdruckIst[2]})
        Zeige(id, false);
    if (!IstMehrfach()) ZeigeUeberdruckIst();

    const int art = Feuerstaette();
    // A heat generator counts as new only with status 0 and without values handed over; the ini
    // presets are applied to a new one alone and so do not overwrite existing input.
    const bool bNeu = w.m_nStatus == 0 && !m_bVorbelegt;
    if (bNeu) {
        w.Brennstoff.m_sW = static_cast<short>(brn::AppIni().GetInt("WRZ", "Brst", 1));
        // The mass-flow calculator follows the preset fuel. Its heating value comes from the row
        // of the current fuel, so the fuel is set first.
        w.Massenstromrechner.BrennstoffIndex = w.Brennstoff.m_sW;
        w.Massenstromrechner.Heizwert.m_dW = w.GetBrennstoffZeile().HU;
        // The preset fills an empty manufacturer; one typed or handed over before stays.
        if (w.Hersteller.m_cs.empty()) w.Hersteller.m_cs = brn::AppIni().GetString("WRZ", "Default", "");
    }
    // An open fireplace has a fire opening instead of output and efficiency. It does not go
    // through ShowFeldPaare, which would put output or volume flow back on the page, so CO2 and
    // draught are registered by hand.
    if (art == 1) {
        if (bNeu) w.Brennstoff.m_sW = 3;
        Schalter(IDC_TEILLAST)->setEnabled(false);
        Schalter(IDC_EINSTELLWERT)->setEnabled(false);
        for (CWerte* p : std::initializer_list<CWerte*>{&w.Qn, &w.Qn_TL, &w.Qn_EW, &w.Qf, &w.Qf_TL, &w.Qf_EW, &w.Eta,
                                                        &w.Eta_TL, &w.Eta_EW})
            RemoveWert(p);
        AddWert(&w.FeuBr);
        AddWert(&w.FeuH);
        Beschrifte(IDC_LBL_LEISTUNG, IDS_FEUERRAUM_BREITE);
        Beschrifte(IDC_LBL_ETA, IDS_FEUERRAUM_HOEHE);
        Zeige(IDC_QN, false);
        Zeige(IDC_ETA, false);
        Zeige(IDC_FEUBR, true);
        Zeige(IDC_FEUH, true);
        for (CWerte* p : std::initializer_list<CWerte*>{&w.CO2, &w.CO2_TL, &w.CO2_EW, &w.Pw, &w.Pw_TL, &w.Pw_EW})
            AddWert(p);
    } else {
        // This kind starts new with the standard volume flow as its input and has CO2, efficiency,
        // firing power and draught marked as entered, for full and part load.
        if (art == 3) {
            Schalter(IDC_EINSTELLWERT)->setEnabled(false);
            if (bNeu) {
                w.VolFlag = 1;
                for (CWerte* p : std::initializer_list<CWerte*>{&w.CO2, &w.CO2_TL, &w.Eta, &w.Eta_TL, &w.Qf, &w.Qf_TL,
                                                                &w.Pw, &w.Pw_TL})
                    p->m_nStatus = WS_EINGABE;
            }
        }
        ShowFeldPaare();
    }

    // Unit labels of the rows without a pair partner.
    for (auto [nId, pWert] : {std::pair<int, CWerte*>{IDC_EH_M, &w.M}, {IDC_EH_TW, &w.Tw}, {IDC_EH_PFMAX, &w.PfMax},
                              {IDC_EH_DHW, &w.Dhw}, {IDC_EH_L2, &w.L2}, {IDC_EH_DHA, &w.Dha}})
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nId)))
            l->setText(QString::fromStdString(EinheitListe().GetEinheitName(pWert->m_nEinheit)));

    // With a language code the fixed lists come from the string table, the outlet forms with "oval".
    if (!brn::AppIni().GetString("Global", "SprachKZ", "").empty()) {
        // The string table gives four shapes, 196 to 199, where the constructor's list has three.
        FillComboFromStrings(IDC_QFORM, IDS_FORM_RUND, IDS_FORM_OVAL);
        if (QComboBox* konz = Liste(IDC_KONZ)) {
            konz->clear();
            konz->addItem(QStringLiteral("-"));
            for (int id : {IDS_KONZENTRISCH, IDS_SEPARAT}) konz->addItem(QString::fromStdString(brn::LoadString(id)));
        }
    }

    auto* brst = qobject_cast<QComboBox*>(GetDlgItem(IDC_BRENNSTOFF));
    const BrennstoffTabelle& tab = Brennstoffe();
    // The list position is the row index of the fuel table and also the number stored in
    // Brennstoff, so the rows must be added in table order.
    for (int i = 0; i <= tab.count; ++i) brst->addItem(QString::fromStdString(brn::LoadString(tab.rows[i].RESID)));

    // Saving needs the open table, searching the table and a hook, and the information button only
    // a hook, though it is hidden in free entry.
    const bool bTabelle = Datenbank().m_pWAERMEDB && Datenbank().m_pWAERMEDB->IsOpen();
    for (int nId : {IDC_HERSTELLER, IDC_TYP})
        if (auto* c = dynamic_cast<CMyComboBox*>(GetDlgItem(nId))) {
            // The notice may have refused the table after the lists were bound.
            if (w.InDatenbank == 0) c->ShowEdit(true);
            // Without the table there is no list to switch to.
            c->SetToggleLock(!bTabelle);
        }
    FillHerstellerListe();
    if (QWidget* b = GetDlgItem(IDC_WRZSAVE)) b->setEnabled(bTabelle);
    if (QWidget* b = GetDlgItem(IDC_WRZSEARCH)) b->setEnabled(bTabelle && s_fnWrzSuche);
    if (QWidget* b = GetDlgItem(IDC_WRZINFO)) {
        b->setEnabled(static_cast<bool>(s_fnHrstInfo));
        b->setVisible(w.InDatenbank != 0);
    }
    Zeige(IDC_CALCM, brn::AppIni().GetInt("WRZ", "CalcM", 0) != 0);
    // The page's own tips obey the switch of the navigation buttons' tips.
    if (brn::AppIni().GetInt("Global", "ToolTip", 1) == 0)
        for (int id : std::initializer_list<int>{IDC_WRZSAVE, IDC_WRZSEARCH, IDC_ANFRAGE, IDC_WRZINFO, IDC_TEILLAST,
                                                 IDC_EINSTELLWERT})
            if (QWidget* c = GetDlgItem(id)) c->setToolTip({});
    if (auto* typ = dynamic_cast<CComboWrzTyp*>(GetDlgItem(IDC_TYP))) typ->InitWrzInfo();
    if (brn::AppIni().GetInt("WRZ", "Haftung", 0) == 2)
        for (int id : std::initializer_list<int>{IDC_WRZINFO, IDC_WRZSAVE, IDC_WRZSEARCH, IDC_ANFRAGE}) Zeige(id, false);
    EnableTeillast(w.Teillast.m_sW != 0);
    // With Normkessel set, efficiency, CO2 and mass flow at full load are locked; EnableTeillast
    // applies the same rule to their part-load fields.
    if (w.Normkessel.m_sW != 0)
        for (int id : {IDC_ETA, IDC_CO2, IDC_M})
            if (CParsedEdit* e = Edit(id)) e->setEnabled(false);
    m_bKeinAustausch = 0;
    // Shows the copy before the handlers below run. Each of them reads the controls first, and
    // boxes and lists still in their initial state would overwrite stored values.
    DatenAustausch(false);
    OnQForm();
    OnKonz();
    OnMitPfMax();
    if (art == 2) SetAbluftanlage();
    ExchangeWerte(false);
    // The range check decides who gets the focus: a value out of range comes first, then a field
    // whose meaning the pressure type changed, and only with neither the fuel list.
    const bool bBereichOk = CheckWerte();
    if (!MarkiereDruckart(bBereichOk) && bBereichOk) brst->setFocus();
}

// Answers whether this heat generator had fields to mark. bFokus is false when the range check has
// already found a faulty field; the marked ones then only join the list of faulty fields, each
// once, and no new message is shown.
bool CDlgWaerme::MarkiereDruckart(bool bFokus)
{
    if (!m_pDoc) return false;
    // Asked of the heat generator the page edits: its working copy may be checked already.
    std::vector<int> ids;
    // Belegung and position together identify the heat generator; the pointers would differ, since
    // the page edits a copy.
    for (const CBrantelDoc::DruckartWert& d : m_pDoc->DruckartGeaenderteWerte())
        if (d.pWaerme->m_nBelegung == m_Waerme.m_nBelegung && d.pWaerme->m_nPosition == m_Waerme.m_nPosition)
            ids.push_back(static_cast<int>(d.pWert->m_nID));
    if (ids.empty()) return false;
    // The number stays, its meaning changed: each such field waits red, as a value out of its range
    // does; with the focus the first says why. Marked from the last, as each joins the faulty ones
    // in front.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        // With ids 103 and 113 the loop marks 113 first and 103 last, so 103 ends up in front and
        // its message is the one that stays.
        const int nId = *it;
        if (bFokus)
            ZeigeFeldFehler(nId, brn::LoadString(IDS_DRUCKART_GEAENDERT));
        else if (std::find(m_listFehler.begin(), m_listFehler.end(), nId) == m_listFehler.end())
            m_listFehler.push_back(nId);
    }
    AktualisiereFarben();
    return true;
}

// Shows nothing without a valid result, for an installation run with over-pressure, or while the
// page shows draught instead of over-pressure (PwuFlag 0).
void CDlgWaerme::ZeigeUeberdruckIst()
{
    const CWaerme& w = m_Waerme;
    const bool bUeberdruckAnlage = w.Aufbau && w.Aufbau->Ueberdruck.m_sW != 0;
    if (!m_pDoc || m_pDoc->ErgebnisGueltig == 0 || bUeberdruckAnlage || w.PwuFlag == 0) return;
    Zeige(IDC_LBL_UEBERDRUCK_IST, true);
    Zeige(IDC_EH_UEBERDRUCK_IST, true);
    const auto zeige = [this](int i, double dWert) {
        m_cwdUeberdruckIst[i].m_dW = dWert;
        AddWert(&m_cwdUeberdruckIst[i]);
        Zeige(kUeberdruckIst[i], true);
        // A result of the calculation, not an input.
        if (CParsedEdit* e = Edit(kUeberdruckIst[i])) e->SetReadOnly(true);
    };
    // With the setting value the full-load case stands for that setting, so its result belongs to
    // the third column and the other two stay hidden. Otherwise the full-load result goes to the
    // first column and, with part load, the part-load result to the second.
    if (w.MitEinstellwert()) {
        zeige(2, w.GetFallWert(BF_VOLLLAST));
    } else {
        zeige(0, w.GetFallWert(BF_VOLLLAST));
        if (w.Teillast.m_sW != 0) zeige(1, w.GetFallWert(BF_TEILLAST));
    }
}

void CDlgWaerme::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    QPainter dc(this);
    const bool bKonzentrisch = m_Waerme.Aufbau && m_Waerme.Aufbau->IsAnordnung(0x00010000);
    DrawPicture(dc, IDC_BILD, bKonzentrisch ? IDB_WAERME_KONZENTRISCH : IDB_WAERME);
}

bool CDlgWaerme::DatenAustausch(bool bSpeichern)
{
    CWaerme& w = m_Waerme;
    const struct { int id; CWShort* wert; } schalter[] = {
        {IDC_TEILLAST, &w.Teillast}, {IDC_EINSTELLWERT, &w.Einstellwert}, {IDC_MITPFMAX, &w.MitPfMax}};
    for (const auto& s : schalter)
        if (QCheckBox* b = Schalter(s.id)) {
            if (bSpeichern) {
                // The set-value box shows the switch as a run reads it; only a change the planner
                // made there is stored, so a flag held without part load stays as it was.
                if (s.wert == &w.Einstellwert && b->isChecked() == w.MitEinstellwert()) continue;
                // A set-value box that still agrees with MitEinstellwert has been skipped. If the
                // run reads false and the planner ticks the box, true differs from false and 1 is
                // stored.
                s.wert->m_sW = b->isChecked() ? 1 : 0;
            } else if (s.wert == &w.Einstellwert)
                b->setChecked(w.MitEinstellwert());  // as a run reads it
            else
                b->setChecked(s.wert->m_sW != 0);
        }
    // The list's edit part and the free-entry twin both show the text, so F6 carries it along.
    for (auto [nId, pText] : {std::pair{IDC_HERSTELLER, &w.Hersteller}, std::pair{IDC_TYP, &w.Typ}})
        if (auto* c = dynamic_cast<CMyComboBox*>(GetDlgItem(nId))) {
            const QString t = QString::fromStdString(pText->m_cs);
            if (bSpeichern) {
                pText->m_cs = c->GetText().toStdString();
                continue;
            }
            // Setting a text moves the cursor to its end, so an unchanged text is not written
            // again. The twin is skipped when it is the list's own line edit, which the next line
            // fills.
            if (CParsedEdit* twin = c->Twin(); twin && twin != c->lineEdit() && twin->text() != t) twin->setText(t);
            if (c->currentText() != t) c->setEditText(t);
        }
    const struct { int id; CWShort* wert; } listen[] = {{IDC_BRENNSTOFF, &w.Brennstoff}, {IDC_QFORM, &w.QForm}, {IDC_KONZ, &w.Konz}};
    for (const auto& l : listen)
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(l.id))) {
            if (bSpeichern) {
                // A stored number beyond the list survives: oval (3) in a list of three shapes
                // fails 3 < 3 and shows no selection; on saving, index -1 then leaves the 3 in
                // place.
                if (c->currentIndex() >= 0) l.wert->m_sW = static_cast<short>(c->currentIndex());
            } else {
                c->setCurrentIndex(l.wert->m_sW < c->count() ? l.wert->m_sW : -1);
            }
        }
    return true;
}

// Puts one row of pairs on the page. The flag in the copy says which three values are shown; the
// lambda takes their partners out, points the three edits at the shown ones and sets the caption.
// The unit comes from the full-load value and is assumed to hold for the whole row.
void CDlgWaerme::ShowFeldPaar(Zeile zeile)
{
    CWaerme& w = m_Waerme;
    auto paar = [this](const std::array<int, 3>& edits, const std::array<CWerte*, 3>& an, const std::array<CWerte*, 3>& aus,
                       int nLabel, int nString, int nEinheit) {
        for (CWerte* p : aus) RemoveWert(p);
        for (int i = 0; i < 3; ++i) Setze(edits[i], *an[i]);
        Beschrifte(nLabel, nString);
        if (nEinheit)
            if (auto* l = qobject_cast<QLabel*>(GetDlgItem(nEinheit)))
                l->setText(QString::fromStdString(EinheitListe().GetEinheitName(an[0]->m_nEinheit)));
    };
    switch (zeile) {
    case ZEILE_LEISTUNG: {
        // VolFlag 0 shows output, 1 the standard and 2 the operating volume flow, the last two
        // through the same Vol values under different captions.
        const bool bLeistung = w.VolFlag == 0;
        if (bLeistung)
            paar({IDC_QN, IDC_QN_TL, IDC_QN_EW}, {&w.Qn, &w.Qn_TL, &w.Qn_EW}, {&w.Vol, &w.Vol_TL, &w.Vol_EW}, IDC_LBL_LEISTUNG,
                 IDS_NENNLEISTUNG, IDC_EH_QN);
        else
            paar({IDC_QN, IDC_QN_TL, IDC_QN_EW}, {&w.Vol, &w.Vol_TL, &w.Vol_EW}, {&w.Qn, &w.Qn_TL, &w.Qn_EW}, IDC_LBL_LEISTUNG,
                 w.VolFlag == 1 ? IDS_NORMVOLUMENSTROM : IDS_BETRIEBSVOLUMENSTROM, IDC_EH_QN);
        // The efficiency row is visible only together with output. When output returns, the row is
        // set up again by the call below, because the volume-flow branch had taken both of its
        // pairs out.
        for (int id : {IDC_ETA, IDC_ETA_TL, IDC_ETA_EW, IDC_LBL_ETA, IDC_EH_ETA}) Zeige(id, bLeistung);
        if (bLeistung)
            ShowFeldPaar(ZEILE_WIRKUNGSGRAD);
        else
            for (CWerte* p : std::initializer_list<CWerte*>{&w.Eta, &w.Eta_TL, &w.Eta_EW, &w.Qf, &w.Qf_TL, &w.Qf_EW})
                RemoveWert(p);
        break;
    }
    case ZEILE_WIRKUNGSGRAD:
        if (w.QfFlag == 0)
            paar({IDC_ETA, IDC_ETA_TL, IDC_ETA_EW}, {&w.Eta, &w.Eta_TL, &w.Eta_EW}, {&w.Qf, &w.Qf_TL, &w.Qf_EW}, IDC_LBL_ETA,
                 IDS_WIRKUNGSGRAD, IDC_EH_ETA);
        else
            paar({IDC_ETA, IDC_ETA_TL, IDC_ETA_EW}, {&w.Qf, &w.Qf_TL, &w.Qf_EW}, {&w.Eta, &w.Eta_TL, &w.Eta_EW}, IDC_LBL_ETA,
                 IDS_FEUERUNGSLEISTUNG, IDC_EH_ETA);
        break;
    case ZEILE_CO2:
        if (w.O2Flag == 0)
            paar({IDC_CO2, IDC_CO2_TL, IDC_CO2_EW}, {&w.CO2, &w.CO2_TL, &w.CO2_EW}, {&w.O2, &w.O2_TL, &w.O2_EW}, IDC_LBL_CO2,
                 IDS_CO2, IDC_EH_CO2);
        else
            paar({IDC_CO2, IDC_CO2_TL, IDC_CO2_EW}, {&w.O2, &w.O2_TL, &w.O2_EW}, {&w.CO2, &w.CO2_TL, &w.CO2_EW}, IDC_LBL_CO2,
                 IDS_O2, IDC_EH_CO2);
        break;
    case ZEILE_FOERDERDRUCK:
        if (w.PwuFlag == 0)
            paar({IDC_PW, IDC_PW_TL, IDC_PW_EW}, {&w.Pw, &w.Pw_TL, &w.Pw_EW}, {&w.Pwu, &w.Pwu_TL, &w.Pwu_EW}, IDC_LBL_PW,
                 IDS_FOERDERDRUCK, IDC_EH_PW);
        else
            paar({IDC_PW, IDC_PW_TL, IDC_PW_EW}, {&w.Pwu, &w.Pwu_TL, &w.Pwu_EW}, {&w.Pw, &w.Pw_TL, &w.Pw_EW}, IDC_LBL_PW,
                 IDS_UEBERDRUCK, IDC_EH_PW);
        // Draught and over-pressure have opposite signs, so an upper limit on one reads as a lower
        // limit on the other: a draught of at most 20 Pa is an over-pressure of at least -20 Pa.
        // Only the caption changes here.
        Beschrifte(IDC_MITPFMAX, w.PwuFlag == 0 ? IDS_MAX_UNTERDRUCK : IDS_MIN_UEBERDRUCK);
        break;
    }
}

void CDlgWaerme::ShowFeldPaare()
{
    for (Zeile z : {ZEILE_LEISTUNG, ZEILE_WIRKUNGSGRAD, ZEILE_CO2, ZEILE_FOERDERDRUCK}) ShowFeldPaar(z);
}

// The fields are switched as widgets only: the values' stored enable flags stay as the file had
// them, so looking at a page changes nothing in the project.
void CDlgWaerme::EnableTeillast(bool bAn)
{
    // Output, temperature and draught at part load depend on the switch alone; efficiency, CO2,
    // mass flow and the limit also need Normkessel to be off. With part load on and Normkessel
    // set, IDC_QN_TL is free and IDC_ETA_TL stays locked.
    CWaerme& w = m_Waerme;
    for (int id : {IDC_QN_TL, IDC_TW_TL, IDC_PW_TL})
        if (CParsedEdit* e = Edit(id)) e->setEnabled(bAn);
    // Only where the heat generator takes a set value; the switch itself is the element's and
    // stays as stored, which a run reads as the page shows it.
    if (QCheckBox* b = Schalter(IDC_EINSTELLWERT)) b->setEnabled(w.EinstellwertWaehlbar());
    ZeigeEinstellwertSpalte();
    const bool bFrei = bAn && w.Normkessel.m_sW == 0;
    for (int id : {IDC_ETA_TL, IDC_CO2_TL, IDC_M_TL, IDC_PFMAX_TL})
        if (CParsedEdit* e = Edit(id)) e->setEnabled(bFrei);
}

// Takes CO2 and O2 off the page and lowers the smallest allowed flue-gas temperature to 0. It has
// to follow ShowFeldPaare, which registers one of the two gases.
void CDlgWaerme::SetAbluftanlage()
{
    CWaerme& w = m_Waerme;
    w.Normkessel.m_sW = 0;
    for (CWerte* p : std::initializer_list<CWerte*>{&w.CO2, &w.CO2_TL, &w.CO2_EW, &w.O2, &w.O2_TL, &w.O2_EW}) RemoveWert(p);
    for (int id : {IDC_CO2, IDC_CO2_TL, IDC_CO2_EW, IDC_LBL_CO2, IDC_EH_CO2}) Zeige(id, false);
    for (CWDouble* p : {&w.Tw, &w.Tw_TL, &w.Tw_EW}) p->m_dMin = 0.0;
    ExchangeWerte(false);
}

// Switching part load off also ends the setting value. That has to happen before EnableTeillast,
// which sets the setting-value column by it.
void CDlgWaerme::OnTeillast()
{
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    const bool bAn = w.Teillast.m_sW != 0;
    if (!bAn) w.SetEinstellwert(false);
    EnableTeillast(bAn);
    // Start values fill part load only while its output or volume flow, whichever the page shows,
    // is still 0; with 12 already typed there, switching off and on again brings no start values.
    if (bAn && (w.VolFlag == 0 ? w.Qn_TL.m_dW : w.Vol_TL.m_dW) == 0.0) w.SetTeillastStartwerte();
    w.RefreshWerte();
    ExchangeWerte(false);
}

// The exchange has stored the box in the flag; the same state then goes through the element's own
// setter, and the column is switched only afterwards because it asks MitEinstellwert.
void CDlgWaerme::OnEinstellwert()
{
    ExchangeWerte(true);
    m_Waerme.SetEinstellwert(m_Waerme.Einstellwert.m_sW != 0);
    ZeigeEinstellwertSpalte();
    ExchangeWerte(false);
}

void CDlgWaerme::ZeigeEinstellwertSpalte()
{
    // A value typed there without the switch would count nowhere: the column takes none, is greyed
    // as the part-load column without part load is, from the moment the page shows, and says why in
    // its tip. What was typed there stays in the fields and counts again with the switch.
    const bool bZaehlt = m_Waerme.MitEinstellwert();
    for (int id : {IDC_QN_EW, IDC_ETA_EW, IDC_CO2_EW, IDC_M_EW, IDC_TW_EW, IDC_PW_EW})
        if (CParsedEdit* e = Edit(id)) {
            e->SetReadOnly(!bZaehlt);
            e->setEnabled(bZaehlt);
            e->setToolTip(bZaehlt ? QString() : QString::fromUtf8(kEinstellwertAus));
        }
}

// Without the switch the limits stay visible but take no typing. Read-only is independent of
// enabling, so the part-load limit can in addition be greyed by EnableTeillast.
void CDlgWaerme::OnMitPfMax()
{
    ExchangeWerte(true);
    for (int id : {IDC_PFMAX, IDC_PFMAX_TL})
        if (CParsedEdit* e = Edit(id)) e->SetReadOnly(m_Waerme.MitPfMax.m_sW == 0);
    ExchangeWerte(false);
}

// After the fuel changes, the dependent values are updated and the manufacturer list is refilled,
// since it is read for the fuel's BRSTNR. An open fireplace skips the update; its load switches
// are turned off and its fire opening is registered again.
void CDlgWaerme::OnBrennstoff()
{
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    if (Feuerstaette() == 1) {
        if (w.Teillast.m_sW != 0) {
            w.Teillast.m_sW = 0;
            w.SetEinstellwert(false);
            // setChecked sends no clicked signal, so OnTeillast and OnEinstellwert do not run;
            // their part is done here.
            Schalter(IDC_TEILLAST)->setChecked(false);
            Schalter(IDC_EINSTELLWERT)->setChecked(false);
            EnableTeillast(false);
        }
        Schalter(IDC_TEILLAST)->setEnabled(false);
        for (CWerte* p : std::initializer_list<CWerte*>{&w.Qn, &w.Vol, &w.Eta, &w.Qf}) RemoveWert(p);
        Beschrifte(IDC_LBL_LEISTUNG, IDS_FEUERRAUM_BREITE);
        Beschrifte(IDC_LBL_ETA, IDS_FEUERRAUM_HOEHE);
        Binde(w.FeuBr);
        Binde(w.FeuH);
    } else {
        w.UpdateWerte();
        w.NachfuehrenEinstellwerte();
    }
    ExchangeWerte(false);
    FillHerstellerListe();
}

// Arranges the outlet by its shape: round uses Dhw, square and rectangular use L1 in the same
// edit, and only rectangular adds L2.
void CDlgWaerme::OnQForm()
{
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    switch (w.QForm.m_sW) {
    case 0:
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_DHW)))
            l->setText(QString::fromStdString(brn::LoadString(IDS_DURCHMESSER) + " (1)"));
        [[fallthrough]];
    case 1:
        if (w.QForm.m_sW == 1) Beschrifte(IDC_LBL_DHW, IDS_LICHTE_WEITE);
        for (int id : {IDC_LBL_L2, IDC_L2, IDC_EH_L2}) Zeige(id, false);
        // Round comes through here as well: L1 must leave when Dhw takes the edit, and for a
        // square outlet Setze brings L1 back.
        RemoveWert(&w.L1);
        RemoveWert(&w.L2);
        Setze(IDC_DHW, w.QForm.m_sW == 0 ? static_cast<CWerte&>(w.Dhw) : w.L1);
        if (w.QForm.m_sW == 1) RemoveWert(&w.Dhw);
        break;
    case 2:
        Beschrifte(IDC_LBL_DHW, IDS_LICHTE_WEITE_1);
        Beschrifte(IDC_LBL_L2, IDS_LICHTE_WEITE_2);
        for (int id : {IDC_LBL_L2, IDC_L2, IDC_EH_L2}) Zeige(id, true);
        RemoveWert(&w.Dhw);
        Setze(IDC_DHW, w.L1);
        Binde(w.L2);
        break;
    default:
        break;
    }
    ExchangeWerte(false);
}

// Concentric (1) and separate (2) connections both need the air diameter; with "-" (0) it leaves
// the page's registered values too, not just the screen.
void CDlgWaerme::OnKonz()
{
    ExchangeWerte(true);
    const bool bAn = m_Waerme.Konz.m_sW != 0;
    for (int id : {IDC_DHA, IDC_LBL_DHA, IDC_EH_DHA}) Zeige(id, bAn);
    if (bAn) {
        Binde(m_Waerme.Dha);
        m_Waerme.RefreshWerte();
    } else {
        RemoveWert(&m_Waerme.Dha);
    }
    ExchangeWerte(false);
}

// The two quantities are one pressure with opposite sign: a draught of 12 becomes an over-pressure
// of -12, and the next call gives 12 again. The side shown, told by PwuFlag, is the source of the
// conversion for full and part load.
void CDlgWaerme::FoerderdruckUmschalten()
{
    CWaerme& w = m_Waerme;
    for (CWDouble* p : {&w.Pw, &w.Pw_TL, &w.Pwu, &w.Pwu_TL}) p->m_nStatus = WS_EINGABE;
    if (w.PwuFlag != 0) {
        w.Pw.m_dW = -w.Pwu.m_dW;
        w.Pw_TL.m_dW = -w.Pwu_TL.m_dW;
        w.PwuFlag = 0;
    } else {
        w.Pwu.m_dW = -w.Pw.m_dW;
        w.Pwu_TL.m_dW = -w.Pw_TL.m_dW;
        w.PwuFlag = 1;
    }
}

// Answers 1 after a switch and 0 when nothing was switched. The value is recognised by its address
// among the copy's members, so a null pointer or a value without a partner ends in the last branch
// with 0.
long CDlgWaerme::Umschalten(CWerte* pWert)
{
    CWaerme& w = m_Waerme;
    const bool bMehrfach = IstMehrfach();
    ExchangeWerte(true);
    // On by default: with Mehrfachbelegung it refuses the step from output to volume flow and from
    // draught to over-pressure. The steps back are not refused.
    const bool bRestriktiv = brn::AppIni().GetInt("Global", "Tuev", 1) == 1;
    const bool bNormkessel = w.Normkessel.m_sW != 0;
    auto ist = [pWert](std::initializer_list<const CWerte*> l) {
        for (const CWerte* p : l)
            if (p == pWert) return true;
        return false;
    };
    Zeile zeile;
    if (ist({&w.Qn, &w.Qn_TL, &w.Qn_EW})) {
        if (bMehrfach && bRestriktiv) return Meldung(IDS_MF_VOLUMENSTROM), 0;
        if (bNormkessel) return Meldung(IDS_NORMKESSEL), 0;
        w.VolFlag = 1;
        zeile = ZEILE_LEISTUNG;
    } else if (ist({&w.Vol, &w.Vol_TL, &w.Vol_EW})) {
        // Normally the row goes round output (0), standard flow (1), operating flow (2) and back
        // to 0. With Feuerstaette 2 output is left out and the row alternates between 1 and 2.
        if (Feuerstaette() == 2)
            w.VolFlag = w.VolFlag == 1 ? 2 : 1;
        else
            w.VolFlag = w.VolFlag == 1 ? 2 : 0;
        zeile = ZEILE_LEISTUNG;
    } else if (ist({&w.Eta, &w.Eta_TL, &w.Eta_EW})) {
        w.QfFlag = 1;
        zeile = ZEILE_WIRKUNGSGRAD;
    } else if (ist({&w.Qf, &w.Qf_TL, &w.Qf_EW})) {
        w.QfFlag = 0;
        zeile = ZEILE_WIRKUNGSGRAD;
    } else if (ist({&w.CO2, &w.CO2_TL, &w.CO2_EW})) {
        if (bNormkessel) return Meldung(IDS_NORMKESSEL), 0;
        w.O2Flag = 1;
        zeile = ZEILE_CO2;
    } else if (ist({&w.O2, &w.O2_TL, &w.O2_EW})) {
        w.O2Flag = 0;
        zeile = ZEILE_CO2;
    } else if (ist({&w.Pw, &w.Pw_TL, &w.Pw_EW})) {
        if (bMehrfach && bRestriktiv) return Meldung(IDS_MF_UEBERDRUCK), 0;
        if (bNormkessel) return Meldung(IDS_NORMKESSEL), 0;
        // The value is reported before the conversion, because the conversion overwrites the
        // statuses and the partner's number.
        w.WertGeaendert(pWert);
        FoerderdruckUmschalten();
        zeile = ZEILE_FOERDERDRUCK;
    } else if (ist({&w.Pwu, &w.Pwu_TL, &w.Pwu_EW})) {
        w.WertGeaendert(pWert);
        FoerderdruckUmschalten();
        zeile = ZEILE_FOERDERDRUCK;
    } else {
        return 0;
    }
    ShowFeldPaar(zeile);
    ExchangeWerte(false);
    return 1;
}

long CDlgWaerme::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    using namespace brn::ui;
    switch (msg.nMsg) {
    case WM_ZID_EINGABE: {
        // The twins carry the id of their list's value.
        const int nId = msg.Wert() ? static_cast<int>(msg.Wert()->m_nID) : 0;
        // A twin is a different value object with the same id, so manufacturer and type are
        // recognised by id, or by the number in the message, while Umschalten compares addresses.
        if (nId == IDC_HERSTELLER || msg.WZahl() == IDC_HERSTELLER) return ListeOderFrei(true);
        if (nId == IDC_TYP || msg.WZahl() == IDC_TYP) return ListeOderFrei(false);
        return Umschalten(msg.Wert());
    }
    case WM_ZID_AUSWAHL:
        return 1;
    case WM_ZID_VOREINSTELLUNG:
        // The preset key stores the current input for later; manufacturer and fuel are what
        // OnInitDialog reads for a new heat generator. The exchange comes first so that a text
        // still only in the field is the one saved. The message then goes on to the base class.
        ExchangeWerte(true);
        // The manufacturer's twin carries the manufacturer's id.
        if (msg.Wert() == &m_Waerme.Hersteller || (msg.Wert() && msg.Wert()->m_nID == IDC_HERSTELLER))
            brn::AppIni().WriteString("WRZ", "Default", m_Waerme.Hersteller.m_cs);
        else if (msg.Wert() == &m_Waerme.Brennstoff)
            brn::AppIni().WriteInt("WRZ", "Brst", m_Waerme.Brennstoff.m_sW);
        else if (msg.Wert() == &m_Waerme.QForm)
            brn::AppIni().WriteInt(m_Waerme.GetIniSection(), "QFORM", m_Waerme.QForm.m_sW);
        break;
    default:
        break;
    }
    return CBrnDialog::OnZidMsg(msg);
}

// Flips both lists between table and free entry and answers 1, or 0 with nothing changed when the
// table is not open.
long CDlgWaerme::ListeOderFrei(bool bHersteller)
{
    auto* h = dynamic_cast<CMyComboBox*>(GetDlgItem(IDC_HERSTELLER));
    auto* t = dynamic_cast<CMyComboBox*>(GetDlgItem(IDC_TYP));
    CWaermeDBTab* pTab = Datenbank().m_pWAERMEDB.get();
    if (!h || !t || !pTab || !pTab->IsOpen()) return 0;
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    w.InDatenbank = w.InDatenbank != 0 ? 0 : 1;
    // The field pressed has switched itself; the other follows.
    CMyComboBox* anderer = bHersteller ? t : h;
    if (w.InDatenbank != 0)
        anderer->ShowList(false);
    else
        anderer->ShowEdit(false);
    Zeige(IDC_WRZINFO, w.InDatenbank != 0);
    ExchangeWerte(false);
    return 1;
}

// Opens a list on entry only for a heat generator with status 0 whose text is still empty, and
// only if the list is shown and not open yet.
void CDlgWaerme::OeffneListeNeu(int nId, const std::string& text)
{
    QComboBox* c = Liste(nId);
    if (!c || c->isHidden() || c->view()->isVisible() || m_Waerme.m_nStatus != 0 || !text.empty()) return;
    QPointer<QComboBox> p(c);
    // The zero timer lets the focus change finish before the drop-down appears. By then the list
    // may be gone, hidden or open, so all three are tested again.
    QTimer::singleShot(0, c, [p] {
        if (p && p->isVisible() && !p->view()->isVisible()) p->showPopup();
    });
}

void CDlgWaerme::OnHerstellerFocus() { OeffneListeNeu(IDC_HERSTELLER, m_Waerme.Hersteller.m_cs); }

void CDlgWaerme::OnTypFocus() { OeffneListeNeu(IDC_TYP, m_Waerme.Typ.m_cs); }

void CDlgWaerme::OnTypDropDown()
{
    if (auto* typ = dynamic_cast<CComboWrzTyp*>(GetDlgItem(IDC_TYP)))
        if (CDlgWrzInfo* info = typ->WrzInfo()) {
            // The information window must not take the activation, or the drop-down would lose it
            // and close.
            info->setAttribute(Qt::WA_ShowWithoutActivating);
            info->show();
        }
}

// Ini value 0 means not yet answered, 2 refused. The answer is stored, so the question comes once
// unless the answer was 0 again; after a refusal the table is closed and the page works with free
// entry.
void CDlgWaerme::Haftung()
{
    // Without a window nobody can answer: the question waits for a run that has one.
    if (brn::AppIni().GetInt("WRZ", "Haftung", 0) == 0 && s_fnHaftung && !brn::ProgramState().m_ohneFenster)
        brn::AppIni().WriteInt("WRZ", "Haftung", s_fnHaftung(this));
    if (brn::AppIni().GetInt("WRZ", "Haftung", 0) == 2) {
        // Others hold the table object: it is closed for the run, not destroyed.
        SchliesseWaermeDBFuerLauf();
        m_Waerme.InDatenbank = 0;
    }
}

void CDlgWaerme::OnMassenstrom()
{
    CWaerme& w = m_Waerme;
    ExchangeWerte(true);
    // The calculation runs on a copy, so a cancelled one changes nothing in the heat generator's
    // calculator.
    CCalcMassenstrom calc(w.Massenstromrechner);
    if (s_fnMassenstrom && s_fnMassenstrom(this, calc)) {
        w.Massenstromrechner.Copy(calc);
        // The calculator delivers a standard volume flow, so the flag is set before the pairs are
        // shown by it. Nothing may read the controls from here to the last exchange, or the old
        // texts would overwrite the results.
        w.VolFlag = 1;
        // An open fireplace shows its fire opening in the output row; its pairs are never applied.
        if (Feuerstaette() != 1) ShowFeldPaare();
        w.Qn.m_dW = calc.Nennwaermeleistung.m_dW;
        w.Qf.m_dW = calc.Feuerungswaermeleistung.m_dW;
        w.Eta.m_dW = calc.Wirkungsgrad.m_dW;
        w.Vol.m_dW = calc.Normvolumenstrom.m_dW;
        w.Tw.m_dW = calc.Abgastemperatur.m_dW;
        for (CWerte* p : std::initializer_list<CWerte*>{&w.CO2, &w.Tw, &w.Pw, &w.Pwu, &w.Beta}) p->m_nStatus = WS_EINGABE;
        w.Beta.m_dW = 0.9;
        // The mass flow is marked as coming from the program, not from the planner, before
        // UpdateWerte runs, while CO2, temperature, pressures and Beta count as entered.
        w.M.m_nStatus = WS_PROGRAMM;
        w.UpdateWerte();
        w.NachfuehrenEinstellwerte();
        ExchangeWerte(false);
    }
    if (QWidget* e = GetDlgItem(IDC_QN)) e->setFocus();
}

// Status 1 is valid and 2 faulty. A faulty Zeta overrules valid fields, and the geometry is
// updated only from valid input.
void CDlgWaerme::PruefeEingabe()
{
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    w.m_nStatus = ValidateWerte();
    if (w.Zeta.m_nStatus == 2) w.m_nStatus = 2;
    if (w.m_nStatus == 1) w.UpdateGeometrie();
}

// The list holds the makers for the current fuel, with the record number as data. The stored text
// loses its trailing blanks and is searched without regard to case; a maker not found stays as
// typed text, and the type list is then left as it is.
void CDlgWaerme::FillHerstellerListe()
{
    QComboBox* c = Liste(IDC_HERSTELLER);
    if (!c) return;
    const QString text = QString::fromStdString(CTabelle::OhneEndLeer(m_Waerme.Hersteller.m_cs));
    c->clear();
    for (const brn::dlg::WrzListenEintrag& e :
         brn::dlg::HerstellerListe(Datenbank().m_pHERSTELL.get(), m_Waerme.GetBrennstoffZeile().BRSTNR))
        c->addItem(QString::fromStdString(e.strText), static_cast<qlonglong>(e.nSatz));
    const int n = text.isEmpty() ? -1 : c->findText(text, Qt::MatchFixedString);
    c->setCurrentIndex(n);
    if (n < 0) {
        c->setEditText(text);
        return;
    }
    // The selected entry's spelling is the one the type key knows.
    m_Waerme.Hersteller.m_cs = c->currentText().toStdString();
    FillTypListe();
}

// Types are narrowed by maker, fuel and whether an open fireplace is edited, so maker and fuel
// must be current before the call. m_nTypSatz drops to 0, as no record has been taken over from
// the new list yet.
void CDlgWaerme::FillTypListe()
{
    QComboBox* c = Liste(IDC_TYP);
    if (!c) return;
    m_nTypSatz = 0;
    const QString text = QString::fromStdString(CTabelle::OhneEndLeer(m_Waerme.Typ.m_cs));
    c->clear();
    for (const brn::dlg::WrzListenEintrag& e :
         brn::dlg::TypListe(Datenbank().m_pWAERMEDB.get(), m_Waerme.Hersteller.m_cs,
                            m_Waerme.GetBrennstoffZeile().BRSTNR, Feuerstaette() == 1))
        c->addItem(QString::fromStdString(e.strText), static_cast<qlonglong>(e.nSatz));
    // A type typed by hand stays visible when the list does not hold it.
    const int n = text.isEmpty() ? -1 : c->findText(text, Qt::MatchFixedString);
    c->setCurrentIndex(n);
    if (n < 0) c->setEditText(text);
}

void CDlgWaerme::OnSelchangeHersteller()
{
    QComboBox* c = Liste(IDC_HERSTELLER);
    if (c->currentIndex() < 0) {
        Liste(IDC_TYP)->clear();
        return;
    }
    ExchangeWerte(true);
    m_Waerme.Hersteller.m_cs = c->currentText().toStdString();
    ExchangeWerte(false);
    // Status 0 lets the page count as new again, so OnTypFocus opens the type list if the type is
    // empty.
    m_Waerme.m_nStatus = 0;
    FillTypListe();
}

void CDlgWaerme::OnSelchangeTyp()
{
    QComboBox* c = Liste(IDC_TYP);
    CWaermeDBTab* pTab = Datenbank().m_pWAERMEDB.get();
    if (c->currentIndex() < 0 || !pTab || !pTab->IsOpen()) return;
    // A record that cannot be reached (the table changed under the list) changes nothing.
    const long nSatz = static_cast<long>(c->currentData().toLongLong());
    if (pTab->GetData()->Go(nSatz) != brn::XB_OK) return;
    m_nTypSatz = nSatz;
    m_Waerme.ReadWaermeDB(*pTab);
    m_Waerme.m_nStatus = 0;
    OnDatenUebernommen();
}

// Brings the page in line with a record just read. The setting value belonged to the former
// appliance, so its switch goes off and its numbers go to 0.
void CDlgWaerme::OnDatenUebernommen()
{
    CWaerme& w = m_Waerme;
    w.SetEinstellwert(false);
    for (CWDouble* p : {&w.Qn_EW, &w.Qf_EW, &w.Eta_EW, &w.Vol_EW, &w.CO2_EW, &w.O2_EW, &w.M_EW, &w.Tw_EW, &w.Pw_EW,
                        &w.Pwu_EW})
        p->m_dW = 0.0;
    if (Feuerstaette() == 0) {
        EnableTeillast(w.Teillast.m_sW != 0);
        ShowFeldPaare();
    }
    // The record has to be on screen before OnQForm and OnKonz, which start by reading the
    // controls and would put the old input back over it.
    ExchangeWerte(false);
    OnQForm();
    OnKonz();
    AktualisiereKennlinie();
    if (CWaermeDBTab* pTab = Datenbank().m_pWAERMEDB.get(); pTab && pTab->IsOpen())
        m_nLetzterSatz = pTab->GetData()->RecNo();
    w.m_nStatus = ValidateWerte();
}

// Saving asks more than the fields' own check: maker, type and year must not be empty and Zeta
// must not be faulty. Otherwise a message appears and nothing is written.
void CDlgWaerme::OnWrzSave()
{
    CWaerme& w = m_Waerme;
    ExchangeWerte(true);
    w.m_nStatus = ValidateWerte();
    if (w.Zeta.m_nStatus == 2 || w.Hersteller.m_cs.empty() || w.Typ.m_cs.empty() || w.Baujahr.m_cs.empty())
        w.m_nStatus = 2;
    if (w.m_nStatus != 1) {
        brn::Messages().Show(brn::LoadString(32773), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
        CheckWerte();
        return;
    }
    CWaermeDBTab* pTab = Datenbank().m_pWAERMEDB.get();
    if (!pTab || !pTab->IsOpen()) return;
    const auto erg = brn::dlg::SpeichereWrz(w, *pTab, Datenbank().m_pHERSTELL.get(), m_bBestaetigen,
                                            [](const std::string& text, int nKnoepfe, int nSymbol) {
                                                return brn::Messages().Show(text, nKnoepfe, nSymbol, brn::IDNO);
                                            });
    if (erg.bGespeichert) m_nLetzterSatz = erg.nSatz;
    // Once a save asks for packing, the mark stays through later saves, and the destructor then
    // packs.
    m_bPacken = m_bPacken || erg.bPacken;
    if (QWidget* c = GetDlgItem(IDC_BRENNSTOFF)) c->setFocus();
}

// A found record is read, then the lists are rebuilt for its fuel and maker, and last the page is
// brought in line. A result of 0, a closed table or a record that cannot be reached takes nothing
// over.
void CDlgWaerme::OnWrzSearch()
{
    CWaerme& w = m_Waerme;
    CWaermeDBTab* pTab = Datenbank().m_pWAERMEDB.get();
    ExchangeWerte(true);
    const long nSatz = s_fnWrzSuche ? s_fnWrzSuche(this, w.GetBrennstoffZeile().BRSTNR, w.Hersteller.m_cs) : 0;
    if (nSatz > 0 && pTab && pTab->IsOpen() && pTab->GetData()->Go(nSatz) == brn::XB_OK) {
        w.ReadWaermeDB(*pTab);
        // The type is kept aside because OnBrennstoff reads the controls and refills the lists,
        // which can replace it. It is put back and shown before the type list is searched for it.
        const std::string typ = w.Typ.m_cs;
        FillHerstellerListe();
        ExchangeWerte(false);
        OnBrennstoff();
        w.Typ.m_cs = typ;
        ExchangeWerte(false);
        OnSelchangeHersteller();
        // The lists moved the table; the record taken over is the one found.
        pTab->GetData()->Go(nSatz);
        OnDatenUebernommen();
    }
    if (QWidget* c = GetDlgItem(IDC_BRENNSTOFF)) c->setFocus();
}

void CDlgWaerme::OnWrzInfo()
{
    QComboBox* c = Liste(IDC_HERSTELLER);
    if (!c) return;
    // The item's data is the maker's record number. A maker typed by hand has no entry (index -1),
    // so no information is asked for.
    if (c->currentIndex() >= 0 && s_fnHrstInfo) s_fnHrstInfo(this, static_cast<long>(c->currentData().toLongLong()));
    c->setFocus();
}

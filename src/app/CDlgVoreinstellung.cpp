/*
 * Builds a settings dialog over two stores: the global program state holds the calculation mode
 * and the input limits, and nine int members hold on/off options read from the ini file.
 * LadeFelder copies both stores into the widgets and LeseFelder copies them back, so a fill must
 * come before the first read. While the dialog is open the program state changes live, and done()
 * puts it back for a result other than OK. Closing does not itself write the options: SchreibeIni
 * does that from values passed to it. The data folder goes its own way and is stored as soon as it
 * is picked.
 */
#include "app/CDlgVoreinstellung.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CFolderBrowse.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

namespace {

constexpr int IDS_ORDNER_WAEHLEN = 10418;  // "Wählen Sie bitte einen Ordner aus und klicken Sie auf OK."
constexpr int IDC_DATENPFAD = 1001;
// The group captions, painted as the toolkit's highlighted texts.
constexpr int IDC_GRUPPE_ERSTE = 1100;

// The check boxes' labels in the order of Einstellungen().
enum Kaesten { K_GASKONSTANTE, K_SCHICHTEN, K_HOSE, K_KONDENSAT, K_STROEMSICHERUNG, K_DIN18160, K_PWU, K_RSVARIANTE, K_A3 };
// Indexed by Kaesten and, in Aenderungen, by the position in the nine-value array. A new option
// must therefore take the same place here, in the enum, in Felder(), in Einstellungen() and in the
// binding inside SchreibeIni. An "&" marks the keyboard shortcut letter.
constexpr const char* kKastenTexte[9] = {
    "interpolieren zwischen trocknen und feuchten Bereich der Abgasanlage",
    "über Schichtenaufbau ermitteln (nur bei Abgasanlagen im Schacht o. Hinterlüftung)",
    "ZETA-Wert Hosenstück automatisch setzen",
    "&Kondensationswärme berücksichtigen",
    "Strömungssicherung berücksichtigen (EF)",
    "Nachweis nach DIN18160 (bei Festbrennstoffen u. aktivem Rauchsauger)",
    "Berechnung Mehrfachbelegung mit Überdruck nach EN13384-2 A1",
    "Berechnung Temperaturübergänge Ringspalt nach EN13384-2",
    "Überarbeitung EN13384 in 2012 (Details in 'Information zur aktuellen Version')"};

QCheckBox* Kasten(Kaesten k, QWidget* parent)
{
    return new QCheckBox(QString::fromUtf8(kKastenTexte[k]), parent);
}

}  // namespace

CDlgVoreinstellung::CDlgVoreinstellung(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    setWindowTitle(QString::fromUtf8("Allgemeine Voreinstellungen"));
    // Snapshot for done(). It has to be taken before OnInitDialog, which already overwrites the
    // mode and, through OnBerechnungsart, the limits.
    m_bRestriktivVorher = brn::ProgramState().m_restriktiv;
    m_nGrenzenVorher = brn::ProgramState().m_eingabeGrenzen;
    brn::CProfile& ini = brn::AppIni();
    // The third argument is the value used when the ini has no entry, so layers, Hose,
    // StroemSicherung and RSVariante start switched on and the other five off.
    m_nGaskonstante = ini.GetInt("Gaskonstante", "R", 0);
    m_nSchichten = ini.GetInt("WDW", "Schichten", 1);
    m_nHose = ini.GetInt("ZETAVorEin", "Hose", 1);
    m_nKondensat = ini.GetInt("Kondensation", "Kondensat", 0);
    m_nStroemSicherung = ini.GetInt("Wrz", "StroemSicherung", 1);
    m_nDIN18160 = ini.GetInt("Sauger", "DIN18160", 0);
    m_nPwuModus = ini.GetInt("WRZ", "PwuModus", 0);
    m_nRSVariante = ini.GetInt("Global", "RSVariante", 1);
    m_nEN13384A3 = ini.GetInt("Global", "EN13384A3", 0);

    // Held in a member so that the folder choice can be replaced without touching OnDatenpfad. The
    // contract is an empty string for "nothing chosen"; pfad goes in as the current folder and
    // comes back as the chosen one.
    m_ordnerWahl = [this](const std::string& titel) {
        std::string pfad = brn::DatenOrdner().string();
        CFolderBrowse browse;
        return browse.BrowseForFolder(this, titel, 0, pfad) ? pfad : std::string();
    };

    auto* l = new QVBoxLayout(this);
    int nGruppe = IDC_GRUPPE_ERSTE;
    // Numbers the groups in order of creation: "Berechnungsart" gets 1100, "Eingabegrenzen" 1101,
    // up to 1106 for the last. Inserting a group in between shifts the ids of those after it.
    auto gruppe = [&](const char* titel) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        brn::ui::SetControlId(g, nGruppe);
        AddHighlightId(nGruppe++);
        // Constructed with g as parent, the layout installs itself on the group, which is why
        // later code can fetch it through layout().
        new QVBoxLayout(g);
        l->addWidget(g);
        return g;
    };

    QGroupBox* art = gruppe("Berechnungsart");
    m_pKeine = new QRadioButton(QString::fromUtf8("keine Einschränkungen"), art);
    m_pRestriktiv = new QRadioButton(QString::fromUtf8("Restriktiv, Hausschornsteine+TÜV-Vorgaben"), art);
    art->layout()->addWidget(m_pKeine);
    art->layout()->addWidget(m_pRestriktiv);
    // clicked is emitted for user action but not for setChecked, so the LadeFelder call inside
    // OnBerechnungsart does not trigger the handler again.
    connect(m_pKeine, &QRadioButton::clicked, this, &CDlgVoreinstellung::OnBerechnungsart);
    connect(m_pRestriktiv, &QRadioButton::clicked, this, &CDlgVoreinstellung::OnBerechnungsart);

    m_pGrenzenBox = gruppe("Eingabegrenzen");
    auto* grenzen = new QButtonGroup(this);
    const char* grenzenTexte[3] = {"Standard", "Erweitert", "Keine Eingabegrenzen"};
    for (int i = 0; i < 3; ++i) {
        m_apGrenzen[i] = new QRadioButton(QString::fromUtf8(grenzenTexte[i]), m_pGrenzenBox);
        // The loop index is also the value kept in m_eingabeGrenzen, so the order of the captions
        // fixes the meaning of the stored number.
        grenzen->addButton(m_apGrenzen[i], i);
        m_pGrenzenBox->layout()->addWidget(m_apGrenzen[i]);
    }

    QGroupBox* sonstige = gruppe("Sonstige");
    m_pKondensat = Kasten(K_KONDENSAT, sonstige);
    m_pStroemSicherung = Kasten(K_STROEMSICHERUNG, sonstige);
    m_pDIN18160 = Kasten(K_DIN18160, sonstige);
    m_pPwuModus = Kasten(K_PWU, sonstige);
    m_pEN13384A3 = Kasten(K_A3, sonstige);
    for (QCheckBox* k : {m_pKondensat, m_pStroemSicherung, m_pDIN18160, m_pPwuModus, m_pEN13384A3})
        sonstige->layout()->addWidget(k);
    auto* datenpfad = new QPushButton(QString::fromUtf8("&Datenpfad..."), sonstige);
    brn::ui::SetControlId(datenpfad, IDC_DATENPFAD);
    // Push buttons in a Qt dialog are auto-default otherwise, and Enter could then open the folder
    // choice.
    datenpfad->setAutoDefault(false);
    connect(datenpfad, &QPushButton::clicked, this, &CDlgVoreinstellung::OnDatenpfad);
    // The folder the program actually uses, also while no data folder is set.
    m_pDatenOrdner = new QLabel(sonstige);
    m_pDatenOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pDatenOrdner->setWordWrap(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(datenpfad);
    zeile->addWidget(m_pDatenOrdner, 1);
    // QLayout itself has no addLayout; the cast holds because gruppe() gives each group a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(sonstige->layout())->addLayout(zeile);
    ZeigeDatenOrdner();

    QGroupBox* temperatur = gruppe("Temperaturnachweis");
    m_pRSVariante = Kasten(K_RSVARIANTE, temperatur);
    temperatur->layout()->addWidget(m_pRSVariante);
    QGroupBox* zeta = gruppe("Einzelwiderstandszahlen");
    m_pHose = Kasten(K_HOSE, zeta);
    zeta->layout()->addWidget(m_pHose);
    QGroupBox* gas = gruppe("Gaskonstante");
    m_pGaskonstante = Kasten(K_GASKONSTANTE, gas);
    gas->layout()->addWidget(m_pGaskonstante);
    QGroupBox* wdw = gruppe("Wärmedurchlasswiderstand");
    m_pSchichten = Kasten(K_SCHICHTEN, wdw);
    wdw->layout()->addWidget(m_pSchichten);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    const struct {
        int id;
        const char* text;
    } k[] = {{brn::IDC_OK, "&Weiter"}, {brn::ID_ZID_HILFE, "Hilfe"}, {brn::IDC_ABBRECHEN, "Abbruch"}};
    for (const auto& b : k) {
        auto* p = new QPushButton(QString::fromUtf8(b.text), this);
        brn::ui::SetControlId(p, b.id);
        p->setAutoDefault(false);
        if (b.id == brn::IDC_OK) connect(p, &QPushButton::clicked, this, &CDlgVoreinstellung::accept);
        if (b.id == brn::IDC_ABBRECHEN) connect(p, &QPushButton::clicked, this, &CDlgVoreinstellung::reject);
        knoepfe->addWidget(p);
    }
    l->addLayout(knoepfe);
}

void CDlgVoreinstellung::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    // Only the restrictive mode is offered.
    brn::ProgramState().m_restriktiv = true;
    // With this button disabled the user cannot leave the restrictive mode set above.
    m_pKeine->setEnabled(false);
    // Disabled but still loaded and read back, so the stored choice survives a pass through the
    // dialog.
    m_pEN13384A3->setEnabled(false);
    // Must precede OnBerechnungsart, which begins by reading the widgets: still unchecked boxes
    // would overwrite the nine loaded values with 0.
    LadeFelder();
    OnBerechnungsart();
}

// Pairs each box with the member behind it, so loading and reading share one table. The pointers
// refer into this dialog and are valid only while it lives.
std::array<std::pair<QCheckBox*, int*>, 9> CDlgVoreinstellung::Felder()
{
    return {{{m_pGaskonstante, &m_nGaskonstante},
             {m_pSchichten, &m_nSchichten},
             {m_pHose, &m_nHose},
             {m_pKondensat, &m_nKondensat},
             {m_pStroemSicherung, &m_nStroemSicherung},
             {m_pDIN18160, &m_nDIN18160},
             {m_pPwuModus, &m_nPwuModus},
             {m_pRSVariante, &m_nRSVariante},
             {m_pEN13384A3, &m_nEN13384A3}}};
}

// Returns the members, not the boxes; a click shows up here only after LeseFelder has run.
std::array<int, 9> CDlgVoreinstellung::Einstellungen() const
{
    return {m_nGaskonstante, m_nSchichten, m_nHose,        m_nKondensat, m_nStroemSicherung,
            m_nDIN18160,     m_nPwuModus,  m_nRSVariante, m_nEN13384A3};
}

void CDlgVoreinstellung::LadeFelder()
{
    const brn::CProgramState& ps = brn::ProgramState();
    m_pRestriktiv->setChecked(ps.m_restriktiv);
    m_pKeine->setChecked(!ps.m_restriktiv);
    // A value outside 0 to 2 would index past the three buttons. A stored 7, for example, selects
    // button 0, and the next LeseFelder writes that 0 to the program state.
    const int nGrenzen = ps.m_eingabeGrenzen >= 0 && ps.m_eingabeGrenzen <= 2 ? ps.m_eingabeGrenzen : 0;
    m_apGrenzen[nGrenzen]->setChecked(true);
    for (const auto& [k, pn] : Felder()) k->setChecked(*pn != 0);
}

void CDlgVoreinstellung::LeseFelder()
{
    brn::CProgramState& ps = brn::ProgramState();
    ps.m_restriktiv = m_pRestriktiv->isChecked();
    for (int i = 0; i < 3; ++i)
        if (m_apGrenzen[i]->isChecked()) ps.m_eingabeGrenzen = i;
    // Normalises to 0 or 1: an ini value of 5 is shown as checked and comes back as 1.
    for (const auto& [k, pn] : Felder()) *pn = k->isChecked() ? 1 : 0;
}

void CDlgVoreinstellung::OnBerechnungsart()
{
    // Takes over pending clicks first, because LadeFelder at the end resets every box from the
    // members.
    LeseFelder();
    brn::CProgramState& ps = brn::ProgramState();
    const bool bRestriktiv = ps.m_restriktiv;
    m_pGrenzenBox->setEnabled(!bRestriktiv);
    for (QRadioButton* r : m_apGrenzen) r->setEnabled(!bRestriktiv);
    m_pKondensat->setEnabled(!bRestriktiv);
    m_pGaskonstante->setEnabled(!bRestriktiv);
    // The restrictive mode forces these three values rather than just greying them out. A loaded
    // Kondensat of 1 becomes 0 and its box is cleared; the earlier 1 is not remembered for a later
    // switch of mode.
    if (bRestriktiv) {
        ps.m_eingabeGrenzen = 0;
        m_nKondensat = 0;
        m_nGaskonstante = 0;
    }
    LadeFelder();
}

std::string CDlgVoreinstellung::OhneEndTrenner(std::string pfad)
{
    // "C:\" becomes "C:" as before; the root "/" alone would become the current folder.
    if (pfad.size() > 1 && (pfad.back() == '/' || pfad.back() == '\\')) pfad.pop_back();
    return pfad;
}

void CDlgVoreinstellung::OnDatenpfad()
{
    // The path already set serves as the prompt; the general request to pick a folder appears only
    // while none is set.
    std::string titel = brn::AppIni().GetString("Global", "DatPfad", "");
    if (titel.empty()) titel = brn::LoadString(IDS_ORDNER_WAEHLEN);
    const std::string pfad = m_ordnerWahl ? m_ordnerWahl(titel) : std::string();
    if (pfad.empty()) return;
    // Stored at once: it stays also when the dialog is cancelled.
    if (!brn::AppIni().WriteString("Global", "DatPfad", OhneEndTrenner(pfad))) brn::MeldeNichtGespeichert(brn::AppIni());
    ZeigeDatenOrdner();
}

void CDlgVoreinstellung::ZeigeDatenOrdner()
{
    const bool bGesetzt = !brn::AppIni().GetString("Global", "DatPfad", "").empty();
    m_pDatenOrdner->setText(QString::fromUtf8(bGesetzt ? "Datenpfad: %1" : "Datenpfad: %1 (Arbeitsordner)")
                                .arg(QString::fromStdString(brn::DatenOrdner().string())));
}

void CDlgVoreinstellung::SaveAndClose()
{
    LeseFelder();
    done(brn::IDOK);
}

std::vector<std::string> CDlgVoreinstellung::Aenderungen(const std::array<int, 9>& vorher,
                                                         const std::array<int, 9>& nachher)
{
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        // Compares on/off, not numbers: 1 against 2 is no change. Going from 1 to 0 at index 4
        // yields "Strömungssicherung berücksichtigen (EF): ein → aus".
        if ((vorher[i] != 0) == (nachher[i] != 0)) continue;
        std::string text = kKastenTexte[i];
        // Drops the shortcut mark, which would show up as a stray character in plain text.
        std::erase(text, '&');
        zeilen.push_back(text + (nachher[i] != 0 ? ": aus → ein" : ": ein → aus"));
    }
    return zeilen;
}

bool CDlgVoreinstellung::SchreibeIni(const std::array<int, 9>& e, bool bRestriktiv, int nGrenzen)
{
    // Unpacked by position, so the names must follow the order of Einstellungen(); the order of
    // the entries written below is independent of it.
    const auto& [nGaskonstante, nSchichten, nHose, nKondensat, nStroemSicherung, nDIN18160, nPwuModus, nRSVariante,
                 nEN13384A3] = e;
    const auto wert = [](int n) { return std::optional<std::string>(std::to_string(n)); };
    // One edit: the file holds all of the choice or none of it, and a failure is said once.
    brn::CProfile& ini = brn::AppIni();
    const bool ok = ini.WriteAll({{"Global", "Tuev", wert(bRestriktiv ? 1 : 0)},
                                  {"Global", "Grenzen", wert(nGrenzen)},
                                  {"Kondensation", "Kondensat", wert(nKondensat)},
                                  {"ZETAVorEin", "Hose", wert(nHose)},
                                  {"Gaskonstante", "R", wert(nGaskonstante)},
                                  {"Wrz", "StroemSicherung", wert(nStroemSicherung)},
                                  {"Sauger", "DIN18160", wert(nDIN18160)},
                                  {"WDW", "Schichten", wert(nSchichten)},
                                  {"WRZ", "PwuModus", wert(nPwuModus)},
                                  {"Global", "RSVariante", wert(nRSVariante)},
                                  {"Global", "EN13384A3", wert(nEN13384A3)}});
    if (!ok) brn::MeldeNichtGespeichert(ini);
    return ok;
}

void CDlgVoreinstellung::done(int nErgebnis)
{
    // Undoes the live changes to mode and limits, including those OnInitDialog made without any
    // click. A data folder picked meanwhile stays.
    if (nErgebnis != brn::IDOK) {
        brn::CProgramState& ps = brn::ProgramState();
        ps.m_restriktiv = m_bRestriktivVorher;
        ps.m_eingabeGrenzen = m_nGrenzenVorher;
    }
    CISCDialog::done(nErgebnis);
}

namespace {
// The constant exists for the side effect of its initialiser, which registers a factory under this
// name; the dialog is built only when that factory is called.
const bool kShot = brn::ui::RegisterShot("dialog_voreinstellung", [](brn::ui::CShotKontext&) {
    return std::unique_ptr<QWidget>(std::make_unique<CDlgVoreinstellung>());
});
}  // namespace

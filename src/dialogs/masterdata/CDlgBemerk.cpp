/*
 * Edits one formatted remark and exchanges remarks with the remark table. The text in m_strText is
 * loaded at the first show; OnWeiter returns the formatted bytes in m_strRtf and the plain text in
 * m_strText. The editor's current character format is the shared state: the tool bar handlers
 * merge changes into it through Setze, and OnSelchange mirrors it back into buttons and boxes. The
 * constructor opens the remark table before the handlers or CDlgBemDBV2 use it.
 */
#include "dialogs/masterdata/CDlgBemerk.h"

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "database/CBemerkungTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/CDlgBemDBV2.h"
#include "dialogs/masterdata/CDlgMatchCode.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"
#include "ui/RtfDokument.h"
#include "ui/ZidUmgebung.h"

using namespace brn::dlg;

namespace {

constexpr int IDH_BEMERKUNG = 29;
constexpr int IDS_NICHT_WEGSCHREIBEN = 194;
constexpr int IDS_HILFE_FEHLER = 61703;
constexpr const char* kStartSchrift = "Arial";
constexpr int kStartGroesse = 10;  // points
// The sizes offered for a scalable face.
constexpr int kGroessen[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The setter passed in styles the button's own letter, so the bold button shows a bold "F". The
// button is checkable because OnFormat reads the new state from it.
QPushButton* FormatKnopf(QWidget* dlg, int nId, const char* text, void (QFont::*stil)(bool))
{
    QPushButton* b = Knopf(dlg, nId, text);
    b->setCheckable(true);
    b->setFixedWidth(28);
    QFont f = b->font();
    (f.*stil)(true);
    b->setFont(f);
    return b;
}

}  // namespace

CDlgBemerk::CDlgBemerk(QWidget* pParent) : QDialog(pParent)
{
    brn::ui::SetEigenerDialog(this);
    Datenbank().OpenBemerkungTab(1);
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    m_pSchrift = new QComboBox(this);
    brn::ui::SetControlId(m_pSchrift, IDC_SCHRIFT);
    m_pSchrift->setMinimumWidth(200);
    m_pGroesse = new QComboBox(this);
    brn::ui::SetControlId(m_pGroesse, IDC_GROESSE);
    m_pGroesse->setMinimumWidth(60);
    m_pFett = FormatKnopf(this, IDC_FETT, "F", &QFont::setBold);
    m_pKursiv = FormatKnopf(this, IDC_KURSIV, "K", &QFont::setItalic);
    m_pUnterstrichen = FormatKnopf(this, IDC_UNTERSTRICHEN, "U", &QFont::setUnderline);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSchrift, m_pGroesse, m_pFett, m_pKursiv, m_pUnterstrichen})
        leiste->addWidget(w);
    leiste->addStretch(1);
    haupt->addLayout(leiste);
    m_pText = new QTextEdit(this);
    brn::ui::SetControlId(m_pText, IDC_TEXT);
    m_pText->setAcceptRichText(true);
    m_pText->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pText->setMinimumSize(520, 260);
    // Text without a face of its own shows in the start format.
    QFont standard(brn::ui::SchriftFamilie(kStartSchrift));
    standard.setPointSize(kStartGroesse);
    m_pText->document()->setDefaultFont(standard);
    haupt->addWidget(m_pText, 1);
    auto* knoepfe = new QHBoxLayout;
    const std::pair<int, const char*> k[] = {{brn::IDC_OK, "&Weiter"},       {IDC_AUS_DB, "&Aus Datenb."},
                                             {IDC_IN_DB, "&In Datenb."},       {IDC_LOESCHEN, "&Löschen"},
                                             {brn::ID_ZID_HILFE, "Hilfe"},     {brn::IDC_ABBRECHEN, "Abbruch"}};
    for (auto [nId, text] : k) knoepfe->addWidget(Knopf(this, nId, text));
    haupt->addLayout(knoepfe);

    // Finds the buttons made just above by their ids, so the connections must come after that
    // loop.
    auto knopf = [this](int nId) { return qobject_cast<QPushButton*>(brn::ui::FindControl(this, nId)); };
    connect(knopf(brn::IDC_OK), &QPushButton::clicked, this, &CDlgBemerk::OnWeiter);
    connect(knopf(IDC_AUS_DB), &QPushButton::clicked, this, &CDlgBemerk::OnAusDatenbank);
    connect(knopf(IDC_IN_DB), &QPushButton::clicked, this, &CDlgBemerk::OnInDatenbank);
    connect(knopf(IDC_LOESCHEN), &QPushButton::clicked, this, &CDlgBemerk::OnLoeschen);
    connect(knopf(brn::IDC_ABBRECHEN), &QPushButton::clicked, this, &CDlgBemerk::reject);
    connect(knopf(brn::ID_ZID_HILFE), &QPushButton::clicked, this, [] {
        // The application's help says itself when it cannot show the page.
        const auto& hilfe = brn::ui::ZidUmgebung().hilfe;
        if (hilfe)
            hilfe(IDH_BEMERKUNG, brn::ui::HELP_CONTEXT);
        else
            Meldung(IDS_HILFE_FEHLER, brn::MB_ICONWARNING);
    });
    connect(m_pFett, &QPushButton::clicked, this, [this] { OnFormat(IDC_FETT); });
    connect(m_pKursiv, &QPushButton::clicked, this, [this] { OnFormat(IDC_KURSIV); });
    connect(m_pUnterstrichen, &QPushButton::clicked, this, [this] { OnFormat(IDC_UNTERSTRICHEN); });
    // activated is sent for a choice by the user, not for setCurrentText or setCurrentIndex.
    // OnSelchange can therefore set both boxes without starting OnSchrift or OnGroesse.
    connect(m_pSchrift, &QComboBox::activated, this, &CDlgBemerk::OnSchrift);
    connect(m_pGroesse, &QComboBox::activated, this, &CDlgBemerk::OnGroesse);
    connect(m_pText, &QTextEdit::currentCharFormatChanged, this, &CDlgBemerk::OnSelchange);
    connect(m_pText, &QTextEdit::selectionChanged, this, &CDlgBemerk::OnSelchange);
    connect(m_pText, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu* menu = BaueKontextMenu();
        // Qt gives the point of a scroll area's menu request in viewport coordinates, hence the
        // mapping through the viewport. exec() returns once the menu is closed, so it can be
        // deleted right after; otherwise the menus would pile up as children of the dialog.
        menu->exec(m_pText->viewport()->mapToGlobal(p));
        delete menu;
    });
}

// The counterpart of the call with 1 in the constructor.
CDlgBemerk::~CDlgBemerk() { Datenbank().OpenBemerkungTab(0); }

// Initialises at the first show rather than in the constructor, so that text and title can be set
// in between. Showing the dialog again does not load the text a second time, which would discard
// edits.
void CDlgBemerk::showEvent(QShowEvent* e)
{
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
    QDialog::showEvent(e);
}

void CDlgBemerk::OnInitDialog()
{
    brn::ui::RtfInDokument(m_strText, *m_pText->document());
    setWindowTitle(Q(m_strTitel));
    const bool bTips = brn::AppIni().GetInt("Global", "ToolTip", 1) != 0;
    const std::pair<int, int> tips[] = {{brn::IDC_OK, 10455}, {IDC_AUS_DB, 10456}, {IDC_IN_DB, 10457},
                                        {IDC_LOESCHEN, 10871}, {brn::ID_ZID_HILFE, 10423}, {brn::IDC_ABBRECHEN, 10424}};
    for (auto [nId, nText] : tips)
        if (QWidget* w = brn::ui::FindControl(this, nId)) w->setToolTip(bTips ? Q(brn::LoadString(nText)) : QString());

    // The scalable faces, by the names the remarks use for the packaged stand-ins.
    QStringList namen;
    for (const QString& familie : QFontDatabase::families())
        if (QFontDatabase::isScalable(familie)) namen << familie;
    // A name is offered when the family that stands in for it is present, even if no family of
    // that name is installed.
    for (const char* name : {"Arial", "Courier New"})
        if (namen.contains(brn::ui::SchriftFamilie(name))) namen << QString::fromLatin1(name);
    // Needed because a face installed under its real name is in the list from both loops.
    namen.removeDuplicates();
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    {
        const QSignalBlocker still(m_pSchrift);
        m_pSchrift->addItems(namen);
    }
    QTextCharFormat start;
    brn::ui::SetzeSchrift(start, kStartSchrift);
    start.setFontPointSize(kStartGroesse);
    // Nothing is selected after loading, so this sets the format for typing and does not restyle
    // the loaded text.
    Setze(start);
    m_pSchrift->setCurrentText(QString::fromLatin1(kStartSchrift));
    FuelleGroessen();
}

// Rebuilds the size list for the face at the cursor and selects the current size. It has to run
// after each change of face, since a face that does not scale offers only its own sizes.
void CDlgBemerk::FuelleGroessen()
{
    const QSignalBlocker still(m_pGroesse);
    m_pGroesse->clear();
    const QTextCharFormat f = m_pText->currentCharFormat();
    std::string name = brn::ui::SchriftName(f);
    if (name.empty()) name = kStartSchrift;
    const QString familie = brn::ui::SchriftFamilie(name);
    if (QFontDatabase::isScalable(familie)) {
        for (int n : kGroessen) m_pGroesse->addItem(QString::number(n));
    } else {
        for (int n : QFontDatabase::pointSizes(familie)) m_pGroesse->addItem(QString::number(n));
    }
    // A format without a size counts as 10 points, and fractions are cut: 10.5 selects "10".
    const int nGroesse = f.fontPointSize() > 0 ? static_cast<int>(f.fontPointSize()) : kStartGroesse;
    // A size not in the list, such as 13 for a scalable face, gives index -1 and leaves the box
    // without a choice; the text keeps its size.
    m_pGroesse->setCurrentIndex(m_pGroesse->findText(QString::number(nGroesse)));
}

// Merging changes only the properties set in f. With a selection they apply to the selected text,
// otherwise to what is typed next.
void CDlgBemerk::Setze(const QTextCharFormat& f) { m_pText->mergeCurrentCharFormat(f); }

// Runs when the selection or the character format changes and brings the tool bar in line with the
// text. setChecked does not send clicked, so OnFormat is not started from here.
void CDlgBemerk::OnSelchange()
{
    // Before the first show the font box is still empty, and any face would look like a missing
    // one.
    if (!m_bInitialisiert) return;
    const QTextCharFormat f = m_pText->currentCharFormat();
    m_bFett = f.fontWeight() >= QFont::Bold;
    m_bKursiv = f.fontItalic();
    m_bUnterstrichen = f.fontUnderline();
    m_pFett->setChecked(m_bFett);
    m_pKursiv->setChecked(m_bKursiv);
    m_pUnterstrichen->setChecked(m_bUnterstrichen);
    std::string name = brn::ui::SchriftName(f);
    if (name.empty()) name = kStartSchrift;
    const int nIndex = m_pSchrift->findText(Q(name));
    if (nIndex >= 0) {
        m_pSchrift->setCurrentIndex(nIndex);
    } else {
        // A face the display lacks becomes the start face.
        QTextCharFormat ersatz;
        brn::ui::SetzeSchrift(ersatz, kStartSchrift);
        // Keeps the merge from sending the editor's format signal, which would call this method
        // again from within itself.
        const QSignalBlocker still(m_pText);
        Setze(ersatz);
        m_pSchrift->setCurrentText(QString::fromLatin1(kStartSchrift));
    }
    FuelleGroessen();
}

void CDlgBemerk::OnSchrift()
{
    QTextCharFormat f;
    // The name is cut to 32 characters before it goes into the format.
    brn::ui::SetzeSchrift(f, S(m_pSchrift->currentText().left(32)));
    Setze(f);
    FuelleGroessen();
    m_pText->setFocus();
}

void CDlgBemerk::OnGroesse()
{
    bool ok = false;
    const int n = m_pGroesse->currentText().toInt(&ok);
    // Text that is not a positive number, such as that of a box without a choice, leaves the
    // format unchanged; the focus still returns to the editor.
    if (ok && n > 0) {
        QTextCharFormat f;
        f.setFontPointSize(n);
        Setze(f);
    }
    m_pText->setFocus();
}

// The click has already toggled the button, so isChecked() gives the wanted state.
void CDlgBemerk::OnFormat(int nId)
{
    m_bFett = m_pFett->isChecked();
    m_bKursiv = m_pKursiv->isChecked();
    m_bUnterstrichen = m_pUnterstrichen->isChecked();
    QTextCharFormat f;
    // Only the property of the clicked button goes into f. In a selection that is partly italic, a
    // click on bold thus leaves the italics as they are.
    if (nId == IDC_FETT) f.setFontWeight(m_bFett ? QFont::Bold : QFont::Normal);
    if (nId == IDC_KURSIV) f.setFontItalic(m_bKursiv);
    if (nId == IDC_UNTERSTRICHEN) f.setFontUnderline(m_bUnterstrichen);
    Setze(f);
    m_pText->setFocus();
}

// Builds the menu for the present state of selection and clipboard, so it has to be made anew for
// each request. The caller deletes it.
QMenu* CDlgBemerk::BaueKontextMenu()
{
    auto* menu = new QMenu(this);
    const bool bAuswahl = m_pText->textCursor().hasSelection();
    QAction* aus = menu->addAction(QString::fromUtf8("Ausschneiden\tStrg+X"), m_pText, &QTextEdit::cut);
    QAction* kopie = menu->addAction(QString::fromUtf8("Kopieren\tStrg+C"), m_pText, &QTextEdit::copy);
    QAction* ein = menu->addAction(QString::fromUtf8("Einfügen\tStrg+V"), m_pText, &QTextEdit::paste);
    aus->setData(ID_AUSSCHNEIDEN);
    kopie->setData(ID_KOPIEREN);
    ein->setData(ID_EINFUEGEN);
    aus->setEnabled(bAuswahl);
    kopie->setEnabled(bAuswahl);
    // Decided by the clipboard's text: with only a picture in it, the entry is greyed.
    ein->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    return menu;
}

// Empties the editor and m_strText; the remark table is not touched.
void CDlgBemerk::OnLoeschen()
{
    m_strText.clear();
    m_pText->clear();
    m_pText->setFocus();
}

// Inserts a stored remark at the cursor, so text already there is kept. The block around the list
// dialog limits its life: the text is copied out while the table still stands on the chosen
// record.
void CDlgBemerk::OnAusDatenbank()
{
    std::string text;
    {
        CDlgBemDBV2 dlg(this);
        if (dlg.exec() != brn::IDOK) return;
        // Read before the list goes: it packs its deletions then.
        if (CBemerkungTab* t = Datenbank().m_pBEMERKUN.get()) {
            text = t->m_RTFBEMERK.GetMemo();
            // The formatted version comes first; a record without one supplies its plain text.
            if (text.empty()) text = t->m_BEMERKUNG.GetText();
        }
    }
    QTextDocument einfuegen;
    // Gives the helper document the editor's default font, so that both start from the same
    // format.
    einfuegen.setDefaultFont(m_pText->document()->defaultFont());
    if (!text.empty()) {
        brn::ui::RtfInDokument(text, einfuegen);
        m_pText->textCursor().insertFragment(QTextDocumentFragment(&einfuegen));
    }
    m_pText->setFocus();
}

// Stores the editor's content as a new record under a code asked from the user, with the dialog
// staying open. The plain text goes into one field and the formatted bytes into a memo, the two
// that OnAusDatenbank reads.
void CDlgBemerk::OnInDatenbank()
{
    // Taken before the code is asked for, so m_strText holds the plain text even when that dialog
    // is cancelled.
    m_strText = S(m_pText->toPlainText());
    CDlgMatchCode code(this);
    if (code.exec() != brn::IDOK) return;
    CBemerkungTab* t = Datenbank().m_pBEMERKUN.get();
    brn::CXBaseTable* d = t ? t->GetData() : nullptr;
    if (!d || d->AppendBlank() != 0) {
        Meldung(IDS_NICHT_WEGSCHREIBEN, brn::MB_ICONWARNING);
        return;
    }
    t->m_MATCH.SetStr(code.m_strMatchCode);
    t->m_BEMERKUNG.SetText(m_strText);
    d->Flush();
    t->m_RTFBEMERK.SetMemo(brn::ui::DokumentAlsRtfBytes(*m_pText->document()));
    if (d->Flush() != 0) {
        Meldung(IDS_NICHT_WEGSCHREIBEN, brn::MB_ICONWARNING);
        return;
    }
    // The replaced remark goes only now that the new one is stored.
    if (code.m_lErsetzen > 0 && d->Go(code.m_lErsetzen) == 0) {
        // The append had left the table on the new record; Go in the condition moved it to the old
        // one, which Delete() now marks. With m_lErsetzen at 0 nothing is replaced and no pack is
        // done.
        d->Delete();
        d->Pack();
    }
}

// Both forms are taken from the editor before done(), so they are ready when exec() returns. From
// here on m_strText is plain text, even if formatted bytes were passed in.
void CDlgBemerk::OnWeiter()
{
    m_strRtf = brn::ui::DokumentAlsRtfBytes(*m_pText->document());
    m_strText = S(m_pText->toPlainText());
    done(brn::IDOK);
}

// Leaves m_strRtf as it was. Remarks already stored or deleted in the table are not taken back.
void CDlgBemerk::reject() { done(brn::IDCANCEL); }

#include "ui/CDlgItem.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>

#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "ui/CDlgHistorie.h"
#include "ui/CISCBindung.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"
#include "ui/ZidUmgebung.h"

using namespace brn::ui;

bool CDlgItem::s_bShift = false;

namespace {

// Menu 106: the function keys with their WertTasten bit and command.
struct MenuEintrag {
    unsigned short nBit;
    int nBefehl;
    const char* text;
};
constexpr MenuEintrag kTastenEintraege[] = {
    {WT_VOREINSTELLUNG, brn::ID_ZID_VOREINSTELLUNG, "&Voreinstellung...\tF2"},
    {WT_VORSCHLAG, brn::ID_ZID_VORSCHLAG, "Vorschlag\tF3"},
    {WT_AUSWAHL, brn::ID_ZID_AUSWAHL, "&Auswahl\tF4"},
    {WT_EINHEIT, brn::ID_ZID_EINHEIT, "&Maßeinheit...\tF5"},
};

// The binding of the dialog that holds the widget (null when there is none).
CISCBindung* BindungVon(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* b = dynamic_cast<CISCBindung*>(p)) return b;
    return nullptr;
}

}  // namespace

void SendeBefehl(QWidget* pEigenes, int nBefehl)
{
    if (auto* item = dynamic_cast<CDlgItem*>(pEigenes)) item->OnCommand(nBefehl);
}

int CDlgItem::EigeneId() const { return ControlId(m_pEigenesFenster); }

void CDlgItem::ShowTwin()
{
    if (!m_pTwin || m_bNoToggle) return;
    m_pTwin->show();
    if (m_pEigenesFenster) m_pEigenesFenster->hide();
    m_pTwin->setFocus();
}

int CDlgItem::HilfeKontext() const
{
    if (m_pWert && m_pWert->m_nHelpID != 0) return m_pWert->m_nHelpID;
    CISCBindung* b = BindungVon(m_pEigenesFenster);
    return b ? b->m_nHilfeId : 0;
}

void CDlgItem::Hilfe()
{
    if (CISCBindung* b = BindungVon(m_pEigenesFenster)) {
        b->Hilfe(HilfeKontext());
    } else if (const auto& hilfe = ZidUmgebung().hilfe) {
        hilfe(HilfeKontext(), HELP_CONTEXT);
    }
}

bool CDlgItem::NimmtTaste(const QKeyEvent* e) const
{
    const unsigned short tasten = m_pWert ? m_pWert->m_nTasten : 0;
    switch (e->key()) {
    case Qt::Key_F1: return (e->modifiers() & Qt::ShiftModifier) ? (tasten & WT_HILFE) != 0 : tasten != 0;
    case Qt::Key_F2: return tasten & WT_VOREINSTELLUNG;
    case Qt::Key_F3: return tasten & WT_VORSCHLAG;
    case Qt::Key_F4: return tasten & WT_AUSWAHL;
    case Qt::Key_F5: return tasten & WT_EINHEIT;
    case Qt::Key_F6: return tasten & WT_EINGABE;
    case Qt::Key_F7: return m_pWert && m_pWert->HasUndo();
    case Qt::Key_F8: return true;
    default: return false;
    }
}

bool CDlgItem::NimmtShortcut(QEvent* e) const
{
    if (e->type() != QEvent::ShortcutOverride || !NimmtTaste(static_cast<QKeyEvent*>(e))) return false;
    e->accept();
    return true;
}

void CDlgItem::OnKeyUp(int nKey, Qt::KeyboardModifiers)
{
    if (nKey == Qt::Key_Shift) {
        s_bShift = false;
        return;
    }
    const unsigned short tasten = m_pWert ? m_pWert->m_nTasten : 0;
    if (s_bShift) {
        if (nKey == Qt::Key_F1 && (tasten & WT_HILFE)) Hilfe();
        return;
    }
    auto bit = [&](unsigned short b) { return (tasten & b) != 0; };
    switch (nKey) {
    case Qt::Key_F1:
        // The dialog's own F1: its help with the field's context (a field without keys stays silent).
        if (tasten != 0) Hilfe();
        break;
    case Qt::Key_F2:
        if (bit(WT_VOREINSTELLUNG)) SendeBefehl(m_pEigenesFenster, brn::ID_ZID_VOREINSTELLUNG);
        break;
    case Qt::Key_F3:
        if (bit(WT_VORSCHLAG)) SendeBefehl(m_pEigenesFenster, brn::ID_ZID_VORSCHLAG);
        break;
    case Qt::Key_F4:
        if (bit(WT_AUSWAHL)) SendeBefehl(m_pEigenesFenster, brn::ID_ZID_AUSWAHL);
        break;
    case Qt::Key_F5:
        if (bit(WT_EINHEIT)) SendeBefehl(m_pEigenesFenster, brn::ID_ZID_EINHEIT);
        break;
    case Qt::Key_F6:
        if (bit(WT_EINGABE) && !m_bNoToggle) SendeBefehl(m_pEigenesFenster, brn::ID_ZID_EINGABE);
        break;
    case Qt::Key_F7:
        if (m_pWert && m_pWert->HasUndo()) DoAction(AKTION_HISTORIE, m_pEigenesFenster);
        break;
    case Qt::Key_F8:
        ZidSend(m_pEigenesFenster, WM_ZID_NAECHSTERFEHLER, static_cast<long>(EigeneId()), m_pWert);
        break;
    default: break;
    }
}

void CDlgItem::SendPrompt(QWidget* pDialog)
{
    if (m_bFehlerAngezeigt || !m_pWert) return;
    std::string text = brn::LoadString(m_pWert->m_nPromptID != 0 ? m_pWert->m_nPromptID : IDS_F1_HILFE);
    if (m_pWert->m_nStatus != WS_EINGABE) text += ", " + brn::LoadString(IDS_PROGRAMMWERT);
    if (pDialog)
        ZidSendAn(pDialog, WM_ZID_PROMPT, 0L, text);
    else
        ZidSend(m_pEigenesFenster, WM_ZID_PROMPT, 0L, text);
}

int CDlgItem::DoAction(int nAktion, QWidget* pDialog)
{
    // Null: the dialog is the receiver above the own window.
    auto sende = [&](int nMsg, ZidParam w) {
        return static_cast<int>(pDialog ? ZidSendAn(pDialog, nMsg, std::move(w), m_pWert)
                                        : ZidSend(m_pEigenesFenster, nMsg, std::move(w), m_pWert));
    };
    switch (nAktion) {
    case WT_VORSCHLAG: return sende(WM_ZID_VORSCHLAG, 0L);
    case WT_VOREINSTELLUNG: return sende(WM_ZID_VOREINSTELLUNG, 0L);
    case WT_EINHEIT: return sende(WM_ZID_EINHEIT, 0L);
    case WT_HILFE: Hilfe(); return 1;
    case WT_EINGABE:
        if (m_bNoToggle) {
            brn::Messages().Show(brn::LoadString(IDS_KEIN_UMSCHALTEN), brn::MB_OK, brn::MB_ICONNONE, brn::IDOK);
            return 1;
        }
        ShowTwin();
        return sende(WM_ZID_EINGABE, static_cast<long>(EigeneId()));
    case WT_AUSWAHL:
        if (pDialog)
            ZidPostAn(pDialog, WM_ZID_AUSWAHL, 0L, m_pWert);
        else
            ZidPost(m_pEigenesFenster, WM_ZID_AUSWAHL, 0L, m_pWert);
        return 1;
    case AKTION_HISTORIE: {
        CDlgHistorie dlg(m_pEigenesFenster);
        dlg.m_pWert = m_pWert;
        if (dlg.exec() == QDialog::Accepted) SetzeHistorienText(QString::fromStdString(dlg.m_strText));
        return 1;
    }
    default: return 0;
    }
}

void CDlgItem::SetzeHistorienText(const QString& text)
{
    QWidget* w = m_pEigenesFenster;
    if (auto* e = dynamic_cast<CParsedEdit*>(w)) {
        e->setText(text);
        e->SetGeaendert(true);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    }
}

std::unique_ptr<QMenu> CDlgItem::BaueKontextMenu(bool bMitEdit)
{
    const unsigned short tasten = m_pWert ? m_pWert->m_nTasten : 0;
    if (tasten == 0) return nullptr;
    auto menu = std::make_unique<QMenu>();
    auto eintrag = [&](int nBefehl, const char* text, bool bAn = true) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setData(nBefehl);
        a->setEnabled(bAn);
    };
    // The menu as loaded, minus what the value does not offer, in the order of removal.
    bool bTasten = false;
    for (const MenuEintrag& m : kTastenEintraege)
        if (tasten & m.nBit) {
            eintrag(m.nBefehl, m.text);
            bTasten = true;
        }
    if (bTasten) menu->addSeparator();
    if (tasten & WT_EINGABE) {
        eintrag(brn::ID_ZID_EINGABE, "&Eingabe\tF6");
        menu->addSeparator();
    }
    if (tasten & WT_HILFE) eintrag(brn::ID_ZID_HILFE, "&Hilfe\tUmschalt+F1");
    if (m_pWert->HasUndo()) {
        menu->addSeparator();
        eintrag(brn::ID_ZID_HISTORIE, "&Rückgängig...\tF7");
    }
    if (bMitEdit) {
        menu->addSeparator();
        eintrag(ID_EDIT_RUECKGAENGIG, "Rückgängig", KannRueckgaengig());
        menu->addSeparator();
        eintrag(ID_EDIT_AUSSCHNEIDEN, "Ausschneiden", HatAuswahl());
        eintrag(ID_EDIT_KOPIEREN, "Kopieren", HatAuswahl());
        eintrag(ID_EDIT_EINFUEGEN, "Einfügen");
        eintrag(ID_EDIT_LOESCHEN, "Löschen", HatAuswahl());
        menu->addSeparator();
        eintrag(ID_EDIT_ALLES, "Alles markieren", HatText());
    }
    return menu;
}

void CDlgItem::ContextMenu(QPoint, bool bMitEdit)
{
    auto* selbst = dynamic_cast<QWidget*>(this);
    std::unique_ptr<QMenu> menu = BaueKontextMenu(bMitEdit);
    if (!menu || !selbst) return;
    selbst->setFocus();
    QAction* a = menu->exec(selbst->mapToGlobal(selbst->rect().topRight()));
    if (a && a->data().isValid()) OnCommand(a->data().toInt());
}

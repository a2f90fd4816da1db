#pragma once
// The guided input on a sample, end to end: a sample of data/examples opened from a copy, a stand-in
// view that records what the master posts to it, and the master dialog over the document. Page tests
// walk the master, calculate and save through it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "support/BeispielUmgebung.h"
#include "ui/ZidMsg.h"

namespace brn::test {

// The view as the master sees it: records every message (commands as WM_COMMAND with their id).
class CAnsichtAttrappe : public QWidget, public brn::ui::IZidEmpfaenger {
public:
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override
    {
        m_meldungen.emplace_back(msg.nMsg, msg.WZahl());
        if (msg.nMsg == brn::dlg::WM_COMMAND && m_fnBefehl) m_fnBefehl(static_cast<int>(msg.WZahl()));
        return 1;
    }
    // What the view does with a command (the real view opens the pages it names).
    std::function<void(int nBefehl)> m_fnBefehl;
    std::vector<int> Befehle() const
    {
        std::vector<int> b;
        for (const auto& [n, w] : m_meldungen)
            if (n == brn::dlg::WM_COMMAND) b.push_back(static_cast<int>(w));
        return b;
    }
    bool HatBefehl(int nId) const
    {
        for (int b : Befehle())
            if (b == nId) return true;
        return false;
    }
    std::vector<std::pair<int, long>> m_meldungen;
};

// Text of every top-level item with its icon (the object's status), in tree order; sub-items
// indented by two blanks.
inline std::vector<std::string> BaumTexte(const QTreeWidget& baum)
{
    std::vector<std::string> t;
    for (int i = 0; i < baum.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = baum.topLevelItem(i);
        t.push_back(item->text(0).toStdString() + " [" + std::to_string(item->data(0, Qt::UserRole + 1).toInt()) + "]");
        for (int k = 0; k < item->childCount(); ++k)
            t.push_back("  " + item->child(k)->text(0).toStdString() + " (" +
                        std::to_string(item->child(k)->data(0, Qt::UserRole).toInt()) + ")");
    }
    return t;
}

// The message sink and the headless view, in place while everything else lives.
struct CSenken {
    CSenken() : m_pVorherMeldungen(brn::ProgramState().m_messages), m_pVorherView(brn::ProgramState().m_view)
    {
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_view = &m_view;
    }
    ~CSenken()
    {
        brn::ProgramState().m_messages = m_pVorherMeldungen;
        brn::ProgramState().m_view = m_pVorherView;
    }
    CSenken(const CSenken&) = delete;
    CSenken& operator=(const CSenken&) = delete;
    brn::IMessageSink* m_pVorherMeldungen;
    brn::IViewBridge* m_pVorherView;
    brn::CHeadlessMessages m_meldungen;
    brn::CHeadlessView m_view;
};

class CMasterLauf : public CSenken {
public:
    explicit CMasterLauf(const std::string& beispiel)
    {
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        m_doc = m_umgebung.Oeffne(beispiel);
        m_doc->SetView(&m_view);
        m_ansicht.resize(1000, 760);
        m_master = std::make_unique<CBrnMasterDLG>(&m_ansicht, m_doc.get(), m_doc->Navigator.get());
        // After a take-over that rebuilt the structure the view reopens the base or project data.
        m_ansicht.m_fnBefehl = [this](int nBefehl) {
            if (nBefehl == brn::ID_GRUNDDATEN) m_master->ShowElement(&m_doc->Aufbau.Grunddaten);
            if (nBefehl == brn::ID_PROJEKTDATEN) m_master->ShowElement(&m_doc->Projekt);
        };
    }
    ~CMasterLauf() { m_master.reset(); }

    // Lets the posted messages run.
    static void Verarbeite()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Shows the master on its first item (as the view's first "Projektdaten" does).
    void Zeige()
    {
        m_master->show();
        m_master->ShowElement(&m_doc->Projekt);
        Verarbeite();
    }

    // Presses "Weiter" until the master posts the calculation command; answers the header of every
    // page shown on the way (at most nMax steps).
    std::vector<std::string> GeheAllesDurch(int nMax = 400)
    {
        std::vector<std::string> kopf{m_master->Kopfzeile().toStdString()};
        for (int i = 0; i < nMax && !m_ansicht.HatBefehl(brn::ID_BERECHNUNG); ++i) {
            m_master->accept();
            Verarbeite();
            if (!m_ansicht.HatBefehl(brn::ID_BERECHNUNG)) kopf.push_back(m_master->Kopfzeile().toStdString());
        }
        return kopf;
    }

    // The engine's own calculation (the command the master posted).
    CBrantelDoc::Folgebefehle Rechne() { return m_doc->OnBerechnung(); }

    CBeispielUmgebung m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
    CAnsichtAttrappe m_ansicht;
    std::unique_ptr<CBrnMasterDLG> m_master;
};

}  // namespace brn::test

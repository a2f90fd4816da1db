#pragma once
// Where the engine meets the user: message boxes, progress, views. The desktop implements these
// with Qt; tests and the windowless modes use the headless implementations.
#include <string>
#include <vector>

class CISCBase;

namespace brn {

enum MsgButtons { MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_RETRYCANCEL = 5 };
enum MsgIcon { MB_ICONNONE = 0, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40 };
enum MsgAnswer { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // Shows a message; answers one of MsgAnswer. defaultAnswer is what a headless sink answers.
    virtual int Show(const std::string& text, int buttons, int icon, int defaultAnswer) = 0;
    virtual void Beep() = 0;
};

// Records every message, answers the default button and, in windowless modes, writes to stderr.
class CHeadlessMessages : public IMessageSink {
public:
    struct Entry { std::string text; int buttons; int icon; int answer; };
    explicit CHeadlessMessages(bool toStderr = false) : m_toStderr(toStderr) {}
    int Show(const std::string& text, int buttons, int icon, int defaultAnswer) override;
    void Beep() override { ++m_beeps; }
    std::vector<Entry> m_entries;
    int m_beeps = 0;
private:
    bool m_toStderr;
};

// Progress of long work: the calculation status window with cancel and "stop after this candidate".
class IProgress {
public:
    virtual ~IProgress() = default;
    // One poll per element step; answers false when the user asked to cancel.
    virtual bool Poll() = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual bool StopAfterCandidate() const = 0;

    // The state being calculated. bQuerschnitt: the text names a candidate cross-section (an
    // optimisation runs), so a cancel stops after the candidate instead of ending the run.
    virtual void SetStatus(const std::string& text, bool bQuerschnitt)
    {
        (void)bQuerschnitt;
        SetText(text);
    }
    // The bar over the iteration's rounds: one on, n back, back to the start.
    virtual void StepIt() {}
    virtual void StepBack(int n) { (void)n; }
    virtual void ResetPos() {}
    // An optimisation candidate was calculated: its short result. May wait until the user goes on.
    virtual void AddErgebnis(const std::string& kurzText) { SetText(kurzText); }
};

class CHeadlessProgress : public IProgress {
public:
    bool Poll() override { ++m_polls; return !(m_cancelAfter >= 0 && m_polls > m_cancelAfter); }
    void SetText(const std::string& text) override { m_text = text; }
    bool StopAfterCandidate() const override { return m_stopAfterCandidate; }
    int m_polls = 0;
    int m_cancelAfter = -1;  // cancel once this many polls have passed; -1 never
    bool m_stopAfterCandidate = false;
    std::string m_text;
};

// Where the input check before a run found its fault: the object as the element tree lists it, the
// command that opens its kind, the faulty field (0: the rule names none), the object's name in the
// tree and the broken rule.
struct EingabeFehlerOrt {
    ::CISCBase* pObjekt = nullptr;
    int nBefehl = 0;
    int nControlId = 0;
    std::string strElement;
    std::string strRegel;
    // What else the same check refuses, in the element tree's order, each broken rule once: the
    // whole list in one message, so that one pass through the pages is enough.
    std::vector<EingabeFehlerOrt> weitere;
};

// Posted commands, UpdateAllViews and the request that open element pages hand back their data.
class IViewBridge {
public:
    virtual ~IViewBridge() = default;
    virtual void PostCommand(int commandId) = 0;
    virtual void UpdateAllViews(int hint) = 0;
    // False when an open page kept its input because a field of it cannot be read: nothing was
    // taken over or closed, and the caller does not go on.
    virtual bool CloseElementDialogs(int closeKind) = 0;
    // Before a save: the open pages hand their input over and close. False when a page kept its
    // input because a field of it cannot be read; the caller saves nothing then.
    virtual bool UebernimmSeitenVorAblage() { return CloseElementDialogs(1); }
    // Opens the faulty object's page on the field and tells the user there; false when the bridge
    // cannot (the check then shows its message and names the object's command itself).
    virtual bool ZeigeEingabeFehler(const EingabeFehlerOrt& ort)
    {
        (void)ort;
        return false;
    }
};

class CHeadlessView : public IViewBridge {
public:
    void PostCommand(int commandId) override { m_commands.push_back(commandId); }
    void UpdateAllViews(int hint) override { m_updates.push_back(hint); }
    bool CloseElementDialogs(int closeKind) override
    {
        m_closes.push_back(closeKind);
        return true;
    }
    std::vector<int> m_commands, m_updates, m_closes;
};

}  // namespace brn

#pragma once
// The interface of every object that carries input values (elements, base data, resistance list,
// wall, value holders), taken as a second base. The dialog toolkit reaches the model only through
// it; the order of the nine operations is fixed.
#include <string>
#include <string_view>
#include <vector>

class CWerte;

class CISCBase {
public:
    // Input status, shown as the image of the object's item in the master dialog's tree.
    enum EingabeStatus { STATUS_UNGEPRUEFT = 0, STATUS_GUELTIG = 1, STATUS_FEHLERHAFT = 2 };

    virtual ~CISCBase() = default;

    // F3: puts the proposed value of that value object in place and marks it as a proposal.
    virtual void SetVorschlag(CWerte* pWert) = 0;
    // Whether a field of that value emptied by the planner takes the proposal back, as F3 does,
    // where 0 is a value of its own that a typed 0 must keep.
    virtual bool LeerIstVorschlag(const CWerte* /*pWert*/) const { return false; }
    // F2: stores the current values as the defaults of the object's kind.
    virtual void Voreinstellung() = 0;
    // The user chose another display unit for the value; related values may follow.
    virtual void EinheitGeaendert(CWerte* pWert) = 0;
    // A bound value was edited and stored; non-zero when the value belongs to the object.
    virtual int WertGeaendert(CWerte* pWert) = 0;
    // Called before a dialog loads its controls, so derived values are current.
    virtual void RefreshWerte() = 0;
    // The INI section of the object's kind (limits, defaults, display units); may be empty.
    virtual std::string GetIniSection() const = 0;
    // Checks every value: *pstrFehler is emptied and gets the message of each faulty value, the
    // control id of each faulty value is appended to *pFehlerIds (either may be null; the list is the
    // one CWerte::CheckWert fills), m_nStatus is set. Non-zero when any value is faulty.
    virtual int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) = 0;
    // One listing row per call: *pnKontext holds 0 on the first call of a listing; nFall is the case
    // or record index, nFlag the further argument of the caller. False when no row is left.
    virtual bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert,
                              std::string& strEinheit, int nFall, int nFlag);
    // The message for a control when the value's own check gives none.
    virtual std::string GetFehlerText(unsigned short nControlId);

    // The display unit stored for the control in the object's INI section (key "0x%04X" of the id,
    // value "%d # 0x%04X"); vorgabe has the same form. Only the leading decimal number counts; a
    // text without one gives 0.
    unsigned short ReadEinheit(unsigned short nControlId, std::string_view vorgabe) const;
    // Stores the value's display unit (defined with the value objects).
    bool WriteEinheit(CWerte* pWert);
    // Stores a display unit for the control; false when the INI file cannot be written.
    bool WriteEinheit(unsigned short nControlId, unsigned short nEinheit);

    int m_nStatus = STATUS_UNGEPRUEFT;
};

#pragma once
// The place table (template 1541): browses and edits post code, place, region and geodetic altitude
// of table PLZORT and hands the shown post code, place and region back to its opener.
#include <optional>
#include <string>

#include "ui/CISCDialog.h"

class QLabel;

class CDlgOrte : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1541;
    enum : int {
        IDC_PLZ = 1045, IDC_ORT = 1046, IDC_LAND = 1047, IDC_HOEHE = 1062, IDC_HINWEIS = 1556,
    };
    // The altitude of a place without one.
    static constexpr long kKeineHoehe = -99;

    explicit CDlgOrte(QWidget* pParent = nullptr);

    // The current record into the form.
    void ZeigeDatensatz();
    // The form into the current record (HAND set), then flushed. False, after a message, when the
    // form holds no post code, place or region, when the altitude cannot be read (nothing is
    // stored then) or when the table cannot be written.
    bool SpeichereDatensatz();

    void OnNeu();
    void OnAktuell();
    void OnLoesch();
    void OnSuche();
    void OnVor();
    void OnZurueck();
    void reject() override;

    std::string m_strPLZ, m_strOrt, m_strLand, m_strHoehe;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    // False, after message nMeldung, when post code, place and region are all empty.
    bool MaskeHaeltOrt(int nMeldung);
    // The prompt line back to its plain text.
    void VergissHinweis();
    // The typed altitude, m; nullopt after the message that names the text.
    std::optional<long> LeseHoehe();

    QLabel* m_pHinweis;
};

#pragma once
// The main frame's flat toolbar: one button per command of the slot table, captioned from the
// string table, the print button with its printer drop-down. The buttons trigger the commands'
// shared actions and follow their enabled state.
#include <functional>

#include <QtWidgets/QToolBar>

class QMenu;
class QToolButton;

class CStandardToolBar : public QToolBar {
public:
    // The print button's drop-down and its two printers (INI "LuL"/"Drucker1", "Drucker2").
    static constexpr int ID_DRUCKEN_MENUE = 40041;
    static constexpr int ID_DRUCKER1 = 40039;
    static constexpr int ID_DRUCKER2 = 40040;
    static constexpr int kSeparator = 0;

    // The full table; the last slot (quotation) only with INI "ZEP"/"ZEP" non-zero.
    static constexpr int kSlots = 25;
    static const int s_anBefehle[kSlots];

    explicit CStandardToolBar(QWidget* parent = nullptr);

    // Sets the table up: slot count by "ZEP", captions from 10399 on, widths for that screen width.
    void CreateEx(int nBildschirmBreite);
    int SlotAnzahl() const { return m_nSlots; }
    int KnopfAnzahl() const;
    // Slot of the command, -1 when it is not in the bar.
    int FindCommand(int nId) const;
    // The button of the slot; null for a separator.
    QToolButton* Knopf(int nSlot) const;

    // Asks the command update for each button's state on a probe action; the shared actions (and
    // commands posted through them) stay untouched until a button is pressed, which first gives its
    // action the state of the moment by the same update.
    void AktualisiereKnoepfe(const std::function<void(int nId, QAction* pProbe)>& update);

    // Button width for the client width of a full-screen window: width / buttons + buttons - slots.
    static int KnopfBreite(int nClientBreite, int nKnoepfe, int nSlots);
    // The two printer entries of the drop-down: the INI names, or "undefiniert".
    static QStringList DruckerTexte();

private:
    QMenu* DruckerMenue();

    int m_nSlots = 0;
    QList<QToolButton*> m_knoepfe;
    QAction* m_pProbe = nullptr;
    std::function<void(int nId, QAction* pAction)> m_fnUpdate;
};

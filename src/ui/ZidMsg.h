#pragma once
// The toolkit's private messages. Their numbers are fixed (window-message numbers above WM_USER);
// they go to the nearest ancestor that receives them, sent (answered at once) or posted (queued).
// Parameters are typed: a number, a value object, a widget, a text or a point, never a pointer in
// an integer.
#include <string>
#include <variant>

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CWerte;

namespace brn::ui {

inline constexpr int WM_USER = 0x0400;

enum ZIDMsg : int {
    WM_ZID_VORSCHLAG = WM_USER + 1,           // F3: set the proposal of the value
    WM_ZID_VOREINSTELLUNG = WM_USER + 2,      // F2: store as defaults
    WM_ZID_EINHEIT = WM_USER + 3,             // F5: choose the display unit
    WM_ZID_EINGABE = WM_USER + 4,             // F6: list or free entry switched
    WM_ZID_WERTGEAENDERT = WM_USER + 5,       // a value was edited
    WM_ZID_PROMPT = WM_USER + 6,              // text for the prompt line
    WM_ZID_GEHEZU = WM_USER + 7,              // go to a schematic node
    WM_ZID_COMBOVERLASSEN = WM_USER + 8,      // a bound combo box was left
    WM_ZID_AUSWAHL = WM_USER + 9,             // F4 selection list (posted)
    WM_ZID_COMBOBETRETEN = WM_USER + 10,      // a bound combo box was entered
    WM_ZID_FELDVERLASSEN = WM_USER + 11,      // a field was left
    WM_ZID_PRUEFUNGAUSLASSEN = WM_USER + 12,  // may a leaving edit skip its check?
    WM_ZID_SPIN = WM_USER + 13,               // spin step
    WM_ZID_NAVTASTE = WM_USER + 14,           // navigation key in an edit
    WM_ZID_ZEIGEFEHLER = WM_USER + 15,        // show every error text
    WM_ZID_NAECHSTERFEHLER = WM_USER + 16,    // F8: next faulty field
    WM_ZID_SCHLIESSEN = WM_USER + 17,         // close with a result code
    WM_ZID_PROGRAMMWERT = WM_USER + 20,       // was the field's value set by the program?
    WM_ZID_GRUPPE = WM_USER + 21,             // bitmap-button group selection (posted)
    WM_ZID_BILDZEICHNEN = WM_USER + 22,       // paint the picture area now
    WM_ZID_BILDKLICK = WM_USER + 25,          // the picture area was clicked
    WM_ZID_ZEICHEN = WM_USER + 27,            // a field's text changed by typing or spinning
    WM_ZID_SEITEVOR = WM_USER + 30,           // next page
    WM_ZID_SEITEZURUECK = WM_USER + 31,       // previous page
    WM_ZID_TABENDE = WM_USER + 32,            // which widget ends the page's tab order?
    WM_ZID_STRGENTER = WM_USER + 36,          // Ctrl+Enter in a list row
    WM_ZID_ANZEIGETEXT = WM_USER + 40,        // display text of a combo item
    WM_ZID_ZEILENFOKUS = WM_USER + 42,        // put the focus into the row (posted)
};

// The registered message "ZIDDlgCloseMessage": dialogs beside the master report their end to the view,
// and the document asks the view to commit or discard the open element dialogs. Registered messages
// live above 0xC000, apart from every fixed number.
inline constexpr int ZID_DLG_CLOSE_MESSAGE = 0xC000;
inline constexpr const char* ZID_DLG_CLOSE_NAME = "ZIDDlgCloseMessage";
// A view's answer to that request when an open page kept its input (a field it cannot read).
inline constexpr long ZID_SEITE_BLEIBT = -1;

// The answer 4711 of WM_ZID_PROGRAMMWERT: the field's value was set by the program.
inline constexpr int ZID_PROGRAMMWERT_JA = 4711;

// One parameter of a message.
using ZidParam = std::variant<std::monostate, long, CWerte*, QPointer<QWidget>, std::string, QPoint>;

struct ZidNachricht {
    int nMsg = 0;
    ZidParam w;
    ZidParam l;

    long Zahl(const ZidParam& p) const { return std::holds_alternative<long>(p) ? std::get<long>(p) : 0; }
    long WZahl() const { return Zahl(w); }
    CWerte* Wert() const { return std::holds_alternative<CWerte*>(l) ? std::get<CWerte*>(l) : nullptr; }
    QWidget* Widget() const
    {
        return std::holds_alternative<QPointer<QWidget>>(l) ? std::get<QPointer<QWidget>>(l).data() : nullptr;
    }
    // The text, null when the message carries none.
    const std::string* Text() const { return std::get_if<std::string>(&l); }
    const QPoint* Punkt() const { return std::get_if<QPoint>(&l); }
};

// A widget that answers toolkit messages (dialogs, pages, the view, fields that are asked).
class IZidEmpfaenger {
public:
    virtual ~IZidEmpfaenger() = default;
    // The answer; 0 for a message the receiver does not handle.
    virtual long OnZidMsg(const ZidNachricht& msg) = 0;
};

// Sends to the nearest receiving ancestor of the sender (not the sender itself) and answers its
// answer; 0 when no ancestor receives.
long ZidSend(QWidget* von, int nMsg, ZidParam w = {}, ZidParam l = {});
// Sends to the widget itself; 0 when it does not receive.
long ZidSendAn(QWidget* an, int nMsg, ZidParam w = {}, ZidParam l = {});
// Queues for the nearest receiving ancestor (chosen now); dropped when that receiver is gone before
// the queue reaches it. ZidPostAn queues for the widget itself.
void ZidPost(QWidget* von, int nMsg, ZidParam w = {}, ZidParam l = {});
void ZidPostAn(QWidget* an, int nMsg, ZidParam w = {}, ZidParam l = {});

}  // namespace brn::ui

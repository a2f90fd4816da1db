#pragma once
// The small windows of the start: the start window that closes itself after ten seconds, the
// start dialog (new system or existing project) and the about box with its link.
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

struct CAnwenderDaten;
class CRecentFileList;
class QButtonGroup;
class QListWidget;
class QPainter;
class QRadioButton;

namespace brn::start {

// "( V. 6.41 / 12  vom 5. Dez 2026 )" from the build date as the compiler gives it ("Dec  5 2026"),
// the month's name in German.
QString VersionsZeile(const QString& version, int nDbVersion, const char* pszDatum);
// The operator's block of the picture: the user data's names, street and place, those that are set.
QStringList BetreiberZeilen(const CAnwenderDaten& anwender);
// The operator's link: the user data's web address; empty when none is set.
QString BetreiberLink(const CAnwenderDaten& anwender);
// The picture shared by the start window and the about box; nVersionLinks: left of the version line.
void MaleBild(QPainter& p, int nVersionLinks);
// The link target: "http://" in front unless the text begins with it.
QString LinkZiel(const QString& text);

}  // namespace brn::start

// The modeless start window: counts ten ticks of a second, then closes; a click closes it at once,
// and so does a dialog that must be answered: the window would cover it and, blocked by its
// modality, could not even be clicked away.
class CDlgEroeffnen : public QWidget {
public:
    static constexpr int IDD = 143;
    explicit CDlgEroeffnen(QWidget* parent = nullptr);
    int Countdown() const { return m_nCountdown; }
    // One tick of the timer (tests call it directly).
    void OnTimer();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Gehe();

    int m_nCountdown = 10;
    int m_nTimer = 0;
};

// The start dialog; its result is 1015 (new system), 1012 (open a project), 1011 (the recent
// project written to "Global"/"LstPrj") or 2 (cancelled).
class CDlgOpen : public QDialog {
public:
    static constexpr int IDD = 1547;
    static constexpr int IDC_LISTE = 1011, IDC_PROJEKT = 1012, IDC_NEU = 1015, IDC_QUENDRA = 1016;
    static constexpr int IDH_START = 76;  // the help topic of the dialog
    explicit CDlgOpen(QWidget* parent = nullptr);
    ~CDlgOpen() override;

    int Wahl() const;
    void SetWahl(int nWahl);
    QListWidget* Liste() const { return m_pListe; }
    void accept() override;

protected:
    // F1 (on release, wherever the focus is in the dialog) opens the dialog's help.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void OnRadio();

    QButtonGroup* m_pGruppe = nullptr;
    QListWidget* m_pListe = nullptr;
    std::vector<std::string> m_dateien;
};

// The link of the about box: blue, underlined, opens its target on a click.
class CHomePage : public QLabel {
public:
    explicit CHomePage(const QString& text, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class CAboutDlg : public QDialog {
public:
    static constexpr int IDD = 100;
    explicit CAboutDlg(QWidget* parent = nullptr);
    CHomePage* HomePage() const { return m_pHomePage; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CHomePage* m_pHomePage = nullptr;
};

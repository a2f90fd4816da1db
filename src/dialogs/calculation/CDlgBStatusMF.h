#pragma once
// The progress window of a multiple-occupancy run: the state being calculated, a bar over the
// iteration's rounds, a small animation and "&Abbrechen". During a cross-section optimisation it
// lists every candidate with its short result and can hold the run after each until "&Weiter".
// It is the run's progress: the run polls it, and its buttons only set flags the run reads.
#include <array>
#include <string>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QDialog>

#include "platform/Interfaces.h"

class QCheckBox;
class QEventLoop;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class CDlgBStatusMF : public QDialog, public brn::IProgress {
    Q_OBJECT
public:
    enum { IDD_STATUS = 355, IDD_OPTIMIERUNG = 376 };
    enum {
        IDC_STATUS = 1397,
        IDC_BILD_ERSTES = 1398,  // 1398 .. 1403, one frame of the animation each
        IDC_LISTE = 1495,
        IDC_WARTEN = 1496,
        IDC_WEITER = 1498,
        IDC_MODUS = 1499,
        IDC_HINWEIS = 1500,
        IDC_BALKEN = 1723,
        IDC_ABBRECHEN = 2,
    };
    static constexpr int kBilder = 6;

    // pView: the view the run belongs to (parent and placement); nTemplate 355 a plain run,
    // 376 an optimisation. The window is shown at once, modeless.
    CDlgBStatusMF(QWidget* pView, int nTemplate);
    ~CDlgBStatusMF() override;

    int TemplateId() const { return m_nTemplate; }

    // brn::IProgress
    bool Poll() override;
    void SetText(const std::string& text) override;
    bool StopAfterCandidate() const override { return m_bStopp; }
    void SetStatus(const std::string& text, bool bQuerschnitt) override;
    void StepIt() override;
    void StepBack(int n) override;
    void ResetPos() override;
    void AddErgebnis(const std::string& kurzText) override;

    bool IsAbgebrochen() const { return m_bAbbruch; }
    bool IsWartend() const { return m_bWarten; }
    int Position() const { return m_nPos; }

    // Button 2 and Esc: ends a plain run at its next round; during an optimisation the run stops
    // after its candidate. The window stays open either way; the run closes it.
    void OnCancel();
    // "&Weiter": the run goes on with the next candidate.
    void OnWeiter();

    void reject() override { OnCancel(); }

protected:
    void showEvent(QShowEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    void Platziere();
    void SetzeBalken();
    void ZeigeWarten(bool bZeigen);

    int m_nTemplate;
    int m_nMax;            // INI "Global"/"MaxIteration"
    int m_nPos = 0;
    int m_nBild = 0;       // the frame shown
    int m_nTimer = 0;
    bool m_bAbbruch = false;
    bool m_bStopp = false;
    bool m_bWarten = false;
    bool m_bQuerschnitt = false;  // the status names a candidate cross-section
    bool m_bPlatziert = false;
    QEventLoop* m_pWarteSchleife = nullptr;
    QElapsedTimer m_uhr;

    QLabel* m_pStatus = nullptr;
    std::array<QLabel*, kBilder> m_apBild{};
    QProgressBar* m_pBalken = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QListWidget* m_pListe = nullptr;
    QCheckBox* m_pWartenBox = nullptr;
    QPushButton* m_pWeiter = nullptr;
    QLabel* m_pHinweis = nullptr;
};

#include "dialogs/calculation/CDlgBStatusMF.h"

#include <algorithm>
#include <limits>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/ProgramState.h"
#include "ui/ControlId.h"

namespace {

// Events are let through at most every 20 ms: the window stays responsive, and a run with
// thousands of element steps does not spend its time in the event loop.
constexpr qint64 kIntervallMs = 20;
constexpr int kBildMs = 500;           // one animation frame
constexpr int kRandRechts = 10;        // pixels between the window and its view's right edge
constexpr int kBildGroesse = 32;
constexpr int kMaxBalken = std::numeric_limits<short>::max();  // the bar's range is 16 bits

const QColor kBlau(0, 0, 255);
const QColor kHinweisFarbe(255, 0, 128);

void Faerbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

// One frame of the animation: a chimney whose smoke puffs rise a little further each frame.
QPixmap AnimationsBild(int nBild)
{
    QPixmap bild(kBildGroesse, kBildGroesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // the roof and the chimney on it
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    p.drawPolygon(QPolygon({QPoint(0, 31), QPoint(31, 31), QPoint(31, 24), QPoint(0, 28)}));
    p.setBrush(QColor(170, 60, 40));
    p.drawRect(QRect(8, 15, 8, 13));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRect(7, 13, 10, 3));
    // three puffs, one every two frames, each growing and drifting right as it rises
    for (int i = 0; i < 3; ++i) {
        const int t = (nBild + 2 * i) % CDlgBStatusMF::kBilder;
        const int r = 2 + t / 2;
        const QPoint mitte(12 + 3 * t, 11 - 2 * t);
        p.setBrush(QColor(150, 150, 150, 230 - 30 * t));
        p.drawEllipse(mitte, r, r);
    }
    return bild;
}

}  // namespace

CDlgBStatusMF::CDlgBStatusMF(QWidget* pView, int nTemplate)
    : QDialog(pView), m_nTemplate(nTemplate == IDD_OPTIMIERUNG ? IDD_OPTIMIERUNG : IDD_STATUS)
{
    m_nMax = std::clamp(brn::AppIni().GetInt("Global", "MaxIteration", 500), 1, kMaxBalken);
    setModal(false);
    setWindowTitle(QString::fromUtf8("Berechne..."));
    brn::ui::SetEigenerDialog(this);

    auto* l = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    m_pStatus = new QLabel(this);
    brn::ui::SetControlId(m_pStatus, IDC_STATUS);
    m_pStatus->setMinimumWidth(300);
    // two lines: the state and, during an optimisation, the candidate
    m_pStatus->setMinimumHeight(2 * fontMetrics().lineSpacing() + 4);
    m_pStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Faerbe(m_pStatus, kBlau);
    oben->addWidget(m_pStatus, 1);
    // the frames lie on the same spot; one is shown at a time
    auto* bilder = new QGridLayout;
    for (int i = 0; i < kBilder; ++i) {
        auto* b = new QLabel(this);
        brn::ui::SetControlId(b, IDC_BILD_ERSTES + i);
        b->setPixmap(AnimationsBild(i));
        b->setFixedSize(kBildGroesse, kBildGroesse);
        b->setVisible(i == 0);
        bilder->addWidget(b, 0, 0);
        m_apBild[static_cast<std::size_t>(i)] = b;
    }
    oben->addLayout(bilder);
    l->addLayout(oben);

    m_pBalken = new QProgressBar(this);
    brn::ui::SetControlId(m_pBalken, IDC_BALKEN);
    m_pBalken->setRange(0, m_nMax);
    m_pBalken->setValue(0);
    m_pBalken->setTextVisible(false);
    l->addWidget(m_pBalken);

    if (m_nTemplate == IDD_OPTIMIERUNG) {
        m_pListe = new QListWidget(this);
        brn::ui::SetControlId(m_pListe, IDC_LISTE);
        m_pListe->setMinimumHeight(6 * fontMetrics().lineSpacing());
        l->addWidget(m_pListe);
        auto* legende = new QLabel(QString::fromUtf8("+ erfüllt, - nicht erfüllt\n"
                                                     "P Druckbedingung, T Temperaturbedingung,\n"
                                                     "w min. Geschwindigkeit, S max. Schlankheit"),
                                   this);
        l->addWidget(legende);

        auto* modus = new QGroupBox(QString::fromUtf8("Optimierungsmodus"), this);
        brn::ui::SetControlId(modus, IDC_MODUS);
        Faerbe(modus, kBlau);
        auto* ml = new QVBoxLayout(modus);
        m_pWartenBox = new QCheckBox(QString::fromUtf8("Nach jedem &Querschnitt warten"), modus);
        brn::ui::SetControlId(m_pWartenBox, IDC_WARTEN);
        m_pWartenBox->setChecked(true);
        ml->addWidget(m_pWartenBox);
        m_pHinweis = new QLabel(QString::fromUtf8("Klicken Sie auf Weiter um mit dem Optimieren fortzufahren."), modus);
        brn::ui::SetControlId(m_pHinweis, IDC_HINWEIS);
        m_pHinweis->setWordWrap(true);
        Faerbe(m_pHinweis, kHinweisFarbe);
        ml->addWidget(m_pHinweis);
        m_pWeiter = new QPushButton(QString::fromUtf8("&Weiter"), modus);
        brn::ui::SetControlId(m_pWeiter, IDC_WEITER);
        m_pWeiter->setAutoDefault(false);
        ml->addWidget(m_pWeiter, 0, Qt::AlignLeft);
        connect(m_pWeiter, &QPushButton::clicked, this, &CDlgBStatusMF::OnWeiter);
        // Shown only while the run waits; the space stays, so the window does not jump.
        for (QWidget* w : {static_cast<QWidget*>(m_pHinweis), static_cast<QWidget*>(m_pWeiter)}) {
            QSizePolicy sp = w->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            w->setSizePolicy(sp);
            w->hide();
        }
        l->addWidget(modus);
    }

    m_pAbbrechen = new QPushButton(QString::fromUtf8("&Abbrechen"), this);
    brn::ui::SetControlId(m_pAbbrechen, IDC_ABBRECHEN);
    m_pAbbrechen->setAutoDefault(false);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CDlgBStatusMF::OnCancel);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(m_pAbbrechen);
    unten->addStretch(1);
    l->addLayout(unten);

    m_nTimer = startTimer(kBildMs);
}

CDlgBStatusMF::~CDlgBStatusMF()
{
    // A run left by a throw while waiting: the nested loop must not outlive the window.
    if (m_pWarteSchleife) m_pWarteSchleife->quit();
}

void CDlgBStatusMF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_bPlatziert) {
        m_bPlatziert = true;
        Platziere();
    }
}

void CDlgBStatusMF::Platziere()
{
    adjustSize();
    QWidget* view = parentWidget();
    if (!view) return;
    const QRect r(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QSize s = frameGeometry().size();
    QPoint pos;
    if (m_nTemplate == IDD_OPTIMIERUNG)
        // beside the schematic, at the view's right edge, so the candidates' results stay visible
        pos = QPoint(r.right() - s.width() - kRandRechts, r.center().y() - s.height() / 2);
    else
        pos = r.center() - QPoint(s.width() / 2, s.height() / 2);
    if (const QScreen* sc = view->screen()) {
        const QRect frei = sc->availableGeometry();
        pos.setX(std::clamp(pos.x(), frei.left(), std::max(frei.left(), frei.right() - s.width())));
        pos.setY(std::clamp(pos.y(), frei.top(), std::max(frei.top(), frei.bottom() - s.height())));
    }
    move(pos);
}

bool CDlgBStatusMF::Poll()
{
    if (!m_uhr.isValid() || m_uhr.elapsed() >= kIntervallMs) {
        // The view may close, and with it this window, in one of the events let through: the run
        // then ends as cancelled, and nothing of the window is touched again.
        const QPointer<CDlgBStatusMF> selbst(this);
        QCoreApplication::processEvents();
        if (!selbst) return false;
        m_uhr.start();
    }
    return !m_bAbbruch;
}

void CDlgBStatusMF::SetText(const std::string& text)
{
    m_pStatus->setText(QString::fromStdString(text));
}

void CDlgBStatusMF::SetStatus(const std::string& text, bool bQuerschnitt)
{
    ResetPos();
    // Once stopping, the window keeps treating the run as the optimisation it stops.
    if (!m_bStopp) m_bQuerschnitt = bQuerschnitt;
    SetText(text);
    const QPointer<CDlgBStatusMF> selbst(this);
    QCoreApplication::processEvents();
    if (selbst) m_uhr.start();
}

void CDlgBStatusMF::SetzeBalken() { m_pBalken->setValue(std::clamp(m_nPos, 0, m_nMax)); }

void CDlgBStatusMF::StepIt()
{
    ++m_nPos;
    SetzeBalken();
}

void CDlgBStatusMF::StepBack(int n)
{
    m_nPos -= n;
    SetzeBalken();
}

void CDlgBStatusMF::ResetPos()
{
    m_nPos = 0;
    SetzeBalken();
}

void CDlgBStatusMF::AddErgebnis(const std::string& kurzText)
{
    if (!m_pListe) return;
    m_pListe->addItem(QString::fromStdString(kurzText));
    m_pListe->setCurrentRow(m_pListe->count() - 1);
    m_pListe->scrollToBottom();
    if (!m_pWartenBox->isChecked() || m_bStopp) return;

    QApplication::beep();
    ZeigeWarten(true);
    m_bWarten = true;
    QEventLoop schleife;
    m_pWarteSchleife = &schleife;
    // The window may go with its view while the run waits.
    const QPointer<CDlgBStatusMF> selbst(this);
    while (selbst && m_bWarten) schleife.exec();
    if (!selbst) return;
    m_pWarteSchleife = nullptr;
    ZeigeWarten(false);
}

void CDlgBStatusMF::ZeigeWarten(bool bZeigen)
{
    m_pWeiter->setVisible(bZeigen);
    m_pHinweis->setVisible(bZeigen);
    if (bZeigen) {
        m_pWeiter->setDefault(true);
        m_pWeiter->setFocus();
    } else {
        m_pWeiter->setDefault(false);
    }
}

void CDlgBStatusMF::OnCancel()
{
    if (!m_bQuerschnitt) {
        // The run throws its cancel code at the next round and ends without a result.
        m_bAbbruch = true;
        return;
    }
    // An optimisation keeps what it has: the candidate in calculation is finished, then it ends.
    m_bStopp = true;
    if (m_pAbbrechen->hasFocus() && m_pWartenBox) m_pWartenBox->setFocus();
    m_pAbbrechen->hide();
    OnWeiter();
}

void CDlgBStatusMF::OnWeiter()
{
    m_bWarten = false;
    if (m_pWarteSchleife) m_pWarteSchleife->quit();
}

void CDlgBStatusMF::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_nTimer) {
        QDialog::timerEvent(e);
        return;
    }
    // The animation stands still while the run waits for the user.
    if (m_bWarten) return;
    m_apBild[static_cast<std::size_t>(m_nBild)]->hide();
    m_nBild = (m_nBild + 1) % kBilder;
    m_apBild[static_cast<std::size_t>(m_nBild)]->show();
}

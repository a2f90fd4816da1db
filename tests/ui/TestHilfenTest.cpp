// The harness itself: controls by id, keys as press and release, answers to modal dialogs.
#include <gtest/gtest.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QVBoxLayout>

#include "support/QtTestHilfen.h"
#include "ui/ControlId.h"

namespace {

// Counts presses and releases of F3 separately.
class CTastenZaehler : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Separate counters show whether both halves of a keystroke arrive; a single count of 2 could
    // also mean two presses.
    int m_nPress = 0, m_nRelease = 0;

protected:
    // Counting comes first and the event still goes to QLineEdit, so the field behaves as an
    // ordinary one.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_F3) ++m_nPress;
        QLineEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_F3) ++m_nRelease;
        QLineEdit::keyReleaseEvent(e);
    }
};

}  // namespace

TEST(TestHilfen, FindsAControlByIdButNotInsideANestedDialog)
{
    QDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* eigen = new QLineEdit;
    brn::ui::SetControlId(eigen, 1001);
    layout->addWidget(eigen);
    auto* seite = new QWidget;
    // The mark makes the page a boundary: a search started at dlg does not find 4711, while one
    // started at the page itself does.
    brn::ui::SetEigenerDialog(seite);
    auto* fremd = new QLineEdit(seite);
    brn::ui::SetControlId(fremd, 4711);
    layout->addWidget(seite);

    EXPECT_EQ(brn::test::Control<QLineEdit>(&dlg, 1001), eigen);
    EXPECT_EQ(brn::ui::FindControl(&dlg, 4711), nullptr);
    EXPECT_EQ(brn::ui::FindControl(seite, 4711), fremd);
    EXPECT_EQ(brn::ui::ControlId(fremd), 4711);
}

TEST(TestHilfen, AKeyIsPressedAndReleased)
{
    CTastenZaehler edit;
    // The field is shown and active before the key is sent.
    ASSERT_TRUE(brn::test::ZeigeAktiv(&edit));
    brn::test::Taste(&edit, Qt::Key_F3);
    EXPECT_EQ(edit.m_nPress, 1);
    EXPECT_EQ(edit.m_nRelease, 1);
}

TEST(TestHilfen, AnswersTheNextModalDialog)
{
    QDialog dlg;
    // The answer has to be armed before exec(), which blocks until the dialog closes; the flag
    // behind the returned pointer then tells that it was given.
    auto erledigt = brn::test::BeantworteNaechstenDialog(QDialog::Accepted);
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_TRUE(*erledigt);

    QMessageBox box(QMessageBox::Question, "Frage", "Weiter?", QMessageBox::Yes | QMessageBox::No);
    // For a message box the answer is a standard button, and exec() returns that button.
    erledigt = brn::test::BeantworteNaechstenDialog(QMessageBox::No);
    EXPECT_EQ(box.exec(), QMessageBox::No);
    EXPECT_TRUE(*erledigt);
}

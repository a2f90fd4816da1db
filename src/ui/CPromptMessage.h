#pragma once
// The dialog's own prompt line (prompt mode 1): a borderless strip along the bottom of the dialog,
// hints white on blue, errors white on red with a warning sound. It remembers the previous text, so
// that a hint shown while the pointer is over a button goes away again.
#include <string>

#include <QtWidgets/QWidget>

class CPromptMessage : public QWidget {
public:
    enum Art { ART_HINWEIS = 0, ART_FEHLER = 1, ART_KNOPF = 3 };

    // Created at once as a child of the dialog, empty, kind 0.
    explicit CPromptMessage(QWidget* pParent);

    // With a text: shows it (tabs and line breaks as blanks). Null: the previous text comes back.
    void Show(int nArt, const std::string* pText);

    int Art() const { return m_nArt; }
    // The text on display: the current one, "F1 = Hilfe" when it is empty.
    QString text() const;
    const std::string& Vorheriger() const { return m_strVorher; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QFont PromptFont() const;

    QWidget* m_pParent;
    int m_nArt = ART_HINWEIS;
    std::string m_strText;
    std::string m_strVorher;
};

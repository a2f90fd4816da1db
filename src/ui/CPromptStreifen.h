#pragma once
// The dialog's own prompt line (prompt mode 1): hints white on blue, errors white on
// red with a warning sound. A plain strip along the bottom edge of the dialog.
#include <QtWidgets/QLabel>

class CPromptStreifen : public QLabel {
public:
    enum Art { ART_HINWEIS = 0, ART_FEHLER = 1, ART_KNOPF = 3 };

    explicit CPromptStreifen(QWidget* parent);
    void Zeige(const QString& text, int nArt);
    int Art() const { return m_nArt; }

private:
    int m_nArt = ART_HINWEIS;
};

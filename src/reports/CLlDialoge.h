#pragma once
// The report generator's own windows: the designer (the form in a text editor), the print and
// export options, and the preview of pages held in memory.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace brn::reports {

// Opens the form in the editor; 0 after OK or cancel, negative when the form cannot be read or
// written (the form then stays as it was).
int FormularBearbeiten(QWidget* pParent, const std::string& titel, const std::filesystem::path& form);
// Chooses the target (one of ziele) and the file; false when cancelled.
bool OptionenWaehlen(QWidget* pParent, const std::string& titel, const std::vector<std::string>& ziele, std::string& format,
                     std::filesystem::path& datei, const std::function<void(long)>& hilfe);
void ZeigeVorschau(QWidget* pParent, const std::vector<QImage>& seiten);
// German texts on the standard buttons, whatever the system's language.
void Deutsch(QDialogButtonBox* knoepfe);

class CLlDesigner : public QDialog {
    Q_OBJECT
public:
    CLlDesigner(QWidget* pParent, const QString& titel, const QString& text);
    QString Text() const;
    QPlainTextEdit* m_pEditor;
};

class CLlOptionenDialog : public QDialog {
    Q_OBJECT
public:
    CLlOptionenDialog(QWidget* pParent, const QString& titel, const std::vector<std::string>& ziele, const std::string& format,
                      const std::filesystem::path& datei, std::function<void(long)> hilfe = {});
    std::string Format() const;
    std::filesystem::path Datei() const;
    QComboBox* m_pZiel;
    QLineEdit* m_pDatei;

private:
    std::function<void(long)> m_hilfe;
};

class CLlVorschau : public QDialog {
    Q_OBJECT
public:
    CLlVorschau(QWidget* pParent, std::vector<QImage> seiten);
    void ZeigeSeite(int nSeite);  // 0-based
    int Seite() const { return m_nSeite; }

private:
    std::vector<QImage> m_seiten;
    int m_nSeite = 0;
    QLabel* m_pBild;
    QLabel* m_pNummer;
};

}  // namespace brn::reports

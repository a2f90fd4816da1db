#pragma once
// The sketch bar beside the toolbar: which load case the schematic labels, and an information text.
// The view fills and reads it.
#include <QtWidgets/QWidget>

class QComboBox;
class QLabel;

class CdlgSkizzeBar : public QWidget {
public:
    explicit CdlgSkizzeBar(QWidget* parent = nullptr);

    // Adds the string of that id; its index, -1 when the string does not exist.
    int AddString(int nStringId);
    void ResetContent();
    void SetCurSel(int nIndex);
    int GetCurSel() const;
    void EnableControls(bool bEnable);
    void SetInfoText(const QString& text);

    QComboBox* Liste() const { return m_pListe; }
    QLabel* Info() const { return m_pInfo; }

private:
    QComboBox* m_pListe = nullptr;
    QLabel* m_pInfo = nullptr;
};
